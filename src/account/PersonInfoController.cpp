#include "account/PersonInfoController.h"

#include "account/ChangeViewController.h"
#include "app/AppDelegate.h"
#include "app/HomeNavigation.h"
#include "app/Session.h"
#include "common/Common.h"
#include "common/ScreenChrome.h"
#include "common/SmartUI.h"
#include "common/Theme.h"
#include "common/ThemeButton.h"
#include "foundation/Log.h"
#include "foundation/Text.h"
#include "models/UserModel.h"
#include "net/Describe.h"
#include "net/Envelope.h"
#include "requests/ServiceCall.h"
#include "ui/FirstResponder.h"
#include "ui/NavigationController.h"
#include "ui/TableViewCell.h"
#include "ui/Window.h"

namespace account {

namespace {

using net::Envelope;
using net::Json;

constexpr double kAvatarTop = 20;
constexpr double kSideMargin = 10;
constexpr double kCardGap = 10;
constexpr double kCardHeight = PersonInfoCard::kRowHeight * PersonInfoCard::kRowCount;
constexpr double kLogoutHeight = 40;
constexpr ui::Size kSaveButtonSize{40, 30};

// Where the top of the screen's view stands: raised while the name or the e-mail address is
// edited, so that the keyboard leaves the field in sight, and otherwise just under the opaque bar.
constexpr double kNameEditingTop = -10;
constexpr double kEmailEditingTop = -100;
constexpr double kRestingTop = 64;

// The age list drops from the age field at the right of the screen.
constexpr double kAgeListWidth = 70;
constexpr double kAgeListHeight = 100;
constexpr double kAgeListRightInset = 15;
constexpr double kAgeListGap = 5;
constexpr double kAgeListFontSize = 15;
constexpr const char* kAgeCellIdentifier = "cellID";

constexpr int kSaved = 1;
constexpr int kSignedOut = 1;
constexpr const char* kFailureTitle = "系统错误";

const std::vector<std::string>& ageGroupTexts() {
    static const std::vector<std::string> texts = {"50后", "60后", "70后", "80后", "90后", "其他"};
    return texts;
}

}  // namespace

PersonInfoController::PersonInfoController() : MenuDestinationController("个人信息", true) {}

// Layout.

void PersonInfoController::viewDidLoad() {
    MenuDestinationController::viewDidLoad();
    view()->setBackgroundColor(common::Theme::formBackground());
    addSaveButton();
    double top = addAvatar();
    top = addCard(top);
    addLogoutButton(top);
    GetArtificerInfoData();
    ageArr = ageGroupTexts();
}

void PersonInfoController::addSaveButton() {
    auto save = common::ScreenChrome::installRightTextButton(*this, "修改",
                                                             whileAlive([this] { ReviseClick(); }));
    save->setFrame({{0, 0}, kSaveButtonSize});
}

double PersonInfoController::addAvatar() {
    auto user = app::Session::personalUser();
    avatar_ = AvatarEditor::create(
        *this, {"PersonalUser/SaveFile", "PU_ID", user ? user->PU_ID.value_or("") : "", {}});
    headImg = avatar_->headImg();
    double side = AvatarEditor::kSide;
    headImg->setFrame({(view()->bounds().width() - side) / 2, kAvatarTop, side, side});
    view()->addSubview(headImg);
    return headImg->frame().maxY();
}

double PersonInfoController::addCard(double top) {
    double width = view()->bounds().width() - 2 * kSideMargin;
    card_ = PersonInfoCard::create({kSideMargin, top + kCardGap, width, kCardHeight});
    view()->addSubview(card_);

    name = card_->nameField();
    sexboy = card_->boyButton();
    sexgirl = card_->girlButton();
    ageField = card_->ageField();
    tellphone = card_->phoneLabel();
    emailName = card_->emailField();

    std::weak_ptr<ui::TextFieldDelegate> delegate = sharedAs<PersonInfoController>();
    for (const auto& field : {name, ageField, emailName}) {
        field->setDelegate(delegate);
    }
    // Every edit of the person's (typed, pasted, cut or erased) sends EditingChanged; a tap and
    // the text the profile sets send nothing.
    name->addTarget(ui::ControlEvent::EditingChanged, whileAlive([this] { changed_.name = true; }));
    emailName->addTarget(ui::ControlEvent::EditingChanged,
                         whileAlive([this] { changed_.email = true; }));
    auto sexAction = whileAlive([this](ui::Button& button) { sexTypeClick(button); });
    sexboy->onTap(sexAction);
    sexgirl->onTap(sexAction);
    card_->changePasswordButton()->addTarget(ui::ControlEvent::TouchUpInside,
                                             whileAlive([this] { changeClick(); }));
    return card_->frame().maxY();
}

void PersonInfoController::addLogoutButton(double top) {
    double width = view()->bounds().width() - 2 * kSideMargin;
    auto logout = common::ThemeButton::create("退出登录",
                                              {kSideMargin, top + kCardGap, width, kLogoutHeight});
    logout->setBorderWidth(1);
    logout->setBorderColor(common::Theme::green());
    logout->addTarget(ui::ControlEvent::TouchUpInside, whileAlive([this] { logoutClick(); }));
    view()->addSubview(logout);
}

// The profile.

void PersonInfoController::GetArtificerInfoData() {
    auto user = app::Session::personalUser();
    if (!user || !user->PU_ID) {
        return;  // No personal user to ask about.
    }
    net::Parameters parameters;
    parameters["puid"] = *user->PU_ID;
    requests::ServiceCall::get("PersonalUser/UserInfo", parameters)
        .failureAlert(kFailureTitle)
        .logAnswer("个人信息 ＝ ")
        .send(*this, &PersonInfoController::profileAnswered);
}

void PersonInfoController::profileAnswered(const std::optional<Json>& answer) {
    if (!answer || !answer->is_object()) {
        // Nothing readable came back: say so, and keep what the screen shows.
        common::SmartUI::showAlertTitle_Message_delegate(kFailureTitle, std::nullopt);
        return;
    }
    applyProfile(*answer);
}

// Each value is applied in the server's order; a null (or missing) one leaves its control as it
// was, so a save that follows sends what the screen showed before. What the person has changed
// keeps what the person made of it.
void PersonInfoController::applyProfile(const Json& answer) {
    auto text = Envelope::text(Envelope::find(&answer, "PU_NAME"));
    if (text && !isThePersons(*name, changed_.name)) {
        name->setText(*text);
    }
    if (auto phone = Envelope::text(Envelope::find(&answer, "PU_PHONE"))) {
        tellphone->setText(*phone);
    }
    const Json* group = Envelope::find(&answer, "PU_AGEGROUP");
    if (group && !changed_.ageGroup) {
        applyAgeGroup(Envelope::intValue(group));
    }
    auto mailbox = Envelope::text(Envelope::find(&answer, "PU_MAILBOX"));
    if (mailbox && !isThePersons(*emailName, changed_.email)) {
        emailName->setText(*mailbox);
    }
    if (auto path = Envelope::text(Envelope::find(&answer, "PU_PHOTO"))) {
        applyPhoto(*path);
    }
    const Json* sex = Envelope::find(&answer, "PU_SEX");
    if (sex && !changed_.sex) {
        int code = Envelope::intValue(sex);
        // A code the screen does not know means the server holds no sex for the person.
        chooseSex(code == kBoy || code == kGirl ? code : kNoSex);
    }
}

// A composition under way is typing whose text has not yet reached the field: filling the field
// now would put the profile's text before what the person is typing.
bool PersonInfoController::isThePersons(const ui::TextField& field, bool changed) {
    return changed || !field.markedText().empty();
}

void PersonInfoController::applyAgeGroup(int code) {
    const auto& texts = ageGroupTexts();
    if (code < 1 || code > static_cast<int>(texts.size())) {
        return;  // Not a group the screen knows: what it showed stays.
    }
    ageField->setText(texts[code - 1]);
    ageDu = code - 1;
}

// An empty path means the server holds no photo: the placeholder shows.
void PersonInfoController::applyPhoto(const std::string& relativePath) {
    imageString = relativePath.empty() ? std::string() : AvatarEditor::photoURL(relativePath);
    avatar_->showPhoto(relativePath);
}

// Editing.

void PersonInfoController::sexTypeClick(const ui::Button& button) {
    endAllEditing();
    changed_.sex = true;
    chooseSex(button.tag() == PersonInfoCard::kGirlTag ? kGirl : kBoy);
}

void PersonInfoController::chooseSex(std::int32_t sex) {
    sexType = sex;
    card_->showSex(sex == kBoy, sex == kGirl);
}

bool PersonInfoController::textFieldShouldBeginEditing(ui::TextField& field) {
    if (&field != ageField.get()) {
        return true;
    }
    // The age group is chosen from the list, never typed.
    endAllEditing();
    showAgeList();
    return false;
}

void PersonInfoController::textFieldDidBeginEditing(ui::TextField& field) {
    if (&field == name.get()) {
        moveViewTo(kNameEditingTop);
    } else if (&field == emailName.get()) {
        moveViewTo(kEmailEditingTop);
    }
}

void PersonInfoController::textFieldDidEndEditing(ui::TextField& field) {
    if (&field == name.get() || &field == emailName.get()) {
        endAllEditing();
        moveViewTo(kRestingTop);
    }
}

bool PersonInfoController::textFieldShouldReturn(ui::TextField& /*field*/) {
    endAllEditing();
    return true;
}

void PersonInfoController::touchesBegan(const ui::Touch& /*touch*/) {
    ui::FirstResponder::endEditing(*view(), true);
}

void PersonInfoController::endAllEditing() {
    for (const auto& field : {name, ageField, emailName}) {
        field->resignFirstResponder();
    }
}

// The view reaches down to the bottom of the screen wherever its top stands, so that raising it
// uncovers nothing below.
void PersonInfoController::moveViewTo(double top) {
    ui::Rect frame = view()->frame();
    if (const ui::Window* window = view()->window()) {
        frame.size.height = window->bounds().height() - top;
    }
    frame.origin.y = top;
    view()->setFrame(frame);
}

// The age list.

void PersonInfoController::showAgeList() {
    if (!tableView) {
        tableView = ui::TableView::create();
        tableView->registerCell(kAgeCellIdentifier, [](const std::string& identifier) {
            return ui::TableViewCell::create(ui::TableViewCellStyle::Subtitle, identifier);
        });
        tableView->setDataSource(
            std::weak_ptr<ui::TableViewDataSource>(sharedAs<PersonInfoController>()));
        tableView->setDelegate(
            std::weak_ptr<ui::TableViewDelegate>(sharedAs<PersonInfoController>()));
        tableView->setBorderWidth(1);
        tableView->setBorderColor(common::Theme::line());
    }
    ui::Rect field = ageField->frame();
    double top = card_->frame().minY() + field.maxY() + kAgeListGap;
    double left = view()->bounds().width() - kAgeListRightInset - kAgeListWidth;
    tableView->setFrame({left, top, kAgeListWidth, kAgeListHeight});
    view()->addSubview(tableView);
}

int PersonInfoController::numberOfRows(ui::TableView& /*table*/, int /*section*/) {
    return static_cast<int>(ageArr.size());
}

std::shared_ptr<ui::TableViewCell> PersonInfoController::cellForRow(ui::TableView& table,
                                                                    const ui::IndexPath& path) {
    auto cell = table.dequeueReusableCell(kAgeCellIdentifier);
    cell->textLabel()->setText(ageArr.at(static_cast<std::size_t>(path.row)));
    cell->textLabel()->setFont(ui::Font::system(kAgeListFontSize));
    return cell;
}

void PersonInfoController::didSelectRow(ui::TableView& table, const ui::IndexPath& path) {
    ageField->setText(ageArr.at(static_cast<std::size_t>(path.row)));
    ageDu = path.row;
    changed_.ageGroup = true;
    table.removeFromSuperview();
}

// Saving.

void PersonInfoController::ReviseClick() {
    net::Parameters parameters = saveParameters();
    requests::ServiceCall::post("PersonalUser/UpdatePersonalUser", parameters)
        .busy(requests::ServiceCall::Busy::Window)
        .failureAlert(kFailureTitle)
        .send(*this, [parameters](PersonInfoController& screen, const std::optional<Json>& answer) {
            foundation::Log::write(net::describe(parameters));
            foundation::Log::write(net::describe(answer));
            screen.saveAnswered(answer);
        });
}

net::Parameters PersonInfoController::saveParameters() const {
    auto user = app::Session::personalUser();
    net::Parameters parameters;
    parameters["PU_ID"] = user ? user->PU_ID.value_or("") : "";
    parameters["FileData"] = "";  // A save never carries the avatar.
    parameters["PU_NAME"] = name->text();
    parameters["PU_SEX"] = sexType;
    parameters["PU_MAILBOX"] = emailName->text();
    // Without a known group the key still goes, empty: the server keeps what it holds.
    parameters["PU_AGEGROUP"] = ageDu ? std::to_string(*ageDu + 1) : std::string();
    return parameters;
}

void PersonInfoController::saveAnswered(const std::optional<Json>& answer) {
    bool saved = Envelope::code(answer) == kSaved;
    if (saved) {
        GetArtificerInfoData();
    }
    // A save may also be confirmed with a message; a refusal always says something.
    std::string message = saved ? Envelope::message(answer) : Envelope::messageOr(answer);
    if (!message.empty()) {
        common::SmartUI::showMessage_View(message, *view());
    }
}

// The password change and signing out.

void PersonInfoController::changeClick() {
    common::Common::lgoutGetLoad(app::Edition::Personal);
    auto change = ChangeViewController::create();
    change->changePasswordType = true;
    if (auto navigation = navigationController()) {
        navigation->push(change, true);
    }
}

void PersonInfoController::logoutClick() {
    auto user = app::Session::personalUser();
    net::Parameters parameters;
    parameters["lrId"] = user ? user->lrId.value_or("") : "";
    requests::ServiceCall::post("PersonalUser/SignOut", parameters)
        .busy(requests::ServiceCall::Busy::Window)
        .failureAlert(kFailureTitle)
        .send(*this, &PersonInfoController::signOutAnswered);
}

void PersonInfoController::signOutAnswered(const std::optional<Json>& answer) {
    if (Envelope::code(answer) != kSignedOut) {
        common::SmartUI::showMessage_View(Envelope::messageOr(answer), *view());
        return;
    }
    auto delegate = app::AppDelegate::shared();
    ui::Window* window = view()->window();
    if (delegate && window) {
        delegate->returnToLogin(*window);
    }
}

// The bar.

void PersonInfoController::backClick() {
    returnHome();
}

}  // namespace account
