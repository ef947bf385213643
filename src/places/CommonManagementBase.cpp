/*
 * Runs the shared "常用管理" screen: a segmented control over two tables in one frame, addresses on
 * tbview and contacts on personTbview, with only one visible at a time. Each list load goes
 * through requests::ServiceCall tied to its own CallSlot with latestWins, while address and
 * contact saves share save_ with refuseWhileInFlight. Answers come back to member callbacks that
 * fill addressArr or pass contacts to the edition's virtuals, then reload the table. The screen is
 * data source and delegate of both tables, so each row method tells them apart by comparing the
 * table's address with tbview.
 */
#include "places/CommonManagementBase.h"

#include <algorithm>

#include "common/Common.h"
#include "common/PersonViewCell.h"
#include "common/ScreenChrome.h"
#include "common/SmartUI.h"
#include "common/Theme.h"
#include "common/UISegmentedControlCustem.h"
#include "foundation/Text.h"
#include "net/Envelope.h"
#include "places/AddPersonViewController.h"
#include "ui/AlertView.h"
#include "ui/Application.h"
#include "ui/Label.h"
#include "ui/NavigationController.h"
#include "ui/TableViewCell.h"

namespace places {

namespace {
constexpr const char* kAddressCell = "a";
constexpr const char* kContactCell = "Cell";
// These row heights go both to makeTable's setRowHeight and out of heightForRow, so changing a
// constant changes both.
constexpr int kAddressRowHeight = 50;
constexpr int kContactRowHeight = 44;
constexpr double kControlTop = 10;
constexpr double kControlHeight = 30;
// kControlTop plus kControlHeight is 40, so the tables start 10 below the segmented control.
constexpr double kTablesTop = 50;
constexpr const char* kLoadFailureTitle = "系统错误";
constexpr const char* kSaveFailureTitle = "网络连接错误";
// The envelope code a save must carry for closeFormIfSaved to close the form; any other code
// leaves it open.
constexpr int kSaved = 1;
constexpr const char* kBadPlaceMessage = "抱歉，您选择的地址异常，无法保存，请您选择另外的地址";
constexpr const char* kUnreadableAnswer = "请求服务器失败";

// A "提示" alert with the given message and a "知道了" button, used for refused places and delete
// results.
void showNotice(const std::string& message) {
    ui::AlertView::create("提示", message, {}, "知道了")->show();
}

// A coordinate is taken only when its whole-number part is at least 1: the service is for
// places north of the equator and east of Greenwich, and an unset place reads 0.
bool plausibleCoordinate(const std::string& text) {
    // For example "0.9" fails and "1.2" passes; an empty string is refused before it is parsed.
    return !text.empty() && foundation::Text::intValue(text) >= 1;
}
}  // namespace

// The segments become the control's items in buildLayout; the paths serve every list, add-contact
// and delete request.
CommonManagementBase::CommonManagementBase(std::vector<std::string> segments, Paths paths)
    : MenuDestinationController("常用管理", false), segments_(std::move(segments)), paths_(paths) {}

void CommonManagementBase::viewDidLoad() {
    MenuDestinationController::viewDidLoad();
    addressArr.clear();
    common::ScreenChrome::installRightTextButton(*this, "添加", whileAlive([this] { addClick(); }));
    // buildLayout must come before getloadData, because the answer reloads tbview.
    buildLayout();
    getloadData();
}

void CommonManagementBase::buildLayout() {
    // The control keeps 20 on each side: on a 375-wide screen it is 335 wide.
    const double width = ui::Application::shared().mainScreenBounds().width();
    segCtrl = common::UISegmentedControlCustem::customWithItems_frame(
        segments_, {20, kControlTop, width - 40, kControlHeight});
    // Segment 0 is selected to match the address table that starts visible and the address load in
    // viewDidLoad.
    segCtrl->setSelectedSegmentIndex(0);
    segCtrl->addTarget(ui::ControlEvent::ValueChanged, whileAlive([this] { segmentCtrlClick(); }));
    view()->addSubview(segCtrl);

    tbview = makeTable(kAddressRowHeight);
    tbview->registerCell(kAddressCell, [](const std::string& identifier) {
        return ui::TableViewCell::create(ui::TableViewCellStyle::Subtitle, identifier);
    });
    personTbview = makeTable(kContactRowHeight);
    personTbview->registerCell(kContactCell, [](const std::string& identifier) {
        return common::PersonViewCell::create(identifier);
    });
    // Segment 0 shows addresses, so the contact table starts hidden.
    personTbview->setHidden(true);
}

std::shared_ptr<ui::TableView> CommonManagementBase::makeTable(int rowHeight) {
    auto table = ui::TableView::create();
    table->setBackgroundColor(common::Theme::screenBackground());
    table->setRowHeight(rowHeight);
    table->setTableFooterView(ui::View::create());
    // Both tables get this same screen as data source and delegate.
    table->setDataSource(sharedAs<CommonManagementBase>());
    table->setDelegate(sharedAs<CommonManagementBase>());
    view()->addSubview(table);
    return table;
}

void CommonManagementBase::viewDidLayoutSubviews() {
    // The tables end at the bottom of the view, so the last entry of a long list can be reached.
    const ui::Rect bounds = view()->bounds();
    const ui::Rect frame{0, kTablesTop, bounds.width(),
                         std::max(0.0, bounds.height() - kTablesTop)};
    tbview->setFrame(frame);
    personTbview->setFrame(frame);
}

// The segments and "添加".

void CommonManagementBase::guard() const {
    // The session guard, keyed by the edition's loginRecordId; segment taps and "添加" run it only
    // when the edition asks.
    common::Common::lgoutGetLoad(loginRecordId());
}

void CommonManagementBase::showAddresses(bool shown) {
    tbview->setHidden(!shown);
    // The two tables always take opposite visibility, so exactly one shows.
    personTbview->setHidden(shown);
}

void CommonManagementBase::segmentCtrlClick() {
    // The guard runs before any list changes.
    const int segment = segCtrl->selectedSegmentIndex();
    if (guardsSegment(segment)) {
        guard();
    }
    if (segment == 0) {
        showAddresses(true);
        // The old addresses go before the new load, so no row stays tappable while the answer is
        // awaited.
        clearAddresses();
        getloadData();
        return;
    }
    if (segment == 1) {
        // Segment 1 also empties the hidden address list; later segments leave it as it is.
        clearAddresses();
    }
    showAddresses(false);
    // The contact table is reloaded against the new segment's list before GetpersonData, which may
    // answer from kept contacts without a request.
    personTbview->reloadData();
    GetpersonData();
}

void CommonManagementBase::addClick() {
    if (guardsAdd()) {
        guard();
    }
    if (segCtrl->selectedSegmentIndex() == 0) {
        // The place search answers this screen, and its place arrives through savePlace.
        navigationController()->push(makePlaceSearch(), true);
        return;
    }
    auto form = AddPersonViewController::create();
    form->addpersonType = addsRider();
    // The form's delegate is this screen, so its saved contact arrives at
    // reloadUserName_andPhone_andFCType.
    form->delegate = sharedAs<CommonManagementBase>();
    navigationController()->push(form, true);
}

// The addresses.

void CommonManagementBase::clearAddresses() {
    addressArr.clear();
    // The reload follows the clear at once, so numberOfRows reports 0 and no stale row can be
    // tapped.
    tbview->reloadData();
}

void CommonManagementBase::getloadData() {
    // The edition supplies the path and keys; the answer, or its absence, goes to
    // addressesAnswered.
    requests::ServiceCall::get(paths_.addressList, addressListParameters())
        .busy(requests::ServiceCall::Busy::Window)
        .failureAlert(kLoadFailureTitle)
        .latestWins(addressLoad_)
        .send(*this, &CommonManagementBase::addressesAnswered);
}

void CommonManagementBase::addressesAnswered(const requests::ServiceCall::Answer& answer) {
    // An absent answer and one in which addressesIn finds no list take the same path: an alert,
    // with addressArr left as it was.
    auto addresses = answer ? addressesIn(*answer) : std::nullopt;
    if (!addresses) {
        common::SmartUI::showAlertTitle_Message_delegate(kLoadFailureTitle, kUnreadableAnswer);
        return;
    }
    // Only the last answer is shown, whatever came before it.
    addressArr = std::move(*addresses);
    tbview->reloadData();
}

void CommonManagementBase::savePlace(const std::string& placeText, const std::string& latitude,
                                     const std::string& longitude, const std::string& address) {
    // Either coordinate failing stops the save before any request; a latitude of "0", for example,
    // is refused.
    if (!plausibleCoordinate(longitude) || !plausibleCoordinate(latitude)) {
        showNotice(kBadPlaceMessage);
        return;
    }
    auto call = requests::ServiceCall::post(
        "Order/AddOftenuseAddress", addressSaveParameters(placeText, latitude, longitude, address));
    call.busy(requests::ServiceCall::Busy::Window)
        .failureAlert(kSaveFailureTitle)
        .refuseWhileInFlight(save_);
    // Only editions that turn logsAnswers on write the answer to the log.
    if (logsAnswers()) {
        call.logAnswer("ret = ");
    }
    call.send(*this, &CommonManagementBase::addressSaved);
}

void CommonManagementBase::addressSaved(const requests::ServiceCall::Answer& answer) {
    // On a refusal nothing reloads and the form stays open.
    if (!closeFormIfSaved(answer)) {
        return;
    }
    // The list asked anew shows the address as the service keeps it.
    clearAddresses();
    getloadData();
}

bool CommonManagementBase::closeFormIfSaved(const requests::ServiceCall::Answer& answer) {
    auto stack = navigationController();
    // Any code but 1 counts as a refusal.
    if (net::Envelope::code(answer) != kSaved) {
        // The form stays with what was entered, so the person can put it right.
        auto shown = stack ? stack->topViewController() : nullptr;
        common::SmartUI::showMessage_View(net::Envelope::messageOr(answer),
                                          shown ? *shown->view() : *view());
        return false;
    }
    if (stack) {
        // popTo removes the search or form above this screen; without a stack the save still
        // answers true.
        stack->popTo(sharedAs<CommonManagementBase>(), true);
    }
    return true;
}

// The contacts.

void CommonManagementBase::GetpersonData() {
    // When the edition keeps its contacts, no request is made and the table only redraws from
    // them.
    if (contactsKept()) {
        personTbview->reloadData();
        return;
    }
    auto call = requests::ServiceCall::get(paths_.contactList, contactListParameters());
    call.busy(requests::ServiceCall::Busy::Window)
        .failureAlert(kLoadFailureTitle)
        .latestWins(contactLoad_);
    if (logsAnswers()) {
        call.logAnswer("");
    }
    call.send(*this, &CommonManagementBase::contactsAnswered);
}

void CommonManagementBase::contactsAnswered(const requests::ServiceCall::Answer& answer) {
    // Only a JSON array reaches contactsArrived; a missing answer or any other shape shows the
    // alert.
    if (!answer || !answer->is_array()) {
        // The lists stay as they were; the person is told the answer could not be read.
        common::SmartUI::showAlertTitle_Message_delegate(kLoadFailureTitle, kUnreadableAnswer);
        return;
    }
    contactsArrived(*answer);
    personTbview->reloadData();
}

void CommonManagementBase::reloadUserName_andPhone_andFCType(const std::string& name,
                                                             const std::string& phone,
                                                             const std::string& type) {
    // The owner's keys come first, and the three FC_ keys then override any that share their
    // names.
    net::Parameters parameters = contactOwner();
    parameters["FC_TYPE"] = type;
    parameters["FC_USERNAME"] = name;
    parameters["FC_PHONE"] = phone;
    requests::ServiceCall::post(paths_.addContact, parameters)
        .busy(requests::ServiceCall::Busy::Window)
        .failureAlert(kSaveFailureTitle)
        .refuseWhileInFlight(save_)
        .send(*this, [type](CommonManagementBase& screen, const auto& answer) {
            // Only a saved contact of a type the edition names is refetched: the kept contacts are
            // dropped, the emptied table redrawn, then loaded again.
            if (screen.closeFormIfSaved(answer) && screen.reloadsAfterSaving(type)) {
                screen.forgetContacts();
                screen.personTbview->reloadData();
                screen.GetpersonData();
            }
        });
}

// The rows.

int CommonManagementBase::numberOfRows(ui::TableView& table, int /*section*/) {
    // Any table that is not tbview is the contact table.
    if (&table == tbview.get()) {
        return static_cast<int>(addressArr.size());
    }
    return static_cast<int>(shownContactCount());
}

std::shared_ptr<ui::TableViewCell> CommonManagementBase::cellForRow(ui::TableView& table,
                                                                    const ui::IndexPath& path) {
    const auto row = static_cast<std::size_t>(path.row);
    if (&table == tbview.get()) {
        auto cell = table.dequeueReusableCell(kAddressCell);
        // With no line limit a long address wraps inside its 50-high row.
        cell->textLabel()->setNumberOfLines(0);
        cell->textLabel()->setText(
            row < addressArr.size() ? addressArr[row].OUA_BOOKINGADDRESS.value_or("") : "");
        return cell;
    }
    auto cell =
        std::dynamic_pointer_cast<common::PersonViewCell>(table.dequeueReusableCell(kContactCell));
    // A row past the shown list leaves the cell as dequeued.
    if (cell && row < shownContactCount()) {
        auto [name, phone] = shownContact(row);
        cell->titlabel->setText(name);
        cell->rigtitlabel->setText(phone);
    }
    return cell;
}

std::optional<double> CommonManagementBase::heightForRow(ui::TableView& table,
                                                         const ui::IndexPath& /*path*/) {
    return &table == tbview.get() ? kAddressRowHeight : kContactRowHeight;
}

bool CommonManagementBase::canEditRow(ui::TableView& /*table*/, const ui::IndexPath& /*path*/) {
    // Every row of both tables can be swiped for deletion.
    return true;
}

void CommonManagementBase::commitEditingStyle(ui::TableView& table,
                                              ui::TableViewCellEditingStyle /*style*/,
                                              const ui::IndexPath& path) {
    const auto row = static_cast<std::size_t>(path.row);
    const bool address = &table == tbview.get();
    net::Parameters parameters;
    if (address) {
        // A row past the list makes no request.
        if (row >= addressArr.size()) {
            return;
        }
        auto id = addressArr[row].OUA_ID;
        addressArr.erase(addressArr.begin() + static_cast<std::ptrdiff_t>(row));
        // An address with no id is deleted with an empty oua_id.
        parameters["oua_id"] = id ? net::Json(*id) : net::Json("");
    } else {
        // The edition removes the contact from its shown list and answers its id; no id, no
        // request.
        auto id = takeShownContact(row);
        if (!id) {
            return;
        }
        parameters["fc_id"] = *id;
    }
    // The entry leaves its list before the service answers, and the table follows at once, so
    // the next swipe reaches the entry it shows.
    table.reloadData();
    // The captured pointer keeps the table alive until the delete's answer reaches deleted.
    auto shown = std::static_pointer_cast<ui::TableView>(table.shared_from_this());
    requests::ServiceCall::changingGet(address ? paths_.deleteAddress : paths_.deleteContact,
                                       parameters)
        .busy(requests::ServiceCall::Busy::Window)
        .failureAlert(kLoadFailureTitle)
        .send(*this, [shown](CommonManagementBase& screen, const auto& answer) {
            screen.deleted(*shown, answer);
        });
}

void CommonManagementBase::deleted(ui::TableView& table,
                                   const requests::ServiceCall::Answer& answer) {
    // Code 2 shows "删除成功" and any other code "数据不存在"; the entry has left its list either way.
    showNotice(net::Envelope::code(answer) == 2 ? "删除成功" : "数据不存在");
    table.reloadData();
}

}  // namespace places
