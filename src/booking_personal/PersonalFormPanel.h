#pragma once

#include <memory>
#include <string>

#include "booking/OrderFormPanel.h"
#include "ui/Label.h"

namespace booking_personal {

// The rows of a personal order form: the passenger (name and phone, with the arrow), then 10
// points lower the time, 10 points lower the pick-up and 1 point lower the destination, and,
// where the form has it, the caption "选择车型级别" 1 point under them, above the level pager.
//
//   auto panel = PersonalFormPanel::create(width, user.PU_NAME, user.PU_PHONE, true);
//   panel->personRow()->onTap([this] { openPassengerChooser(); });
class PersonalFormPanel : public booking::OrderFormPanel {
  public:
    static constexpr const char* kLevelCaption = "选择车型级别";

    static std::shared_ptr<PersonalFormPanel> create(double width, const std::string& name,
                                                     const std::string& phone, bool levelCaption);

    // None where the form shows no caption.
    const std::shared_ptr<ui::Label>& levelCaption() const { return caption_; }

  protected:
    explicit PersonalFormPanel(double width);

  private:
    void addCaption();

    std::shared_ptr<ui::Label> caption_;
};

}  // namespace booking_personal
