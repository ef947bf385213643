/*
 * Builds the driver header from an order: reloadDataText clears and rebuilds the children through
 * createLabel, then fills the three labels with the static text helpers and keeps only the mobile
 * number, which CallClick later reads to dial.
 */
#include "orders/DetailHeadView.h"

#include <algorithm>

#include "foundation/Text.h"
#include "ui/Application.h"
#include "ui/Image.h"

namespace orders {

namespace {
constexpr double kLineLeft = 70;
constexpr double kLineWidth = 200;
constexpr double kLineHeight = 30;
constexpr double kPictureSide = 50;
constexpr std::size_t kMaskedFrom = 2;
constexpr std::size_t kMaskedLength = 3;
constexpr const char* kMask = "***";
}  // namespace

std::shared_ptr<DetailHeadView> DetailHeadView::create() {
    return std::shared_ptr<DetailHeadView>(new DetailHeadView());
}

// Lengths and ranges count UTF-16 units. An absent or empty plate gives an empty text. Under five
// units, the first min(length, 2) units take "***", so "沪A12" reads "沪A***". Otherwise units 2 to
// 4 are replaced, so "京B12345" reads "京B***45".
std::string DetailHeadView::maskedPlate(const models::Text& plate) {
    if (!plate || plate->empty()) {
        return "";
    }
    std::size_t length = foundation::Text::utf16Length(*plate);
    if (length < kMaskedFrom + kMaskedLength) {
        return foundation::Text::utf16Substring(*plate, {0, std::min(length, kMaskedFrom)}) + kMask;
    }
    return foundation::Text::replacingUtf16Range(*plate, {kMaskedFrom, kMaskedLength}, kMask);
}

std::string DetailHeadView::driverLine(const models::Text& name) {
    if (!name || name->empty()) {
        return "";
    }
    return foundation::Text::utf16Substring(*name, {0, 1}) + "师傅";
}

void DetailHeadView::reloadDataText(const models::OrderDetailModel& order) {
    createLabel();
    V_PLATES->setText(maskedPlate(order.V_PLATES));
    csName->setText(driverLine(order.D_NAME));
    // An absent vehicle name or mobile becomes an empty text; an empty o_mobile makes CallClick do
    // nothing.
    NVB_NAME->setText(order.VB_NAME.value_or(""));
    o_mobile = order.D_MOBILE.value_or("");
}

void DetailHeadView::createLabel() {
    // A second fill replaces the first build rather than laying a new one over it.
    while (!subviews().empty()) {
        subviews().back()->removeFromSuperview();
    }
    auto avatar = ui::ImageView::create(ui::Image::named("icon_boy"));
    avatar->setFrame({10, 20, kPictureSide, kPictureSide});
    addSubview(avatar);

    double screenWidth = ui::Application::shared().mainScreenBounds().width();
    auto call = ui::Button::create();
    // The call button is placed from the screen width, not from the view's own bounds: 70 points
    // in from the right screen edge.
    call->setFrame({screenWidth - 70, 20, kPictureSide, kPictureSide});
    call->setImage(ui::Image::named("icon_call"));
    call->addTarget(ui::ControlEvent::TouchUpInside, [this](ui::Control&) { CallClick(); });
    addSubview(call);

    // Three lines stacked 30 points apart from the top: the name at 0, the plate at 30 and the
    // vehicle at 60.
    csName = addLine(0);
    V_PLATES = addLine(kLineHeight);
    NVB_NAME = addLine(2 * kLineHeight);
}

std::shared_ptr<ui::Label> DetailHeadView::addLine(double top) {
    auto label = ui::Label::create();
    label->setFrame({kLineLeft, top, kLineWidth, kLineHeight});
    label->setFont(ui::Font::system(15));
    label->setText("");
    addSubview(label);
    return label;
}

void DetailHeadView::CallClick() {
    // Without a number there is nobody to call.
    if (o_mobile.empty()) {
        return;
    }
    ui::Application::shared().openURL("telprompt://" + o_mobile);
}

}  // namespace orders
