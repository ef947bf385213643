#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/ActionSheetDelegate.h"
#include "ui/Label.h"
#include "ui/ModalPanel.h"

namespace ui {

// A choice of actions rising from the bottom of the dimmed window. Buttons are numbered
// destructive first, then the others in order, then cancel last; buttons added later follow
// them all.
class ActionSheet : public ModalPanel {
  public:
    static std::shared_ptr<ActionSheet> create(
        const std::string& title, std::weak_ptr<ActionSheetDelegate> delegate = {},
        const std::string& cancelButtonTitle = {}, const std::string& destructiveButtonTitle = {},
        const std::vector<std::string>& otherButtonTitles = {});

    const std::string& title() const { return titleLabel_->text(); }
    void setTitle(const std::string& title);
    std::shared_ptr<ActionSheetDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<ActionSheetDelegate> delegate) {
        delegate_ = std::move(delegate);
    }
    // -1 when the sheet has no destructive button.
    int destructiveButtonIndex() const { return destructiveIndex_; }

    // Shows the sheet over the window of `view` (the key window when `view` is on none).
    void showInView(View& view);

    std::string className() const override { return "UIActionSheet"; }

  protected:
    ActionSheet();

    void layoutSubviews() override;
    void styleButton(Button& button, int index) override;
    void buttonPressed(int index) override;

  private:
    // Places the title at the top of the box; answers the height it takes.
    double layoutTitle(double width);

    std::shared_ptr<Label> titleLabel_;
    std::shared_ptr<View> cancelGroup_;
    std::weak_ptr<ActionSheetDelegate> delegate_;
    int destructiveIndex_ = -1;
};

}  // namespace ui
