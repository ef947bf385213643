/*
 * Waits for the service to assign a driver to a newly posted order. Each appearance builds a fresh
 * scroll view and calls createDistributeOrder, which shows a waiting dialog and asks for the
 * order's fate. The answer leads to the driver and fee cards, to the manual-dispatch card, or to a
 * plain way out. Each outcome ends with a bottom button, and the title held in knowString decides
 * what its tap does. The custom dialog and the system alerts both pass their buttons to
 * handleButton, which tells them apart by tag and index.
 */
#include "orders/DispatchWaitingController.h"

#include <utility>

#include "common/ScreenChrome.h"
#include "common/Theme.h"
#include "foundation/Log.h"
#include "foundation/NotificationCenter.h"
#include "models/DispatchDriverModel.h"
#include "models/Mapper.h"
#include "net/Describe.h"
#include "net/Envelope.h"
#include "orders/CustomAlertView.h"
#include "orders/DispatchDriverCard.h"
#include "orders/DispatchFeeCard.h"
#include "orders/DispatchTexts.h"
#include "orders/ManualDispatchCard.h"
#include "orders/OrderCancellation.h"
#include "orders/TripListController.h"
#include "requests/ServiceCall.h"
#include "ui/AlertView.h"
#include "ui/Application.h"
#include "ui/BarButtonItem.h"
#include "ui/Button.h"
#include "ui/NavigationController.h"
#include "ui/NavigationItem.h"

