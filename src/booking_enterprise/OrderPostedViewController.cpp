/*
 * Shows the posted order's id in one centred label below a green bar with a back button that pops
 * the screen. `O_ID` must be set before the view loads, because it is read only once, here.
 */
#include "booking_enterprise/OrderPostedViewController.h"

#include "common/ScreenChrome.h"
#include "common/Theme.h"
#include "foundation/Text.h"

namespace booking_enterprise {

std::shared_ptr<OrderPostedViewController> OrderPostedViewController::create() {
    return make<OrderPostedViewController>();
}

OrderPostedViewController::OrderPostedViewController() = default;

void OrderPostedViewController::viewDidLoad() {
    ui::ViewController::viewDidLoad();
    common::ScreenChrome::styleGreenBar(*this);
    setTitle("订单已提交");
    view()->setBackgroundColor(common::Theme::screenBackground());
    common::ScreenChrome::installPopBackButton(*this);
    double width = view()->bounds().width();
    // `describe` turns the id into text whether the service sent a number or a string. The label
    // sits 20 from the top, is inset 10 on each side and is 30 high.
    auto name =
        ui::Label::create("订单号：" + foundation::Text::describe(O_ID), {10, 20, width - 20, 30});
    name->setTextAlignment(ui::TextAlignment::Center);
    view()->addSubview(name);
}

}  // namespace booking_enterprise
