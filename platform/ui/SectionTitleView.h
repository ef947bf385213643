#pragma once

#include <memory>
#include <string>

#include "ui/Label.h"
#include "ui/View.h"

namespace ui {

// The header a table shows for a section that has a title but no header view of its own.
class SectionTitleView : public View {
  public:
    static std::shared_ptr<SectionTitleView> create(const std::string& title);

    const std::shared_ptr<Label>& titleLabel() const { return label_; }

  protected:
    SectionTitleView();

    // Keeps the title clear of the table's edges.
    void layoutSubviews() override;

  private:
    std::shared_ptr<Label> label_;
};

}  // namespace ui
