/*
 * Builds the card-number band and the "下一步" button below it, and pushes the binding form when the
 * field holds any text.
 */
#include "wallet/CreaditCardController.h"

#include "common/ThemeButton.h"
#include "ui/AlertView.h"
#include "ui/FirstResponder.h"
#include "ui/NavigationController.h"
#include "ui/TapGestureRecognizer.h"
#include "wallet/BindCardController.h"

namespace wallet {

namespace {
constexpr double kBandTop = 10;
constexpr double kCaptionWidth = 50;
constexpr double kButtonGap = 30;
constexpr double kButtonInset = 10;
constexpr double kButtonHeight = 50;
}  // namespace

void CreaditCardController::createBackView() {
    cardNumberField = addFieldBand(kBandTop, "卡号", kCaptionWidth, "请输入卡号");
    double width = view()->bounds().width();
    auto next =
        common::ThemeButton::create("下一步", {kButtonInset, kBandTop + kBandHeight + kButtonGap,
                                               width - 2 * kButtonInset, kButtonHeight});
    next->onTap(whileAlive([this] { nextClick(); }));
    view()->addSubview(next);
    view()->addGestureRecognizer(ui::TapGestureRecognizer::create(
        whileAlive([this] { ui::FirstResponder::endEditing(*view(), true); })));
}

void CreaditCardController::nextClick() {
    // Only emptiness is checked, so a number made of spaces passes.
    if (cardNumberField->text().empty()) {
        ui::AlertView::create("提示", "请填写卡号", {}, "知道了")->show();
        return;
    }
    // Each tap pushes a new binding form, and the number is not passed to it; outside a navigation
    // stack nothing happens.
    if (auto navigation = navigationController()) {
        navigation->push(BindCardController::create(), true);
    }
}

}  // namespace wallet
