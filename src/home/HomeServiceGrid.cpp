/*
 * Keeps one of two feet on a host view: a ButtonsView grid of service types with an arrow button
 * inside it, or a white bar saying the city is not served. show clears whatever an earlier call
 * put there, builds one of the two and lays it out at once. Every frame is computed from the
 * host's bounds and three stored measures, gridHeight_, gridRise_ and arrowTop_, which showGrid
 * sets for the first showing and filterBtnClick switches between expanded and collapsed. The owner
 * wires the arrow's tap and calls layout on each layout pass.
 */
#include "home/HomeServiceGrid.h"

#include "ui/Image.h"

namespace home {

namespace {
constexpr double kGridTop = 160;
constexpr double kRowHeight = 80;
constexpr double kGridPadding = 20;
constexpr double kExpandedHeight = 240;
constexpr double kCollapsedHeight = 160;
constexpr double kArrowSize = 50;
constexpr double kNotServedTop = 124;
constexpr double kNotServedHeight = 60;
constexpr std::size_t kFirstRowTypes = 3;
}  // namespace

void HomeServiceGrid::show(const std::vector<models::OrderStatesModel>& types, ui::View& host,
                           std::weak_ptr<common::ButtonsViewDelegate> delegate) {
    clear();
    if (types.empty()) {
        showNotServed(host);
    } else {
        showGrid(types, host, std::move(delegate));
    }
    layout(host.bounds());
}

void HomeServiceGrid::clear() {
    if (buttonView_) {
        buttonView_->removeFromSuperview();
        buttonView_.reset();
        arrow_.reset();
    }
    if (footButtonView_) {
        footButtonView_->removeFromSuperview();
        footButtonView_.reset();
        notServedLabel_.reset();
    }
}

void HomeServiceGrid::showGrid(const std::vector<models::OrderStatesModel>& types, ui::View& host,
                               std::weak_ptr<common::ButtonsViewDelegate> delegate) {
    // Rounds up to whole rows of three: 4 types give (4 + 2) / 3 = 2 rows, so the height is 80 × 2
    // + 20 = 180 and the arrow's top 90 − 25 = 65.
    auto rows = static_cast<double>((types.size() + kFirstRowTypes - 1) / kFirstRowTypes);
    gridHeight_ = kRowHeight * rows + kGridPadding;
    // At first showing the top stands 160 above the host's bottom whatever the height: with a
    // 600-high host and 2 rows the frame is y 440, height 180.
    gridRise_ = kGridTop;
    arrowTop_ = gridHeight_ / 2 - kArrowSize / 2;
    buttonView_ = common::ButtonsView::create();
    buttonView_->setDelegate(std::move(delegate));
    // The grid lays its buttons out in the size it has when it gets them.
    placeGrid(host.bounds());
    buttonView_->setImgsArray(types);
    host.addSubview(buttonView_);

    arrow_ = ui::Button::create(ui::ButtonType::Custom);
    arrow_->setTag(kArrowTag);
    arrow_->setAccessibilityIdentifier("VM_ID_Btn");
    arrow_->setAccessibilityLabel("expand");
    arrow_->setImage(ui::Image::named("btn_jiantou_shang"), ui::ControlState::Normal);
    arrow_->setImage(ui::Image::named("btn_jiantou_xia"), ui::ControlState::Selected);
    // A second row of buttons is what there is to expand.
    arrow_->setHidden(types.size() <= kFirstRowTypes);
    buttonView_->addSubview(arrow_);
}

void HomeServiceGrid::showNotServed(ui::View& host) {
    footButtonView_ = ui::View::create();
    footButtonView_->setBackgroundColor(ui::Color::white());
    notServedLabel_ = ui::Label::create(kNotServedText);
    notServedLabel_->setTextAlignment(ui::TextAlignment::Center);
    footButtonView_->addSubview(notServedLabel_);
    host.addSubview(footButtonView_);
}

void HomeServiceGrid::filterBtnClick() {
    // With the not-served bar up, or nothing shown, a tap changes nothing.
    if (!arrow_ || !buttonView_) {
        return;
    }
    arrow_->setSelected(!arrow_->isSelected());
    // Expanded is 240 tall with the arrow at 140, collapsed 160 tall with it at 60; the rise
    // equals the height, so the grid's bottom meets the host's bottom in both.
    gridHeight_ = arrow_->isSelected() ? kExpandedHeight : kCollapsedHeight;
    gridRise_ = gridHeight_;
    arrowTop_ = arrow_->isSelected() ? gridHeight_ - 100 : gridHeight_ / 2 - 20;
    // Relaid only while the grid is on a view.
    if (auto host = buttonView_->superview()) {
        layout(host->bounds());
    }
}

void HomeServiceGrid::layout(const ui::Rect& hostBounds) {
    if (buttonView_) {
        placeGrid(hostBounds);
        // The arrow is the grid's subview, so its top is inside the grid, and it is centred on the
        // host's width.
        arrow_->setFrame(
            {hostBounds.width() / 2 - kArrowSize / 2, arrowTop_, kArrowSize, kArrowSize});
    }
    if (footButtonView_) {
        // The bar's top is 124 above the host's bottom and it is 60 tall, leaving 64 points below
        // it.
        footButtonView_->setFrame(
            {0, hostBounds.height() - kNotServedTop, hostBounds.width(), kNotServedHeight});
        notServedLabel_->setFrame({0, 0, hostBounds.width(), kNotServedHeight});
    }
}

void HomeServiceGrid::placeGrid(const ui::Rect& hostBounds) {
    buttonView_->setFrame({0, hostBounds.height() - gridRise_, hostBounds.width(), gridHeight_});
}

}  // namespace home
