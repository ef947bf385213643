/*
 * Builds the manual-dispatch card. `create` fixes a 230-point frame at the screen's width, and
 * `build` lays the green notice and a white call box into it. The box's phone button is wired to
 * the caller's callback.
 */
#include "orders/ManualDispatchCard.h"

#include <utility>

#include "common/Theme.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/ImageView.h"
#include "ui/Label.h"

namespace orders {

namespace {

constexpr const char* kNotice =
    "附近暂无空闲司机接单,将为您转人工客服派单,人工派单预计15分钟内完成。您也可以直接联系客服";

}  // namespace

std::shared_ptr<ManualDispatchCard> ManualDispatchCard::create(double screenWidth,
                                                               std::function<void()> call) {
    // The card is only a frame for its parts: the notice at y 30 and the white box below it.
    auto card =
        std::shared_ptr<ManualDispatchCard>(new ManualDispatchCard({0, 0, screenWidth, 230}));
    // `build` reads the width back from `bounds()`, so the frame must already be set, which the
    // constructor does.
    card->build(std::move(call));
    return card;
}

void ManualDispatchCard::build(std::function<void()> call) {
    double width = bounds().width();
    // The notice is inset 10 points on each side; zero lines lets it wrap rather than stay on one
    // line.
    auto notice = ui::Label::create(kNotice, {10, 30, width - 20, 60});
    notice->setNumberOfLines(0);
    notice->setFont(ui::Font::system(15));
    notice->setTextColor(common::Theme::green());
    addSubview(notice);

    // The box is inset 50 on each side. On a 320-point screen it is 220 wide, and its bottom, 110
    // + 120, meets the card's 230-point height exactly.
    auto box = ui::View::create({50, 110, width - 100, 120});
    box->setBackgroundColor(ui::Color::white());
    addSubview(box);

    auto picture = ui::ImageView::create(ui::Image::named("icon_customer_service"));
    picture->setFrame({10, 25, 70, 70});
    picture->setCornerRadius(6);
    picture->setClipsToBounds(true);
    box->addSubview(picture);

    auto caption = ui::Label::create("联系客服", {100, 20, 100, 30});
    caption->setFont(ui::Font::system(20));
    caption->setTextColor(common::Theme::green());
    box->addSubview(caption);

    auto phone = ui::Button::create(ui::ButtonType::Custom, {120, 60, 40, 40});
    phone->setBackgroundImage(ui::Image::named("icon_call"));
    phone->setAccessibilityIdentifier("callService");
    // The callback is moved into the tap handler, which keeps it for the button's lifetime; each
    // tap calls it.
    phone->onTap([call = std::move(call)](ui::Button&) { call(); });
    box->addSubview(phone);
}

}  // namespace orders
