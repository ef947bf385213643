/*
 * Lays the service buttons out as a grid. `setImgsArray` removes the old buttons, derives the row
 * count and per-row counts from the model count, and adds each button at a centre computed from
 * the frame, with `num_` walking the models in order. The image and title inside each button
 * ignore touches, and the button's target reaches the delegate through a weak link back to the
 * grid. `hitTest` lets a button's image or title area win over whatever view the default hit test
 * found.
 */
#include "common/ButtonsView.h"

#include <algorithm>

#include "foundation/Text.h"
#include "ui/ImageView.h"
#include "ui/Label.h"

namespace common {

namespace {
constexpr int kColumns = 3;
constexpr int kMaxRows = 2;
constexpr double kFirstRowCenterY = 50;
// The second row's centre lies this far below the middle of the grid.
constexpr double kSecondRowOffset = 40;
// Neighbouring buttons stand this much further apart than a quarter of the width.
constexpr double kColumnSpread = 15;
constexpr ui::Size kButtonSize{70, 70};
const ui::Rect kImageFrame{5, 0, 50, 40};
const ui::Rect kTitleFrame{-5, 42, 75, 18};
constexpr double kTitleFontSize = 13;
constexpr double kBackgroundAlpha = 0.8;
}  // namespace

std::shared_ptr<ButtonsView> ButtonsView::create() {
    return std::shared_ptr<ButtonsView>(new ButtonsView());
}

ButtonsView::ButtonsView() {
    setBackgroundColor(ui::Color::white(kBackgroundAlpha));
}

void ButtonsView::setImgsArray(std::vector<models::OrderStatesModel> models) {
    imgsArray_ = std::move(models);
    removeButtons();
    int count = static_cast<int>(imgsArray_.size());
    int rows = rowCount(count);
    myH_Num_ = rows;
    for (int row = 0; row < rows; ++row) {
        center_y_ = rowCenterY(row);
        for (int column = 1; column <= buttonsInRow(row, rows, count); ++column) {
            // `num_` was reset to 0 by `removeButtons` and rises with each button, so the models
            // are used in order from the first.
            addButton(imgsArray_[static_cast<std::size_t>(num_)],
                      {buttonCenterX(column), center_y_});
        }
    }
}

int ButtonsView::rowCount(int models) {
    // Ceiling of the count over three, capped at two. With 5 models this gives 1 + 1 = 2 rows: 3
    // in row 0 and 5 % 3 = 2 in row 1. Zero models give no rows and no buttons.
    int rows = models / kColumns + (models % kColumns != 0 ? 1 : 0);
    return std::min(rows, kMaxRows);
}

int ButtonsView::buttonsInRow(int row, int rows, int models) {
    // A single row holds only the remainder, or three when the count is a multiple of three; for
    // example, 2 models give one row of 2.
    if (rows == kMaxRows && row == 0) {
        return kColumns;
    }
    int rest = models % kColumns;
    return rest == 0 ? kColumns : rest;
}

double ButtonsView::rowCenterY(int row) const {
    // The second row depends on the frame's height (a height of 200 puts it at 140), so the frame
    // must be set before the models.
    return row == 0 ? kFirstRowCenterY : frame().height() / 2 + kSecondRowOffset;
}

double ButtonsView::buttonCenterX(int column) const {
    // With a width of 320, columns 1, 2 and 3 sit at x = 65, 160 and 255, spread symmetrically
    // around the middle.
    return column * frame().width() / 4 + kColumnSpread * (column - 2);
}

std::shared_ptr<ui::View> ButtonsView::hitTest(ui::Point point) {
    auto hit = ui::View::hitTest(point);
    // A point the default test finds outside the grid never reaches a button.
    if (!hit) {
        return hit;
    }
    auto button = buttonShowingAt(point);
    return button ? button : hit;
}

std::shared_ptr<ui::Button> ButtonsView::buttonShowingAt(ui::Point point) const {
    for (const auto& button : buttons_) {
        if (button->isHidden() || !button->isUserInteractionEnabled()) {
            continue;
        }
        // The point is moved into the button's own coordinates, where the image and title frames
        // are defined.
        ui::Point inButton{point.x - button->frame().x(), point.y - button->frame().y()};
        if (kImageFrame.contains(inButton) || kTitleFrame.contains(inButton)) {
            return button;
        }
    }
    return nullptr;
}

void ButtonsView::removeButtons() {
    for (const auto& button : buttons_) {
        button->removeFromSuperview();
    }
    buttons_.clear();
    // Reset together with `num_`, so a fresh layout starts from the first model and no stale
    // button is reported.
    myBtn_.reset();
    num_ = 0;
}

void ButtonsView::addButton(const models::OrderStatesModel& model, ui::Point center) {
    auto button =
        ui::Button::create(ui::ButtonType::Custom,
                           {center.x - kButtonSize.width / 2, center.y - kButtonSize.height / 2,
                            kButtonSize.width, kButtonSize.height});
    button->setTag(foundation::Text::intValue(model.Value.value_or("")));
    // A button handed out to the delegate may outlive the grid, so it holds the grid weakly.
    button->addTarget(ui::ControlEvent::TouchUpInside,
                      [weak = weak_from_this()](ui::Control& control) {
                          // `weak_from_this` yields the base's pointer type, hence the cast; once
                          // the grid is gone, a tap does nothing.
                          if (auto grid = std::static_pointer_cast<ButtonsView>(weak.lock())) {
                              grid->btnClicked(static_cast<ui::Button&>(control));
                          }
                      });

    auto image = ui::ImageView::create(ui::Image::named(model.imgurl.value_or("")));
    image->setFrame(kImageFrame);
    image->setContentMode(ui::ContentMode::AspectFit);
    // The image and title ignore touches, so a tap on them falls through to the button.
    image->setUserInteractionEnabled(false);
    button->addSubview(image);

    auto title = ui::Label::create(model.Text.value_or(""), kTitleFrame);
    title->setTextAlignment(ui::TextAlignment::Center);
    title->setFont(ui::Font::system(kTitleFontSize));
    title->setTextColor(ui::Color::black());
    title->setUserInteractionEnabled(false);
    button->addSubview(title);

    addSubview(button);
    buttons_.push_back(button);
    myBtn_ = button;
    ++num_;
}

void ButtonsView::btnClicked(ui::Button& button) {
    // The delegate is held weakly; if it is gone, the tap is dropped.
    if (auto listener = delegate()) {
        listener->buttionClick(button);
    }
}

}  // namespace common