namespace orders {

namespace {

using net::Json;

constexpr const char* kWaitingTitle = "正在派单";
constexpr const char* kDispatchedTitle = "派单成功";
constexpr const char* kManualTitle = "将转人工派单";
constexpr const char* kKnown = "知道了";
constexpr const char* kKeepWaiting = "继续等待";

constexpr int kDispatched = 1;
constexpr int kManual = 2;
// The notice shown after "继续等待"; its "确定" opens the order list.
constexpr int kNoticeTag = 10;

constexpr double kButtonHeight = 45;
constexpr double kButtonBottomGap = 10;

ui::Size screenSize() {
    return ui::Application::shared().mainScreenBounds().size;
}

// An order id the posting answer did not give (missing, null or an empty text).
bool isMissing(const Json& id) {
    // True for null, for an empty string, and for any value that is neither a string nor a number,
    // such as an object or a boolean.
    return id.is_null() || (id.is_string() && id.get<std::string>().empty()) ||
           !(id.is_string() || id.is_number());
}

}  // namespace

DispatchWaitingController::DispatchWaitingController() {
    setTitle(kWaitingTitle);
}

// Load and appearance.

void DispatchWaitingController::viewDidLoad() {
    common::ScreenChrome::styleGreenBar(*this);
    view()->setBackgroundColor(common::Theme::screenBackground());
    // An empty item in place of the back control: the screen is left only through its buttons.
    auto empty = ui::Button::create(ui::ButtonType::Custom, {0, 0, 30, 30});
    navigationItem()->setLeftBarButtonItem(ui::BarButtonItem::withCustomView(empty));
    navigationItem()->setHidesBackButton(true);
    foundation::NotificationCenter::defaultCenter().post("isLocation");
}

void DispatchWaitingController::viewWillAppear(bool /*animated*/) {
    common::ScreenChrome::styleGreenBar(*this);
    ui::Size screen = screenSize();
    // A new scroll view is added on every appearance. Its content is 100 points taller than the
    // screen so the cards can scroll.
    scrollview = ui::ScrollView::create({0, 0, screen.width, screen.height});
    scrollview->setBackgroundColor(common::Theme::screenBackground());
    scrollview->setContentSize({screen.width, screen.height + 100});
    view()->addSubview(scrollview);
    createDistributeOrder();
}

void DispatchWaitingController::viewDidLayoutSubviews() {
    if (bottomButton_) {
        ui::Rect bounds = view()->bounds();
        double width = bounds.width() / 2;
        // The button is half the view's width, centred, and 10 points above the bottom: on a
        // 375×667 view that gives x 93.75, y 612 and width 187.5.
        bottomButton_->setFrame({(bounds.width() - width) / 2,
                                 bounds.height() - kButtonBottomGap - kButtonHeight, width,
                                 kButtonHeight});
    }
}

// Waiting for a driver.

void DispatchWaitingController::createDistributeOrder() {
    setTitle(kWaitingTitle);
    if (isMissing(O_ID)) {
        // Without the order's id there is nothing to ask or cancel; the customer still needs a
        // way back to the home.
        showWayOut();
        return;
    }
    // The title and the message are both the waiting text. By the dialog's indexing, "返回首页" is 0
    // and "取消订单" is 1, which handleButton sends to returnHome and cancelOrderRequest.
    customalertview = CustomAlertView::create(
        kWaitingTitle, kWaitingTitle,
        std::weak_ptr<CustomAlertViewDelegate>(sharedAs<DispatchWaitingController>()), "取消订单",
        {"返回首页"});
    customalertview->show();
    net::Parameters parameters;
    parameters["oId"] = O_ID;
    // The wait is tied to waits_, which returnHome supersedes before leaving.
    requests::ServiceCall::get(edition().waitPath, parameters)
        .latestWins(waits_)
        .send(*this, &DispatchWaitingController::waitAnswered,
              &DispatchWaitingController::waitFailed);
}

void DispatchWaitingController::waitAnswered(const std::optional<Json>& answer) {
    dismissDialog();
    const Json* driver = net::Envelope::find(answer, "Br_Driver");
    // A missing or non-object driver becomes an empty object, so the driver card later shows its
    // captions with empty values.
    succDic = driver && driver->is_object() ? *driver : Json::object();
    code = net::Envelope::code(answer, "operateResult");
    // 1 means a driver was assigned and 2 that the order goes to manual dispatch; any other code
    // only offers the way out.
    switch (*code) {
        case kDispatched:
            knowString = kKnown;
            setTitle(kDispatchedTitle);
            createOrderSuccessLabel();
            createButn();
            break;
        case kManual:
            DistributeOrder();
            break;
        default:
            // The service has not decided; the order stays posted and the list shows its fate.
            showWayOut();
            break;
    }
}

void DispatchWaitingController::waitFailed(const http::Error& error) {
    foundation::Log::write("错误信息 ＝ " + error.description());
    dismissDialog();
    // A failed wait is handled like a manual-dispatch answer.
    DistributeOrder();
}

void DispatchWaitingController::DistributeOrder() {
    // knowString is set before createButn, which reads it for the button's title; knowClick reads
    // it again on each tap.
    knowString = kKeepWaiting;
    setTitle(kManualTitle);
    createfailLabel();
    createButn();
}

void DispatchWaitingController::showWayOut() {
    knowString = kKnown;
    createButn();
}

void DispatchWaitingController::dismissDialog() {
    if (customalertview) {
        customalertview->didmissView();
    }
}

// The cards.

void DispatchWaitingController::createOrderSuccessLabel() {
    double width = screenSize().width;
    auto driver = models::Mapper::object<models::DispatchDriverModel>(succDic);
    scrollview->addSubview(DispatchDriverCard::create({10, 20, width - 20, 100}, driver,
                                                      whileAlive([this] { telClick(); })));
    DispatchFeeCard::Estimate estimate{serviceCode(), O_Amount, BaseFee, OvertimeFee, OvermileFee,
                                       BaseMile,      BaseTime, BackFee, NightFee};
    // The cards stack at 20, 150 and 300 points down the scroll view. The first two are inset 10
    // points from each screen edge and the footer 20.
    scrollview->addSubview(DispatchFeeCard::create({10, 150, width - 20, 140}, estimate));
    auto footer = ui::Label::create(DispatchTexts::routeFooter(distance, duration),
                                    {20, 300, width - 40, 80});
    footer->setNumberOfLines(0);
    scrollview->addSubview(footer);
}

void DispatchWaitingController::createfailLabel() {
    view()->addSubview(
        ManualDispatchCard::create(screenSize().width, whileAlive([this] { CallServerClick(); })));
}

void DispatchWaitingController::createButn() {
    // Removes any earlier button, so a later outcome replaces it instead of adding a second one.
    if (bottomButton_) {
        bottomButton_->removeFromSuperview();
    }
    auto button = ui::Button::create(ui::ButtonType::Custom);
    button->setTitle(knowString);
    button->setTitleColor(ui::Color::white());
    button->setBackgroundColor(common::Theme::green());
    button->setCornerRadius(6);
    button->onTap(whileAlive([this](ui::Button&) { knowClick(); }));
    view()->addSubview(button);
    bottomButton_ = button;
    // Places the new button at once instead of waiting for the next layout pass.
    viewDidLayoutSubviews();
}

// Buttons.

void DispatchWaitingController::knowClick() {
    // Only "继续等待" shows the notice; "知道了" returns home.
    if (knowString != kKeepWaiting) {
        returnHome();
        return;
    }
    auto notice = ui::AlertView::create(
        "提示",
        std::string("您的订单将转人工客服派单，如需帮助可致电") + kCustomerServicePhone +
            ".订单安排好后，将有短信通知您，或您通过查看我的行程查看订单状态",
        std::weak_ptr<ui::AlertViewDelegate>(sharedAs<DispatchWaitingController>()), "确定");
    notice->setTag(kNoticeTag);
    notice->show();
}

void DispatchWaitingController::alertView_clickedButtonAtIndex(CustomAlertView& alert, int index) {
    handleButton(alert.tag(), index);
}

void DispatchWaitingController::alertViewClickedButton(ui::AlertView& alert, int buttonIndex) {
    handleButton(alert.tag(), buttonIndex);
}

void DispatchWaitingController::handleButton(int tag, int index) {
    // The tag-10 notice opens the order list for any of its buttons. In every other dialog, index
    // 0 returns home and any other index cancels the order.
    if (tag == kNoticeTag) {
        auto list = makeOrderList();
        list->pushType = true;
        if (auto navigation = navigationController()) {
            navigation->push(list, true);
        }
    } else if (index != 0) {
        cancelOrderRequest();
    } else {
        returnHome();
    }
}

void DispatchWaitingController::returnHome() {
    // The order stays posted; its fate shows in the order list, not over the home.
    waits_.supersede();
    if (auto navigation = navigationController()) {
        navigation->popToRoot(true);
    }
}

// Cancelling from the dialog.

void DispatchWaitingController::cancelOrderRequest() {
    // The cancel request is tied to cancels_, and its answer goes to cancelAnswered or
    // cancelFailed.
    requests::ServiceCall::changingGet(edition().cancelPath, cancelParameters())
        .refuseWhileInFlight(cancels_)
        .send(*this, &DispatchWaitingController::cancelAnswered,
              &DispatchWaitingController::cancelFailed);
}

void DispatchWaitingController::cancelAnswered(const std::optional<Json>& answer) {
    foundation::Log::write("-=-=-" + net::describe(answer));
    // Turns the answer's code into the text shown. The alert has no delegate, and the screen
    // returns home without waiting for it.
    const char* text = OrderCancellation::answerText(net::Envelope::code(answer));
    ui::AlertView::create("提示", text, {}, kKnown)->show();
    returnHome();
}

void DispatchWaitingController::cancelFailed(const http::Error& error) {
    // Its "确定" reaches index 0, which returns to the home.
    ui::AlertView::create(
        "系统错误", error.description(),
        std::weak_ptr<ui::AlertViewDelegate>(sharedAs<DispatchWaitingController>()), "确定")
        ->show();
}

// Calls.

void DispatchWaitingController::telClick() {
    guardBeforeCall();
    // The driver is mapped again from succDic, the record waitAnswered kept.
    auto driver = models::Mapper::object<models::DispatchDriverModel>(succDic);
    ui::Application::shared().openURL("telprompt://" + driver.D_MOBILE.value_or(""));
}

void DispatchWaitingController::CallServerClick() {
    ui::Application::shared().openURL(std::string("telprompt://") + kCustomerServicePhone);
}

}  // namespace orders
