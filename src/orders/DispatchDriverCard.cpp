/*
 * Builds the driver card once, at creation. create makes the view with its frame, and build adds
 * the picture, three caption lines from DispatchTexts and the call button, whose tap runs the
 * callback handed to create.
 */
#include "orders/DispatchDriverCard.h"

#include <string>
#include <utility>

#include "common/Theme.h"
#include "orders/DispatchTexts.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/ImageView.h"
#include "ui/Label.h"

namespace orders {

namespace {
constexpr double kLineLeft = 80;
// The call button stands this far from the card's right edge.
constexpr double kCallButtonInset = 50;
constexpr double kLineGap = 10;
}  // namespace

std::shared_ptr<DispatchDriverCard> DispatchDriverCard::create(
    const ui::Rect& frame, const models::DispatchDriverModel& driver, std::function<void()> call) {
    auto card = std::shared_ptr<DispatchDriverCard>(new DispatchDriverCard(frame));
    card->build(driver, std::move(call));
    return card;
}

void DispatchDriverCard::build(const models::DispatchDriverModel& driver,
                               std::function<void()> call) {
    setBackgroundColor(ui::Color::white());
    setCornerRadius(6);

    auto head = ui::ImageView::create(ui::Image::named("icon_boy"));
    head->setFrame({10, 20, 60, 60});
    head->setCornerRadius(6);
    head->setClipsToBounds(true);
    addSubview(head);

    // Each line is a label in the theme's title colour, added to the card. The lambda returns the
    // label so a caller can change its font.
    auto addLine = [this](const std::string& text, const ui::Rect& frame) {
        auto label = ui::Label::create(text, frame);
        label->setTextColor(common::Theme::titleText());
        addSubview(label);
        return label;
    };
    addLine("司机:" + DispatchTexts::driverCalled(driver.D_NAME.value_or("")),
            {kLineLeft, 0, 100, 30});
    // The plate line reaches to the call button: a plate with a separator ("沪A·D1234") keeps
    // one more character after masking than the seven-character plates, and must show whole.
    double plateWidth = bounds().width() - kCallButtonInset - kLineGap - kLineLeft;
    addLine("车牌:" + DispatchTexts::maskedPlate(driver.V_PLATES.value_or("")),
            {kLineLeft, 35, plateWidth, 30});
    addLine("车型:" + driver.VB_NAME.value_or(""), {kLineLeft, 70, 200, 30})
        ->setFont(ui::Font::system(15));

    // The button's left edge is the card width less 50, so its 40 points end 10 points inside the
    // right edge.
    auto phone = ui::Button::create(ui::ButtonType::Custom,
                                    {bounds().width() - kCallButtonInset, 30, 40, 40});
    phone->setBackgroundImage(ui::Image::named("icon_call"));
    phone->setAccessibilityIdentifier("callDriver");
    // The callback moves into the tap closure and runs on each tap.
    phone->onTap([call = std::move(call)](ui::Button&) { call(); });
    addSubview(phone);
}

}  // namespace orders
