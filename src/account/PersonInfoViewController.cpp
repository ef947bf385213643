/*
 * Loads the enterprise user's profile by customer id and, on the first answer that is a JSON
 * object, stores its texts in the public fields and builds the avatar, a fixed six-row table and
 * the logout button below the bar. The table rows read those fields through member pointers, so a
 * row shows whatever the field holds when the cell is made. Later answers refill the fields and
 * the avatar without building the screen again. Tapping the password row pushes the change screen,
 * and logout returns to a login screen whatever the server answers.
 */
#include "account/PersonInfoViewController.h"

#include <array>

#include "account/ChangeViewController.h"
#include "app/AppDelegate.h"
#include "app/Session.h"
#include "common/Common.h"
#include "common/SmartUI.h"
#include "common/Theme.h"
#include "common/ThemeButton.h"
#include "net/Envelope.h"
#include "requests/ServiceCall.h"
#include "ui/NavigationController.h"
#include "ui/TableViewCell.h"
#include "ui/Window.h"

namespace account {

namespace {
constexpr const char* kProfilePath = "Customer/UserInfo";
constexpr const char* kUploadPath = "Customer/SaveFile";
constexpr const char* kLogoutPath = "Driver/Logout";
constexpr const char* kCellIdentifier = "cell";
constexpr const char* kNoProfileMessage = "请求服务器失败";
constexpr double kAvatarTop = 20;
constexpr double kSideMargin = 10;
constexpr double kGap = 20;
constexpr double kRowHeight = 44;
constexpr double kLogoutHeight = 50;
// Index of the last entry in `kRows`, the one with no value; it must move if the rows are
// reordered.
constexpr int kPasswordRow = 5;

// The rows in order; the password row has no value.
struct Row {
    const char* icon;
    const char* title;
    // The controller field shown as the row's detail text; nullptr marks the password row, which
    // gets a disclosure indicator instead.
    std::string PersonInfoViewController::*value;
};

constexpr std::array<Row, 6> kRows{{
    {"icon_chengcheren", "姓名", &PersonInfoViewController::C_NAME},
    {"icon_Office", "企业", &PersonInfoViewController::B_SHORTNAME},
    {"icon_Bank", "部门", &PersonInfoViewController::BD_NAME},
    {"icon_Office", "电话", &PersonInfoViewController::C_MOBILE},
    {"icon_email", "E_mail", &PersonInfoViewController::C_EMAIL},
    {"icon_Password", "修改密码", nullptr},
}};

}  // namespace

PersonInfoViewController::PersonInfoViewController()
    : MenuDestinationController("个人信息", true) {}

void PersonInfoViewController::viewDidLoad() {
    MenuDestinationController::viewDidLoad();
    // The profile is asked for as soon as the view loads; nothing below the bar is built until it
    // answers.
    GetArtificerInfoData();
}

// The profile.

void PersonInfoViewController::GetArtificerInfoData() {
    auto user = app::Session::enterpriseUser();
    if (!user || !user->C_ID) {
        return;  // No customer to ask about: the screen keeps only its bar.
    }
    net::Parameters parameters;
    // `C_ID` is optional and is dereferenced only after the check above.
    parameters["cId"] = *user->C_ID;
    requests::ServiceCall::get(kProfilePath, parameters)
        .failureAlert("系统错误")
        .send(*this, &PersonInfoViewController::profileAnswered);
}

void PersonInfoViewController::profileAnswered(const std::optional<net::Json>& answer) {
    // A missing answer, or one that is not an object (an array, a number), alerts and leaves the
    // screen unbuilt.
    if (answer && answer->is_object()) {
        profileArrived(*answer);
    } else {
        common::SmartUI::showAlertTitle_Message_delegate("系统错误", kNoProfileMessage);
    }
}

void PersonInfoViewController::profileArrived(const net::Json& profile) {
    auto text = [&profile](const char* key) {
        // A missing key or a value that yields no text becomes "", so every field is always set,
        // even to empty.
        return net::Envelope::text(net::Envelope::find(&profile, key)).value_or("");
    };
    C_NAME = text("C_NAME");
    C_MOBILE = text("C_MOBILE");
    C_EMAIL = text("C_EMAIL");
    B_SHORTNAME = text("B_SHORTNAME");
    BD_NAME = text("BD_NAME");
    // Without a path there is no address to load: the placeholder stays.
    std::string photoPath = text("C_PHOTO");
    C_PHOTO = photoPath.empty() ? "" : AvatarEditor::photoURL(photoPath);
    // Only the first arriving profile builds the screen, so `avatar_` exists below.
    if (!persontbview_) {
        createTbviewAndbutn();
    }
    if (!photoPath.empty()) {
        avatar_->showPhoto(photoPath);
    }
}

// The built screen.

void PersonInfoViewController::createTbviewAndbutn() {
    double width = view()->bounds().width();
    // Each step returns its bottom edge for the next. With avatar side S, the table starts at 20 +
    // S + 20, is 6 × 44 = 264 tall, and the button goes 20 below it.
    double top = addAvatar(width);
    top = addTable(top + kGap, width);
    addLogoutButton(top + kGap, width);
}

double PersonInfoViewController::addAvatar(double width) {
    auto user = app::Session::enterpriseUser();
    // Without a customer id the upload is configured with empty parameters.
    net::Parameters id = user && user->C_ID ? net::Parameters(*user->C_ID) : net::Parameters();
    avatar_ = AvatarEditor::create(*this, {kUploadPath, "C_ID", id, "上传头像 ＝ %@"});
    const auto& head = avatar_->headImg();
    head->setFrame(
        {(width - AvatarEditor::kSide) / 2, kAvatarTop, AvatarEditor::kSide, AvatarEditor::kSide});
    view()->addSubview(head);
    return head->frame().maxY();
}

double PersonInfoViewController::addTable(double top, double width) {
    // The height fits exactly the six rows, so with scrolling off every row is visible.
    persontbview_ = ui::TableView::create({kSideMargin, top, width - 2 * kSideMargin,
                                           kRowHeight * static_cast<double>(kRows.size())});
    persontbview_->setRowHeight(kRowHeight);
    persontbview_->setScrollEnabled(false);
    persontbview_->setBounces(false);
    persontbview_->setTableFooterView(ui::View::create());
    persontbview_->registerCell(kCellIdentifier, [](const std::string& identifier) {
        return ui::TableViewCell::create(ui::TableViewCellStyle::Value1, identifier);
    });
    // Weak pointers, so the table does not keep the controller alive; this needs the controller to
    // be owned by a shared_ptr.
    persontbview_->setDataSource(
        std::weak_ptr<ui::TableViewDataSource>(sharedAs<PersonInfoViewController>()));
    persontbview_->setDelegate(
        std::weak_ptr<ui::TableViewDelegate>(sharedAs<PersonInfoViewController>()));
    view()->addSubview(persontbview_);
    return persontbview_->frame().maxY();
}

void PersonInfoViewController::addLogoutButton(double top, double width) {
    logoutButton_ = common::ThemeButton::create(
        "退出登录", {kSideMargin, top, width - 2 * kSideMargin, kLogoutHeight});
    logoutButton_->setBorderWidth(1);
    logoutButton_->setBorderColor(common::Theme::green());
    logoutButton_->addTarget(ui::ControlEvent::TouchUpInside,
                             whileAlive([this] { logoutClick(); }));
    view()->addSubview(logoutButton_);
}

// The rows.

int PersonInfoViewController::numberOfRows(ui::TableView& /*table*/, int /*section*/) {
    return static_cast<int>(kRows.size());
}

std::shared_ptr<ui::TableViewCell> PersonInfoViewController::cellForRow(ui::TableView& table,
                                                                        const ui::IndexPath& path) {
    auto cell = table.dequeueReusableCell(kCellIdentifier);
    // `at` throws for a row outside 0 to 5; `numberOfRows` keeps the table within that range.
    const Row& row = kRows.at(static_cast<std::size_t>(path.row));
    cell->imageView()->setImage(ui::Image::named(row.icon));
    cell->textLabel()->setText(row.title);
    cell->detailTextLabel()->setText(row.value ? this->*row.value : "");
    cell->setAccessoryType(row.value ? ui::TableViewCellAccessoryType::None
                                     : ui::TableViewCellAccessoryType::DisclosureIndicator);
    return cell;
}

// The tapped row stays highlighted, as the screen leaves right away or nothing happens.
void PersonInfoViewController::didSelectRow(ui::TableView& /*table*/, const ui::IndexPath& path) {
    // Only the password row acts; the other rows are read-only.
    if (path.row != kPasswordRow) {
        return;
    }
    auto change = ChangeViewController::create();
    change->changePasswordType = false;
    // Without a navigation controller the change screen is created and dropped.
    if (auto navigation = navigationController()) {
        navigation->push(change, true);
    }
}

// Logout.

void PersonInfoViewController::logoutClick() {
    requests::ServiceCall::changingGet(kLogoutPath)
        .busy(requests::ServiceCall::Busy::OnView)
        .refuseWhileInFlight(logouts_)
        .send(
            *this,
            // The server's answer changes nothing: the person has asked to leave.
            [](PersonInfoViewController& screen, const std::optional<net::Json>&) {
                screen.returnToLogin();
            },
            [](PersonInfoViewController& screen, const http::Error&) { screen.returnToLogin(); });
}

void PersonInfoViewController::returnToLogin() {
    auto delegate = app::AppDelegate::shared();
    if (!delegate) {
        return;
    }
    // The person may have gone back home meanwhile; the logout still stands.
    ui::Window* window = view()->window();
    // If this view is no longer in a window, the app delegate's main window is used instead.
    if (!window) {
        window = delegate->window.get();
    }
    if (window) {
        delegate->returnToLogin(*window);
    }
}

}  // namespace account
