#include "booking_enterprise/BusRidViewController.h"

#include <utility>

#include "app/Session.h"
#include "booking_enterprise/OrderUser.h"
#include "common/Common.h"
#include "common/FastCarViewCell.h"
#include "common/ScreenChrome.h"
#include "common/Theme.h"
#include "foundation/Text.h"
#include "models/Mapper.h"
#include "ui/AlertView.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/NavigationController.h"

namespace booking_enterprise {

namespace {
constexpr const char* kCellIdentifier = "Cell";
constexpr double kFieldHeight = 40;
// Only the length is checked: the service has always taken any eleven characters.
constexpr std::size_t kPhoneLength = 11;
constexpr int kRiderType = 1;
constexpr int kApproverType = 2;
}  // namespace

std::shared_ptr<BusRidViewController> BusRidViewController::create() {
    return make<BusRidViewController>();
}

BusRidViewController::BusRidViewController() = default;

void BusRidViewController::viewDidLoad() {
    ui::ViewController::viewDidLoad();
    common::ScreenChrome::styleGreenBar(*this);
    view()->setBackgroundColor(common::Theme::screenBackground());
    setTitle(isMark ? "选择乘车人" : "选择审批人");
    common::ScreenChrome::installPopBackButton(*this);
    common::ScreenChrome::installRightTextButton(*this, "确定", [this] { confirmClick(); });
    double width = view()->bounds().width();
    double top = addHint(width);
    top = addFields(top, width);
    addTable(top + 10, width);
    loadContacts();
}

double BusRidViewController::addHint(double width) {
    auto hint = ui::Label::create(isMark ? "请输入乘车人信息" : "请输入审批人信息",
                                  {10, 0, width - 10, 30});
    hint->setFont(ui::Font::system(15));
    hint->setTextColor(ui::Color::rgb(194, 194, 194));
    view()->addSubview(hint);
    return 30;
}

double BusRidViewController::addFields(double top, double width) {
    inputName = makeField({0, top, width, kFieldHeight}, "  请输入姓名", "icon_chengcheren");
    inputTelphone = makeField({0, top + kFieldHeight + 1, width, kFieldHeight}, "  请输入电话号码",
                              "icon_phone");
    return top + 2 * kFieldHeight + 1;
}

std::shared_ptr<ui::TextField> BusRidViewController::makeField(const ui::Rect& frame,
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

void BusRidViewController::addTable(double top, double width) {
    tbview = ui::TableView::create({0, top, width, view()->bounds().height() - top});
    tbview->setRowHeight(44);
    tbview->registerCell(kCellIdentifier, [](const std::string& identifier) {
        return common::FastCarViewCell::create(identifier);
    });
    tbview->setTableFooterView(ui::View::create());
    tbview->setDataSource(sharedAs<BusRidViewController>());
    tbview->setDelegate(sharedAs<BusRidViewController>());
    view()->addSubview(tbview);
}

void BusRidViewController::loadContacts() {
    common::Common::lgoutGetLoad(app::Edition::Enterprise);
    net::Parameters parameters = net::Parameters::object();
    OrderUser::current().addCustomerId(parameters, "cId");
    common::ServiceCall::get(kContactsPath, std::move(parameters))
        .busy(common::ServiceCall::Busy::OnView)
        .failureAlert("系统错误")
        .send(*this, &BusRidViewController::contactsAnswered);
}

void BusRidViewController::contactsAnswered(const common::ServiceCall::Answer& answer) {
    int wanted = isMark ? kRiderType : kApproverType;
    for (auto& contact : answer ? models::Mapper::list<models::BusRideModel>(*answer)
                                : std::vector<models::BusRideModel>{}) {
        if (contact.FC_TYPE && static_cast<int>(*contact.FC_TYPE) == wanted) {
            dataArr_.push_back(std::move(contact));
        }
    }
    tbview->reloadData();
}

int BusRidViewController::numberOfRows(ui::TableView&, int) {
    return static_cast<int>(dataArr_.size());
}

std::shared_ptr<ui::TableViewCell> BusRidViewController::cellForRow(ui::TableView& table,
                                                                    const ui::IndexPath& path) {
    auto cell = std::static_pointer_cast<common::FastCarViewCell>(
        table.dequeueReusableCell(kCellIdentifier));
    const auto& contact = dataArr_.at(static_cast<std::size_t>(path.row));
    cell->img->setHidden(true);
    cell->namelabel->setText(contact.FC_USERNAME.value_or(""));
    cell->Tellabel->setText(contact.FC_PHONE.value_or(""));
    return cell;
}

void BusRidViewController::didSelectRow(ui::TableView&, const ui::IndexPath& path) {
    const auto& contact = dataArr_.at(static_cast<std::size_t>(path.row));
    inputName->setText(contact.FC_USERNAME.value_or(""));
    inputTelphone->setText(contact.FC_PHONE.value_or(""));
    tbview->setHidden(true);
}

std::optional<std::string> BusRidViewController::firstInputProblem() const {
    if (inputName->text().empty()) {
        return "请输入姓名";
    }
    if (inputTelphone->text().empty()) {
        return "请输入手机号";
    }
    if (foundation::Text::utf16Length(inputTelphone->text()) != kPhoneLength) {
        return "电话号码位数不相符！";
    }
    return std::nullopt;
}

void BusRidViewController::confirmClick() {
    if (auto problem = firstInputProblem()) {
        ui::AlertView::create("提示", *problem, {}, "知道了")->show();
        return;
    }
    common::Common::lgoutGetLoad(app::Edition::Enterprise);
    auto form = delegate.lock();
    if (!form) {
        return;
    }
    form->loadName_andTelphone_andindexRow(inputName->text(), inputTelphone->text(),
                                           isMark ? 0 : 1);
    if (auto navigation = navigationController()) {
        navigation->pop(true);
    }
}

}  // namespace booking_enterprise
