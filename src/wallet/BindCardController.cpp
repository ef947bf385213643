#include "wallet/BindCardController.h"

#include "common/Theme.h"

namespace wallet {

namespace {
constexpr double kFirstTop = 10;
constexpr double kCaptionWidth = 70;
// The grey that shows between the stacked bands reads as a separator line.
constexpr double kSeparator = 1;
constexpr double kCodeGap = 10;
constexpr double kValueGap = 10;
}  // namespace

void BindCardController::createBackView() {
    double top = kFirstTop;
    createCardBand(top);
    top += kBandHeight + kSeparator;
    CVN2Textfield = addFieldBand(top, "CVN2", kCaptionWidth, "请输入卡背面后三位数字");
    top += kBandHeight + kSeparator;
    validityTime = addFieldBand(top, "有效期", kCaptionWidth, "月年，示例1215");
    top += kBandHeight + kSeparator;
    telphone = addFieldBand(top, "手机号", kCaptionWidth, "请输入银行预留手机号");
    top += kBandHeight + kCodeGap;
    createCodeBand(top);
}

void BindCardController::createCardBand(double top) {
    auto [band, bank] = addBand(top, kSampleBank, kCaptionWidth);
    cardName = bank;
    double left = kCaptionLeft + kCaptionWidth + kValueGap;
    carNumber = bandLabel(kSampleNumber, {left, 0, band->bounds().width() - left, kBandHeight});
    band->addSubview(carNumber);
}

void BindCardController::createCodeBand(double top) {
    auto band = addBand(top, "验证码", kCaptionWidth).view;
    double left = kCaptionLeft + kCaptionWidth;
    codeField = bandField("请输入六位数验证码", {left, 0, 0, kBandHeight});
    // The field is as wide as its placeholder; the button takes the rest of the band.
    codeField->setFrame({left, 0,
                         codeField->sizeThatFits({band->bounds().width(), kBandHeight}).width,
                         kBandHeight});
    band->addSubview(codeField);

    double buttonLeft = codeField->frame().maxX();
    auto code =
        ui::Button::create(ui::ButtonType::Custom,
                           {buttonLeft, top, view()->bounds().width() - buttonLeft, kBandHeight});
    code->setTitle("获取验证码");
    code->setTitleColor(ui::Color::white());
    code->titleLabel().setFont(ui::Font::system(13));
    code->setBackgroundColor(common::Theme::green());
    code->onTap(whileAlive([this] { postCodeClick(); }));
    view()->addSubview(code);
}

void BindCardController::postCodeClick() {
    // Getting a code is not offered by the service: the button stays as it is.
}

}  // namespace wallet
