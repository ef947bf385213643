#include "booking_enterprise/UseCarReasonViewController.h"

#include <utility>

#include "app/Session.h"
#include "booking_enterprise/OrderUser.h"
#include "common/Common.h"
#include "common/ScreenChrome.h"
#include "common/SmartUI.h"
#include "common/Theme.h"
#include "net/Envelope.h"
#include "orders/OrderSuccessViewController.h"
#include "ui/Application.h"
#include "ui/FirstResponder.h"
#include "ui/NavigationController.h"
#include "ui/TapGestureRecognizer.h"

namespace booking_enterprise {

namespace {
constexpr double kTextViewTop = 260;
constexpr double kTextViewHeight = 80;
// Below this screen height the tiles and the text view do not fit and the page scrolls.
constexpr double kScrollsUpTo = kTextViewTop + kTextViewHeight + 30;

ui::Size screenSize() {
    return ui::Application::shared().mainScreenBounds().size;
}
}  // namespace

std::shared_ptr<UseCarReasonViewController> UseCarReasonViewController::create() {
    return make<UseCarReasonViewController>();
}

UseCarReasonViewController::UseCarReasonViewController() = default;

void UseCarReasonViewController::viewDidLoad() {
    ui::ViewController::viewDidLoad();
    common::ScreenChrome::styleGreenBar(*this);
    setTitle("用车事由");
    view()->setBackgroundColor(common::Theme::screenBackground());
    auto screen = screenSize();
    scrollview_ = ui::ScrollView::create({0, 0, screen.width, screen.height});
    scrollview_->setBackgroundColor(common::Theme::screenBackground());
    scrollview_->setContentSize({screen.width, screen.height + 100});
    scrollview_->setScrollEnabled(screen.height <= kScrollsUpTo);
    view()->addSubview(scrollview_);
    // The first tile is less round than the others, as it has always been.
    tiles_ = std::make_unique<common::ReasonTiles>(
        *scrollview_, std::vector<std::string>(kReasons.begin(), kReasons.end()), screen.width - 20,
        common::ReasonTiles::Look{10, 4, 6},
        [this](std::size_t index) { tileSelected(tiles_->reason(index)); });
    addTextView(screen.width);
    addSubmitButton();
    common::ScreenChrome::installPopBackButton(*this);
    view()->addGestureRecognizer(ui::TapGestureRecognizer::create(
        [this](ui::TapGestureRecognizer&) { ui::FirstResponder::endEditing(*view(), true); }));
}

void UseCarReasonViewController::addTextView(double width) {
    otherResonText_ = ui::TextView::create({10, kTextViewTop, width - 20, kTextViewHeight});
    otherResonText_->setText(kTextViewPrompt);
    otherResonText_->setTextColor(ui::Color::lightGray());
    otherResonText_->setBorderWidth(1);
    otherResonText_->setBorderColor(ui::Color::white());
    otherResonText_->setCornerRadius(4);
    otherResonText_->setDelegate(sharedAs<UseCarReasonViewController>());
    scrollview_->addSubview(otherResonText_);
}

void UseCarReasonViewController::addSubmitButton() {
    auto screen = screenSize();
    nextbutn_ =
        ui::Button::create(ui::ButtonType::Custom, {0, screen.height - 110, screen.width, 50});
    nextbutn_->setTitle("提交");
    nextbutn_->setTitleColor(ui::Color::white());
    nextbutn_->setBackgroundColor(common::Theme::green());
    nextbutn_->onTap([this](ui::Button&) { postClick(); });
    view()->addSubview(nextbutn_);
}

// Choosing the reason

void UseCarReasonViewController::tileSelected(const std::string& reason) {
    otherResonText_->setBorderColor(ui::Color::white());
    otherResonText_->setText(kTextViewPrompt);
    reMarktext_ = reason;
}

void UseCarReasonViewController::textViewDidBeginEditing(ui::TextView& textView) {
    textView.setBorderColor(common::Theme::green());
    tiles_->clear();
    auto screen = screenSize();
    textView.setFrame({10, 10, screen.width - 20, screen.height - 320});
    textView.setText(content_);
}

bool UseCarReasonViewController::shouldChangeTextInRange(ui::TextView& textView,
                                                         foundation::TextRange,
                                                         const std::string& replacement) {
    if (!textView.text().empty()) {
        textView.setTextColor(ui::Color::black());
    }
    // The return key closes the keyboard, and its line break still goes into the text: every
    // change is accepted.
    if (replacement == "\n") {
        ui::FirstResponder::endEditing(*view(), true);
    }
    return true;
}

void UseCarReasonViewController::textViewDidChange(ui::TextView& textView) {
    if (!textView.text().empty()) {
        textView.setTextColor(ui::Color::black());
    }
}

void UseCarReasonViewController::textViewDidEndEditing(ui::TextView& textView) {
    auto screen = screenSize();
    textView.setFrame({10, kTextViewTop, screen.width - 20, kTextViewHeight});
    content_ = textView.text();
    if (content_.empty()) {
        textView.setText(kEmptyReason);
        textView.setTextColor(ui::Color::lightGray());
    } else {
        textView.setTextColor(ui::Color::black());
    }
    reMarktext_ = textView.text();
}

// Posting the order

void UseCarReasonViewController::postClick() {
    // The text being written is the remark: its editing ends before the order is put together.
    ui::FirstResponder::endEditing(*view(), true);
    common::Common::lgoutGetLoad(app::Edition::Enterprise);
    // "提交" rests while the order is posted, and for good once it is created; a failure leaves
    // the step as it was, chosen reason and all, to be submitted again.
    requests::ServiceCall::post(kPostPath, postParameters())
        .busy(requests::ServiceCall::Busy::Window)
        .failureAlert("网络连接错误")
        .refuseWhileInFlight(posts_)
        .disabling(nextbutn_)
        .send(*this, &UseCarReasonViewController::postAnswered);
}

net::Parameters UseCarReasonViewController::postParameters() const {
    net::Parameters parameters = messdic.is_object() ? messdic : net::Parameters::object();
    auto user = OrderUser::current();
    parameters["B_ID"] = user.businessId;
    user.addCustomerId(parameters, "C_ID");
    if (reMarktext_ == otherResonText_->text()) {
        parameters["O_CAUSES"] = "";
        parameters["O_USERREMARK"] = otherResonText_->text();
    } else {
        parameters["O_CAUSES"] = reMarktext_;
        parameters["O_USERREMARK"] = "";
    }
    return parameters;
}

void UseCarReasonViewController::postAnswered(const requests::ServiceCall::Answer& answer) {
    const net::Json* orderId = net::Envelope::find(answer, "O_ID");
    // Without an id nothing was created: the person is told why and may submit again, rather
    // than waiting for the dispatch of an order that does not exist.
    if (!orderId || orderId->is_null()) {
        common::SmartUI::showMessage_View(net::Envelope::messageOr(answer), *view());
        nextbutn_->setEnabled(true);
        return;
    }
    oId_ = *orderId;
    openDispatch();
}

void UseCarReasonViewController::openDispatch() {
    auto dispatch = orders::OrderSuccessViewController::create();
    dispatch->O_ID = *oId_;
    handedOn.handTo(*dispatch);
    dispatch->O_SERVICETYPE = handedOn.O_SERVICETYPE;
    dispatch->VL_ID = handedOn.VL_ID;
    if (auto navigation = navigationController()) {
        navigation->push(dispatch, true);
    }
}

}  // namespace booking_enterprise
