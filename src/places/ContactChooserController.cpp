/*
 * Builds the chooser top-down: viewDidLoad places the hint, the two fields and the table, each
 * step giving the y where the next begins, then loads the contacts. The subclass supplies the
 * texts, path, keys, filter, session guard and hand-back. Answered contacts pass through lists()
 * into dataArr_, which backs every row. A tapped row copies its name and phone into the fields;
 * "确定" runs firstInputProblem, then the guard, then handBack, and pops only if handBack accepts.
 */
#include "places/ContactChooserController.h"

#include <utility>

#include "common/FastCarViewCell.h"
#include "common/PhoneField.h"
#include "common/ScreenChrome.h"
#include "common/Theme.h"
#include "foundation/Text.h"
#include "models/Mapper.h"
#include "ui/AlertView.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/NavigationController.h"

namespace places {

namespace {
constexpr const char* kCellIdentifier = "Cell";
constexpr double kFieldHeight = 40;
constexpr std::size_t kPhoneLength = 11;
}  // namespace

void ContactChooserController::viewDidLoad() {
    ui::ViewController::viewDidLoad();
    auto shown = texts();
    common::ScreenChrome::styleGreenBar(*this);
    view()->setBackgroundColor(common::Theme::screenBackground());
    setTitle(shown.title);
    common::ScreenChrome::installPopBackButton(*this);
    common::ScreenChrome::installRightTextButton(*this, "确定", [this] { confirmClick(); });
    double width = view()->bounds().width();
    // Traced: the hint takes 0–30, the name field 30–70, the phone field 71–111, and the table
    // starts at 121.
    double top = addHint(shown.hint, width);
    top = addFields(shown.namePlaceholder, top, width);
    addTable(top + 10, width);
    loadContacts();
}

// The default lists every contact of the answer.
bool ContactChooserController::lists(const models::BusRideModel&) const {
    return true;
}

// The default guard does nothing; editions that guard the session override it.
void ContactChooserController::guardSession() {}

double ContactChooserController::addHint(const std::string& text, double width) {
    auto hint = ui::Label::create(text, {10, 0, width - 10, 30});
    hint->setFont(ui::Font::system(15));
    hint->setTextColor(ui::Color::rgb(194, 194, 194));
    view()->addSubview(hint);
    // The hint's height, returned whatever the width, is where the fields start.
    return 30;
}

double ContactChooserController::addFields(const std::string& namePlaceholder, double top,
                                           double width) {
    inputName = makeField({0, top, width, kFieldHeight}, namePlaceholder, "icon_chengcheren");
    inputTelphone = makeField({0, top + kFieldHeight + 1, width, kFieldHeight}, "  请输入电话号码",
                              "icon_phone");
    // The phone field's helper is held as a member so it lives as long as the screen.
    phoneGate_ = common::PhoneField::attach(*inputTelphone);
    return top + 2 * kFieldHeight + 1;
}

std::shared_ptr<ui::TextField> ContactChooserController::makeField(const ui::Rect& frame,
                                                                   const std::string& placeholder,
                                                                   const std::string& icon) {
    auto field = ui::TextField::create(frame);
    field->setBackgroundColor(ui::Color::white());
    field->setPlaceholder(placeholder);
    field->setLeftView(ui::ImageView::create(ui::Image::named(icon)));
    field->setLeftViewMode(ui::TextFieldViewMode::Always);
    view()->addSubview(field);
    return field;
}

void ContactChooserController::addTable(double top, double width) {
    // The table runs from its top to the bottom of the view: on a view 600 high it is 479 high.
    tbview = ui::TableView::create({0, top, width, view()->bounds().height() - top});
    tbview->setRowHeight(44);
    tbview->registerCell(kCellIdentifier, [](const std::string& identifier) {
        return common::FastCarViewCell::create(identifier);
    });
    tbview->setTableFooterView(ui::View::create());
    tbview->setDataSource(sharedAs<ContactChooserController>());
    tbview->setDelegate(sharedAs<ContactChooserController>());
    view()->addSubview(tbview);
}

void ContactChooserController::loadContacts() {
    guardSession();
    requests::ServiceCall::get(contactsPath(), contactParameters())
        .busy(requests::ServiceCall::Busy::OnView)
        .failureAlert("系统错误")
        .send(*this, &ContactChooserController::contactsAnswered);
}

void ContactChooserController::contactsAnswered(const requests::ServiceCall::Answer& answer) {
    for (auto& contact : answer ? models::Mapper::list<models::BusRideModel>(*answer)
                                : std::vector<models::BusRideModel>{}) {
        if (lists(contact)) {
            // Listed contacts are appended to dataArr_ in the answer's order.
            dataArr_.push_back(std::move(contact));
        }
    }
    tbview->reloadData();
}

int ContactChooserController::numberOfRows(ui::TableView&, int) {
    return static_cast<int>(dataArr_.size());
}

std::shared_ptr<ui::TableViewCell> ContactChooserController::cellForRow(ui::TableView& table,
                                                                        const ui::IndexPath& path) {
    // The static cast relies on kCellIdentifier being registered with FastCarViewCell in addTable.
    auto cell = std::static_pointer_cast<common::FastCarViewCell>(
        table.dequeueReusableCell(kCellIdentifier));
    const auto& contact = dataArr_.at(static_cast<std::size_t>(path.row));
    // Contact rows show no image.
    cell->img->setHidden(true);
    cell->namelabel->setText(contact.FC_USERNAME.value_or(""));
    cell->Tellabel->setText(contact.FC_PHONE.value_or(""));
    return cell;
}

void ContactChooserController::didSelectRow(ui::TableView&, const ui::IndexPath& path) {
    const auto& contact = dataArr_.at(static_cast<std::size_t>(path.row));
    inputName->setText(contact.FC_USERNAME.value_or(""));
    inputTelphone->setText(contact.FC_PHONE.value_or(""));
    tbview->setHidden(true);
}

std::optional<std::string> ContactChooserController::firstInputProblem() const {
    // The checks run in order and only the first problem is reported.
    if (inputName->text().empty()) {
        return "请输入姓名";
    }
    if (inputTelphone->text().empty()) {
        return "请输入手机号";
    }
    // A contact of the list may bring a number the pad could not have typed.
    if (foundation::Text::utf16Length(inputTelphone->text()) != kPhoneLength ||
        !common::PhoneField::isDigitsOnly(inputTelphone->text())) {
        return "电话号码位数不相符！";
    }
    return std::nullopt;
}

void ContactChooserController::confirmClick() {
    if (auto problem = firstInputProblem()) {
        ui::AlertView::create("提示", *problem, {}, "知道了")->show();
        return;
    }
    // The guard runs only once the fields pass, right before they are handed back.
    guardSession();
    if (!handBack(inputName->text(), inputTelphone->text())) {
        return;
    }
    // The chooser leaves only when handBack accepted and a navigation stack exists.
    if (auto navigation = navigationController()) {
        navigation->pop(true);
    }
}

}  // namespace places
