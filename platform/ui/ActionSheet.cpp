/*
 * Builds an action sheet from a title and button titles, then lays it out at the bottom of its
 * bounds as a box holding the title and the ordinary buttons, with the cancel button in a separate
 * group below the box. The delegate is held weakly, so the sheet never keeps it alive and a press
 * after it is gone is dropped. Buttons are styled by index, which is why create must fix the
 * destructive and cancel indices before adding those buttons.
 */
#include "ui/ActionSheet.h"

#include "foundation/Log.h"
#include "ui/Application.h"
#include "ui/Window.h"

namespace ui {

namespace {
constexpr double kMargin = 8;
constexpr double kPadding = 16;
constexpr double kTitleGap = 12;
constexpr double kButtonHeight = 44;
const Color kTitleColor = Color::gray(0.56);
const Color kDestructiveColor = Color::hex(0xFF3B30);
}  // namespace

std::shared_ptr<ActionSheet> ActionSheet::create(
    const std::string& title, std::weak_ptr<ActionSheetDelegate> delegate,
    const std::string& cancelButtonTitle, const std::string& destructiveButtonTitle,
    const std::vector<std::string>& otherButtonTitles) {
    std::shared_ptr<ActionSheet> sheet(new ActionSheet());
    sheet->installBox();
    sheet->box().addSubview(sheet->titleLabel_);
    sheet->setTitle(title);
    sheet->delegate_ = std::move(delegate);
    if (!destructiveButtonTitle.empty()) {
        // Set before the add, so the styling of the first button already sees it as destructive.
        sheet->destructiveIndex_ = 0;
        sheet->addButtonWithTitle(destructiveButtonTitle);
    }
    for (const auto& other : otherButtonTitles) {
        sheet->addButtonWithTitle(other);
    }
    if (!cancelButtonTitle.empty()) {
        // The count before the add is the index the cancel button gets: a destructive button and
        // two others give index 3.
        sheet->setCancelButtonIndex(sheet->numberOfButtons());
        sheet->addButtonWithTitle(cancelButtonTitle);
        // The group is a subview of the sheet itself, not of the box, so it can sit below the box
        // with its own margin.
        sheet->addSubview(sheet->cancelGroup_);
        // The cancel button was added last, so it is the back of the list.
        sheet->cancelGroup_->addSubview(sheet->buttons().back());
    }
    return sheet;
}

ActionSheet::ActionSheet() : titleLabel_(Label::create()), cancelGroup_(makeGroupView()) {
    titleLabel_->setNumberOfLines(0);
    titleLabel_->setTextAlignment(TextAlignment::Center);
    titleLabel_->setLineBreakMode(LineBreakMode::WordWrap);
    titleLabel_->setFont(Font::system(13));
    titleLabel_->setTextColor(kTitleColor);
}

void ActionSheet::setTitle(const std::string& title) {
    // An unchanged title skips the relayout.
    if (title == titleLabel_->text()) {
        return;
    }
    titleLabel_->setText(title);
    setNeedsLayout();
}

void ActionSheet::showInView(View& view) {
    Window* window = view.window();
    if (!window) {
        // A view on no window falls back to the key window; with neither, the sheet is only
        // logged.
        window = Application::shared().keyWindow().get();
    }
    if (!window) {
        foundation::Log::write("ActionSheet: no window to show the sheet on");
        return;
    }
    // A sheet already shown is not presented a second time.
    if (!isVisible()) {
        presentOn(*window);
    }
}

void ActionSheet::styleButton(Button& button, int index) {
    button.titleLabel().setFont(index == cancelButtonIndex() ? Font::boldSystem(20)
                                                             : Font::system(20));
    if (index == destructiveIndex_) {
        button.setTitleColor(kDestructiveColor);
    }
}

void ActionSheet::buttonPressed(int index) {
    if (auto listener = delegate_.lock()) {
        listener->actionSheetClickedButton(*this, index);
    }
}

void ActionSheet::layoutSubviews() {
    // With bounds 375 wide, the box and the cancel group are 359 wide, 8 in from each side.
    double width = bounds().width() - 2 * kMargin;
    double bottom = bounds().maxY() - kMargin;
    // The cancel button stands apart in a group of its own at the bottom.
    if (cancelButtonIndex() >= 0) {
        // The cancel group takes the lowest 44 points; the box then ends 8 points above it, so
        // `bottom` moves up by 52.
        cancelGroup_->setFrame({kMargin, bottom - kButtonHeight, width, kButtonHeight});
        // The cancel button's frame is in the group's coordinates, so it fills the group from (0,
        // 0).
        buttons()[static_cast<std::size_t>(cancelButtonIndex())]->setFrame(
            {0, 0, width, kButtonHeight});
        bottom -= kButtonHeight + kMargin;
    }
    double height = layoutTitle(width);
    for (int index = 0; index < numberOfButtons(); ++index) {
        // The cancel button lives in its own group and is skipped here.
        if (index != cancelButtonIndex()) {
            buttons()[static_cast<std::size_t>(index)]->setFrame({0, height, width, kButtonHeight});
            height += kButtonHeight;
        }
    }
    // The box grows upwards from `bottom` by the height of the title and buttons stacked in it.
    box().setFrame({kMargin, bottom - height, width, height});
    placeSeparators();
}

double ActionSheet::layoutTitle(double width) {
    // An empty title is hidden and takes no room, so the first button starts at the top of the
    // box.
    titleLabel_->setHidden(title().empty());
    if (titleLabel_->isHidden()) {
        return 0;
    }
    double textWidth = width - 2 * kPadding;
    double height = titleLabel_->sizeThatFits({textWidth, 0}).height;
    titleLabel_->setFrame({kPadding, kTitleGap, textWidth, height});
    // The title gets a gap of 12 above and below; a 32-point title takes 56.
    return height + 2 * kTitleGap;
}

}  // namespace ui
