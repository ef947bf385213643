/*
 * Places on a host view either a grid of service buttons with an expand arrow or, when no types
 * are given, a white strip holding the not-served text. show() clears any earlier views first, so
 * calling it again replaces them rather than stacking them. It also records the host size, which
 * later layout uses. filterBtnClick toggles the arrow's selected state and resizes the grid
 * between a collapsed and an expanded height, measured up from the host's bottom edge.
 */
#include "common/HomeServicePanel.h"

#include "ui/Image.h"
#include "ui/Label.h"

namespace common {

namespace {
constexpr double kPanelTop = 160;
constexpr double kRowHeight = 80;
constexpr double kPanelPadding = 20;
constexpr double kExpandedHeight = 240;
constexpr double kCollapsedHeight = 160;
constexpr double kArrowSize = 50;
constexpr double kNotServedTop = 124;
constexpr double kNotServedHeight = 60;
constexpr std::size_t kFirstRowTypes = 3;
}  // namespace

void HomeServicePanel::show(const std::vector<models::OrderStatesModel>& types, ui::View& host,
                            std::weak_ptr<ButtonsViewDelegate> delegate) {
    // Clearing first means only one of the two panels is on the host at any time.
    clear();
    hostWidth_ = host.bounds().width();
    hostHeight_ = host.bounds().height();
    if (types.empty()) {
        showNotServed(host);
    } else {
        showGrid(types, host, std::move(delegate));
    }
}

void HomeServicePanel::clear() {
    if (buttonView_) {
        buttonView_->removeFromSuperview();
        buttonView_.reset();
        // The arrow is a subview of buttonView_, so removing the panel removes it too. Resetting
        // the pointer makes filterBtnClick do nothing until a grid is shown again.
        arrow_.reset();
    }
    if (footButtonView_) {
        footButtonView_->removeFromSuperview();
        footButtonView_.reset();
    }
}

void HomeServicePanel::showGrid(const std::vector<models::OrderStatesModel>& types, ui::View& host,
                                std::weak_ptr<ButtonsViewDelegate> delegate) {
    // Rounds up to whole rows of three: 3 types give 1 row and a height of 100; 4 types give 2
    // rows and a height of 180.
    auto rows = static_cast<double>((types.size() + kFirstRowTypes - 1) / kFirstRowTypes);
    double height = kRowHeight * rows + kPanelPadding;
    buttonView_ = ButtonsView::create();
    buttonView_->setDelegate(std::move(delegate));
    buttonView_->setFrame({0, hostHeight_ - kPanelTop, hostWidth_, height});
    buttonView_->setImgsArray(types);
    host.addSubview(buttonView_);

    arrow_ = ui::Button::create(
        ui::ButtonType::Custom,
        {hostWidth_ / 2 - kArrowSize / 2, height / 2 - kArrowSize / 2, kArrowSize, kArrowSize});
    arrow_->setTag(kArrowTag);
    arrow_->setAccessibilityLabel("expand");
    // The normal image shows while collapsed and the selected image while expanded, since
    // filterBtnClick toggles the selected state.
    arrow_->setImage(ui::Image::named("btn_jiantou_shang"), ui::ControlState::Normal);
    arrow_->setImage(ui::Image::named("btn_jiantou_xia"), ui::ControlState::Selected);
    // A second row of buttons is what there is to expand.
    arrow_->setHidden(types.size() <= kFirstRowTypes);
    buttonView_->addSubview(arrow_);
}

void HomeServicePanel::showNotServed(ui::View& host) {
    footButtonView_ =
        ui::View::create({0, hostHeight_ - kNotServedTop, hostWidth_, kNotServedHeight});
    footButtonView_->setBackgroundColor(ui::Color::white());
    auto label = ui::Label::create(kNotServedText, {0, 0, hostWidth_, kNotServedHeight});
    label->setTextAlignment(ui::TextAlignment::Center);
    footButtonView_->addSubview(label);
    host.addSubview(footButtonView_);
}

void HomeServicePanel::filterBtnClick() {
    // Does nothing before a grid has been shown, or while the not-served strip is showing.
    if (!arrow_ || !buttonView_) {
        return;
    }
    arrow_->setSelected(!arrow_->isSelected());
    // Expanded, the panel is 240 high with the arrow's top at 140; collapsed, it is 160 high with
    // the arrow's top at 60. Both heights are measured up from the host's bottom.
    double height = arrow_->isSelected() ? kExpandedHeight : kCollapsedHeight;
    double arrowTop = arrow_->isSelected() ? height - 100 : height / 2 - 20;
    buttonView_->setFrame({0, hostHeight_ - height, hostWidth_, height});
    arrow_->setFrame({hostWidth_ / 2 - kArrowSize / 2, arrowTop, kArrowSize, kArrowSize});
}

}  // namespace common
