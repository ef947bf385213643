/*
 * Runs the login screen for both editions. viewDidLoad starts the version check and builds the bar
 * switch and two LoginForm instances, and the switch shows one of them. Both forms feed one path,
 * login(edition), which checks the typed input, posts it to the edition's service named in
 * traitsOf, and hands the answer to loginAnswered. A successful answer stores the remembered login
 * through RememberedLogin, fills the app delegate's session models and replaces the window's root
 * with the edition's home inside a side menu. The screen is also the fields' delegate and raises
 * its view while a field is edited.
 */
#include "account/LoginViewController.h"

#include "account/LeftViewController.h"
#include "account/MenuController.h"
#include "account/RegisterController.h"
#include "account/RememberedLogin.h"
#include "app/AppDelegate.h"
#include "booking_enterprise/RootViewController.h"
#include "booking_personal/MainRootController.h"
#include "common/Common.h"
#include "common/CommonFunc.h"
#include "common/RegularTools.h"
#include "common/SmartUI.h"
#include "common/TextLimit.h"
#include "common/Theme.h"
#include "common/UISegmentedControlCustem.h"
#include "foundation/Text.h"
#include "foundation/UserDefaults.h"
#include "models/Mapper.h"
#include "net/Envelope.h"
#include "requests/ServiceCall.h"
#include "ui/AlertView.h"
#include "ui/Application.h"
#include "ui/FirstResponder.h"
#include "ui/NavigationBar.h"
#include "ui/NavigationItem.h"
#include "ui/Window.h"

