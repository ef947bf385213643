#pragma once

#include <memory>
#include <string>

#include "booking/OrderFormRows.h"
#include "ui/Label.h"

namespace booking_personal {

// The rows of a personal order form: the passenger (name and phone, with the arrow), then 10
// points lower the time, 10 points lower the pick-up and 1 point lower the destination, and,
// where the form has it, the caption "选择车型级别" 1 point under them, above the level pager.
//
//   auto rows = PersonalFormRows::create(width, user.PU_NAME, user.PU_PHONE, true);
//   rows->personRow()->onTap([this] { openPassengerChooser(); });
class PersonalFormRows : public booking::OrderFormRows {
  public:
    static constexpr const char* kLevelCaption = "选择车型级别";

    static std::shared_ptr<PersonalFormRows> create(double width, const std::string& name,
                                                    const std::string& phone, bool levelCaption);

    // None where the form shows no caption.
    const std::shared_ptr<ui::Label>& levelCaption() const { return caption_; }

  protected:
    explicit PersonalFormRows(double width);

  private:
    void addCaption();

    std::shared_ptr<ui::Label> caption_;
};

}  // namespace booking_personal