namespace account {

namespace {

using net::Envelope;
using net::Json;

// Where the top of the screen's view stands: raised while a field is edited, so that the keyboard
// leaves the field and the login button in sight, and otherwise just under the opaque bar.
constexpr double kAccountEditingTop = -80;
// Negative tops move the view up. The password field goes 20 higher than the account field because
// it sits lower on the form.
constexpr double kPasswordEditingTop = -100;
constexpr double kRestingTop = 64;

// The edition switch is as high as the bar; the forms start below the band it leaves.
constexpr double kSwitchHeight = 44;

// Counted in UTF-16 units, as firstInputProblem measures the password.
constexpr std::size_t kShortestPassword = 6;
// kLoggedIn is the login code that counts as success; the other two are version-check results that
// raise an alert.
constexpr int kLoggedIn = 1;
constexpr int kUpdateAdvised = 2;
constexpr int kUpdateRequired = 3;

}  // namespace

// What differs between the two editions' logins; everything else is shared.
struct LoginViewController::EditionTraits {
    const char* path;
    const char* terminalType;
    // Where the answer's "Code" and "Message" stand.
    const char* resultKey;
    const char* logPrefix;
};

std::shared_ptr<LoginViewController> LoginViewController::create() {
    return make<LoginViewController>();
}

// Layout.

void LoginViewController::viewDidLoad() {
    // The check is sent before the bar and forms exist; its alert appears whenever the answer
    // arrives.
    checkVersion();
    styleBar();
    addEditionSwitch();
    addForms();
}

void LoginViewController::styleBar() {
    if (auto navigation = navigationController()) {
        auto& bar = *navigation->navigationBar();
        bar.setBarTintColor(ui::Color::white());
        bar.setTranslucent(false);
    }
}

void LoginViewController::addEditionSwitch() {
    double width = view()->bounds().width();
    segCtrl = common::UISegmentedControlCustem::customWithItems_frame(
        {"企业用户登录", "个人用户登录"}, {0, 0, width, kSwitchHeight});
    segCtrl->setTintColor(ui::Color::white());
    segCtrl->setBorderWidth(0);
    segCtrl->setTitleColor(common::Theme::controlGreen(), ui::ControlState::Selected);
    segCtrl->setTitleColor(ui::Color::black(), ui::ControlState::Normal);
    segCtrl->setSelectedSegmentIndex(0);
    segCtrl->addTarget(ui::ControlEvent::ValueChanged, whileAlive([this] { segmentCtrlClick(); }));
    navigationItem()->setTitleView(segCtrl);
}

void LoginViewController::addForms() {
    ui::Rect bounds = view()->bounds();
    ui::Rect frame{0, kSwitchHeight, bounds.width(), bounds.height() - kSwitchHeight};
    // Both forms share one frame under the switch band and are stacked. Only the enterprise form
    // shows at first, matching the switch's index 0.
    busnessView = LoginForm::create(frame, LoginForm::Links::None);
    personView = LoginForm::create(frame, LoginForm::Links::RecoveryAndRegistration);
    personView->setHidden(true);
    wireForm(*busnessView, &LoginViewController::loginClick);
    wireForm(*personView, &LoginViewController::loginpersonClick);
    // Only the personal form has link buttons, so only its two taps reach regsterClick.
    for (const auto& link : personView->linkButtons()) {
        link->onTap(whileAlive([this](ui::Button& button) { regsterClick(button); }));
    }
    view()->addSubview(busnessView);
    view()->addSubview(personView);

    Accounttext = busnessView->accountField();
    Passwordtext = busnessView->passwordField();
    rememberpassbt = busnessView->rememberButton();
    AccounttextPerson = personView->accountField();
    PasswordtextPerson = personView->passwordField();
    rememberpassbtPerson = personView->rememberButton();
}

void LoginViewController::wireForm(LoginForm& form, void (LoginViewController::*onLogin)()) {
    // The fields hold the screen as a weak delegate, so they do not keep it alive.
    std::weak_ptr<ui::TextFieldDelegate> delegate = sharedAs<LoginViewController>();
    form.accountField()->setDelegate(delegate);
    form.passwordField()->setDelegate(delegate);
    form.loginButton()->addTarget(ui::ControlEvent::TouchUpInside,
                                  whileAlive([this, onLogin] { (this->*onLogin)(); }));
    form.rememberButton()->onTap(whileAlive([this](ui::Button& box) { rememberClick(box); }));
}

// Appearing.

void LoginViewController::viewWillAppear(bool /*animated*/) {
    // Restoring on every appearance refills both forms from the stored logins whenever the screen
    // is shown again.
    memoryOf(Edition::Enterprise).restore(*busnessView);
    memoryOf(Edition::Personal).restore(*personView);
    styleBar();
}

// Version check.

void LoginViewController::checkVersion() {
    net::Parameters parameters;
    parameters["appType"] = "2";
    // The check runs before an edition is chosen, so it always names the enterprise terminal.
    parameters["terminalType"] = "1";
    parameters["version"] = ui::Application::shared().shortVersionString();
    // An unanswered check must not keep anyone from logging in.
    requests::ServiceCall::get("Order/CheckVersion", parameters)
        .silentFailure()
        .send(*this, &LoginViewController::showVersionAnswer);
}

void LoginViewController::showVersionAnswer(const std::optional<Json>& answer) {
    const Json* url = Envelope::find(answer, "url");
    // Reset on each answer, so an answer without a text url clears any address left by an earlier
    // check.
    urlString = url && url->is_string() ? std::optional(url->get<std::string>()) : std::nullopt;
    std::shared_ptr<ui::AlertView> alert;
    // Only results 2 and 3 raise an alert; any other result shows nothing. The tags let
    // alertViewClickedButton tell the two alerts apart.
    switch (Envelope::intValue(Envelope::find(answer, "result"))) {
        case kUpdateAdvised:
            alert = ui::AlertView::create("提示", "您当前不是最新版本，建议升级",
                                          sharedAs<LoginViewController>(), "取消", {"确定"});
            alert->setTag(kAdviseUpdateAlertTag);
            break;
        case kUpdateRequired:
            alert = ui::AlertView::create("提示", "您当前使用版本过低，请您升级",
                                          sharedAs<LoginViewController>(), "确定");
            alert->setTag(kRequireUpdateAlertTag);
            break;
        default:
            return;
    }
    alert->show();
}

void LoginViewController::alertViewClickedButton(ui::AlertView& alert, int buttonIndex) {
    // In the advised alert 取消 is button 0 and 确定 is button 1; the required alert has only 确定, at
    // 0. In either case the update address opens only when it is present and not empty.
    bool update = (alert.tag() == kAdviseUpdateAlertTag && buttonIndex == 1) ||
                  (alert.tag() == kRequireUpdateAlertTag && buttonIndex == 0);
    if (update && urlString && !urlString->empty()) {
        ui::Application::shared().openURL(*urlString);
    }
}

// Actions.

void LoginViewController::segmentCtrlClick() {
    // A hidden field must not keep the keyboard.
    ui::FirstResponder::endEditing(*view(), true);
    bool personal = segCtrl->selectedSegmentIndex() == 1;
    busnessView->setHidden(personal);
    personView->setHidden(!personal);
}

void LoginViewController::loginClick() {
    login(Edition::Enterprise);
}

void LoginViewController::loginpersonClick() {
    login(Edition::Personal);
}

void LoginViewController::rememberClick(ui::Button& box) {
    box.setSelected(!box.isSelected());
}

void LoginViewController::regsterClick(const ui::Button& button) {
    auto registration = RegisterController::create();
    // pushType is true for the recovery link and false for registration.
    registration->pushType = button.tag() == LoginForm::kRecoveryTag;
    if (auto navigation = navigationController()) {
        navigation->push(registration, true);
    }
}

void LoginViewController::touchesBegan(const ui::Touch& /*touch*/) {
    ui::FirstResponder::endEditing(*view(), true);
}

// The fields.

void LoginViewController::textFieldDidBeginEditing(ui::TextField& field) {
    // Fields of either form match, since isAccountField and isPasswordField compare against both
    // forms' fields.
    if (isAccountField(field)) {
        moveViewTo(kAccountEditingTop);
    } else if (isPasswordField(field)) {
        moveViewTo(kPasswordEditingTop);
    }
}

void LoginViewController::textFieldDidEndEditing(ui::TextField& /*field*/) {
    // The end of editing in any field brings the view back under the bar at 64.
    moveViewTo(kRestingTop);
}

bool LoginViewController::shouldChangeCharactersInRange(ui::TextField& field,
                                                        foundation::TextRange range,
                                                        const std::string& replacement) {
    // Only password fields are limited, to kPasswordLimit characters; edits to account fields are
    // always allowed.
    return !isPasswordField(field) ||
           common::TextLimit::editFits(field, range, replacement, kPasswordLimit);
}

bool LoginViewController::textFieldShouldReturn(ui::TextField& field) {
    field.resignFirstResponder();
    return true;
}

bool LoginViewController::isAccountField(const ui::TextField& field) const {
    return &field == Accounttext.get() || &field == AccounttextPerson.get();
}

bool LoginViewController::isPasswordField(const ui::TextField& field) const {
    return &field == Passwordtext.get() || &field == PasswordtextPerson.get();
}

void LoginViewController::moveViewTo(double top) {
    ui::Rect frame = view()->frame();
    // Only the origin's y changes; the width and height stay.
    frame.origin.y = top;
    view()->setFrame(frame);
}

// Logging in.

const LoginViewController::EditionTraits& LoginViewController::traitsOf(Edition edition) {
    // Each edition's service path, terminal type, answer key for the result and log prefix. The
    // personal answer carries its result under the same PERSONALUSER key that personalLoggedIn
    // reads the user from.
    static constexpr EditionTraits enterprise{"Customer/LoginNew", "1", "operateResult", ""};
    static constexpr EditionTraits personal{"PersonalUser/LoginNew", "3", "PERSONALUSER",
                                            "个人版登陆 "};
    return edition == Edition::Enterprise ? enterprise : personal;
}

LoginForm& LoginViewController::formOf(Edition edition) const {
    return edition == Edition::Enterprise ? *busnessView : *personView;
}

RememberedLogin LoginViewController::memoryOf(Edition edition) {
    return edition == Edition::Enterprise ? RememberedLogin::enterprise()
                                          : RememberedLogin::personal();
}

void LoginViewController::login(Edition edition) {
    const LoginForm& form = formOf(edition);
    // An input problem is shown as a message and nothing is sent.
    if (auto problem = firstInputProblem(form)) {
        common::SmartUI::showMessage_View(*problem, *view());
        return;
    }
    const EditionTraits& traits = traitsOf(edition);
    // The window shows busy while the request runs, and a failed request raises the network alert.
    // The lambda carries the edition so that the answer goes to the right handler.
    requests::ServiceCall::post(traits.path, loginParameters(edition, form))
        .busy(requests::ServiceCall::Busy::Window)
        .failureAlert("网络连接错误")
        .logAnswer(traits.logPrefix)
        .send(*this, [edition](LoginViewController& screen, const std::optional<Json>& answer) {
            screen.loginAnswered(edition, answer);
        });
}

// Reports only the first problem, checked in this order: empty account, empty password, password
// shorter than 6, account not a valid mobile. A 5-character password with a malformed account
// therefore gets the length message.
std::optional<std::string> LoginViewController::firstInputProblem(const LoginForm& form) const {
    const std::string& account = form.accountField()->text();
    const std::string& password = form.passwordField()->text();
    if (account.empty()) {
        return "请输入用户名";
    }
    if (password.empty()) {
        return "请输入密码";
    }
    if (foundation::Text::utf16Length(password) < kShortestPassword) {
        return "请输入6位以上的密码";
    }
    if (!common::RegularTools::validateMobile(account)) {
        return "请输入正确手机号";
    }
    return std::nullopt;
}

net::Parameters LoginViewController::loginParameters(Edition edition, const LoginForm& form) const {
    net::Parameters parameters;
    parameters["Mobile"] = form.accountField()->text();
    // The password leaves the device as the hex MD5 digest of the typed text, not as typed.
    parameters["Password"] = common::Common::md5HexDigest(form.passwordField()->text());
    parameters["EquipmentType"] = "2";
    parameters["TerminalType"] = traitsOf(edition).terminalType;
    parameters["CurrentVersionNumber"] = ui::Application::shared().shortVersionString();
    parameters["PhoneBrand"] = "iphone";
    parameters["PhoneModel"] = common::Common::deviceString();
    return parameters;
}

void LoginViewController::loginAnswered(Edition edition, const std::optional<Json>& answer) {
    const char* resultKey = traitsOf(edition).resultKey;
    // Any code other than 1 shows the answer's message, looked up under the same key, and ends the
    // login.
    if (Envelope::code(answer, resultKey) != kLoggedIn) {
        common::SmartUI::showMessage_View(Envelope::messageOr(answer, resultKey), *view());
        return;
    }
    if (edition == Edition::Enterprise) {
        enterpriseLoggedIn(answer);
    } else {
        personalLoggedIn(answer);
    }
}

void LoginViewController::enterpriseLoggedIn(const std::optional<Json>& answer) {
    const Json* customer = Envelope::find(answer, "Br_Customer");
    foundation::UserDefaults::Changes loginRecord;
    // The id is read from BR_LOGINRECORD inside Br_Customer.
    auto recordId =
        Envelope::text(Envelope::find(Envelope::find(customer, "BR_LOGINRECORD"), "LR_ID"));
    if (recordId) {
        loginRecord.setText("LR_ID", *recordId);
    } else {
        // A record id of an earlier session would check the wrong login.
        loginRecord.remove("LR_ID");
    }
    // The remembered login is stored together with the LR_ID change, before the session models are
    // filled.
    memoryOf(Edition::Enterprise).store(*busnessView, std::move(loginRecord));

    auto business =
        models::Mapper::object<models::BrsnuessModel>(Envelope::find(customer, "BR_BUSINESS"));
    if (const Json* department = Envelope::find(customer, "BR_BUSINESSDEPARTMENT")) {
        // The department's BD_NAME overwrites the business model's, and only when the customer has
        // a department.
        business.BD_NAME = Envelope::text(Envelope::find(department, "BD_NAME"));
    }
    // Without an app delegate no session models are kept, yet the home is still shown.
    if (auto session = app::AppDelegate::shared()) {
        session->brnussModel = std::make_shared<models::BrsnuessModel>(std::move(business));
        session->user =
            std::make_shared<models::User>(models::Mapper::object<models::User>(customer));
    }
    showHome(booking_enterprise::RootViewController::create(), LeftViewController::create());
}

void LoginViewController::personalLoggedIn(const std::optional<Json>& answer) {
    memoryOf(Edition::Personal).store(*personView);
    const Json* personalUser = Envelope::find(answer, "PERSONALUSER");
    if (auto session = app::AppDelegate::shared()) {
        session->userPersonModel = std::make_shared<models::UserModel>(
            models::Mapper::object<models::UserModel>(personalUser));
    }
    showHome(booking_personal::MainRootController::create(), MenuController::create());
}

void LoginViewController::showHome(std::shared_ptr<ui::ViewController> home,
                                   std::shared_ptr<ui::ViewController> menu) {
    // Both controllers are kept in members; the home becomes the root of a new navigation stack
    // inside a new side-menu container.
    nav = ui::NavigationController::create(std::move(home));
    sideViewController = ui::SideMenuController::create(nav, std::move(menu));
    // Outside a window the root is left as it is, although nav and sideViewController already hold
    // the new controllers.
    if (auto* window = view()->window()) {
        window->setRootViewController(sideViewController);
    }
}

}  // namespace account
