/*
 * A chooser screen shared by two record types, explicitly made for own-fleet data and drivers. On
 * load it styles the bar and adds the table. It then asks the traits' path for the company's
 * records by "bId" and adds the next and back buttons. The answer fills `data_` and marks the
 * first record chosen, and taps move that single mark. "下一步" refuses an off-line or untaken
 * choice; otherwise it runs the session guard and opens the next step, with subclasses supplying
 * `fillCell`, `takeChosen` and `openNext`.
 */
#include "booking_enterprise/FleetChooserController.h"

#include <utility>

#include "app/Session.h"
#include "booking_enterprise/OrderUser.h"
#include "common/Common.h"
#include "common/ScreenChrome.h"
#include "common/Theme.h"
#include "models/DriverModel.h"
#include "models/Mapper.h"
#include "models/OwnDataModel.h"
#include "net/Envelope.h"
#include "ui/AlertView.h"
#include "ui/Application.h"
#include "ui/NavigationController.h"

namespace booking_enterprise {

namespace {
constexpr double kButtonHeight = 50;
// The button sits 110 points above the screen's bottom and is 50 high and full width; on an
// 812-point screen its top is at y 702.
constexpr double kButtonFromBottom = 110;

void runSessionGuard() {
    common::Common::lgoutGetLoad(app::Edition::Enterprise);
}
}  // namespace

template <class Record>
FleetChooserController<Record>::FleetChooserController(Traits traits)
    : traits_(std::move(traits)) {}

template <class Record>
void FleetChooserController<Record>::viewDidLoad() {
    ui::ViewController::viewDidLoad();
    common::ScreenChrome::styleGreenBar(*this);
    setTitle(traits_.title);
    view()->setBackgroundColor(common::Theme::screenBackground());
    addTable();
    // The table is added before the request, so the answer always has a table to reload.
    loadRecords();
    addNextButton();
    addBackButton();
}

template <class Record>
void FleetChooserController<Record>::addTable() {
    auto bounds = view()->bounds();
    tbview_ = ui::TableView::create({0, 0, bounds.width(), bounds.height()});
    tbview_->setBackgroundColor(common::Theme::screenBackground());
    tbview_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
    tbview_->setTableFooterView(ui::View::create());
    tbview_->setRowHeight(OwrViewCell::kRowHeight);
    tbview_->registerCell(kCellIdentifier, [](const std::string& identifier) {
        return OwrViewCell::create(identifier);
    });
    tbview_->setDataSource(sharedAs<FleetChooserController>());
    tbview_->setDelegate(sharedAs<FleetChooserController>());
    view()->addSubview(tbview_);
}

template <class Record>
void FleetChooserController<Record>::addNextButton() {
    auto screen = ui::Application::shared().mainScreenBounds().size;
    nextButton_ = ui::Button::create(ui::ButtonType::Custom, {0, screen.height - kButtonFromBottom,
                                                              screen.width, kButtonHeight});
    nextButton_->setTitle("下一步");
    nextButton_->setTitleColor(ui::Color::white());
    nextButton_->setBackgroundColor(common::Theme::green());
    nextButton_->onTap([this](ui::Button&) { nextClick(); });
    view()->addSubview(nextButton_);
}

template <class Record>
void FleetChooserController<Record>::addBackButton() {
    if (!traits_.guardsGoingBack) {
        common::ScreenChrome::installPopBackButton(*this);
        return;
    }
    // The back action captures a weak pointer so the button does not keep the screen alive.
    common::ScreenChrome::installBackButton(*this, [weak = weak_from_this()] {
        runSessionGuard();
        // Held until the pop is over: the pop may let go of the last other owner.
        auto screen = weak.lock();
        if (auto navigation = screen ? screen->navigationController() : nullptr) {
            navigation->pop(true);
        }
    });
}

// The fleet.

template <class Record>
void FleetChooserController<Record>::loadRecords() {
    net::Parameters parameters = net::Parameters::object();
    parameters["bId"] = OrderUser::current().businessId;
    requests::ServiceCall::get(traits_.path, std::move(parameters))
        .busy(traits_.busy)
        .failureAlert("系统错误")
        .send(*this, &FleetChooserController::recordsAnswered);
}

template <class Record>
void FleetChooserController<Record>::recordsAnswered(const requests::ServiceCall::Answer& answer) {
    const net::Json* records = net::Envelope::find(answer, "aaData");
    // Records are appended to `data_`; a missing "aaData" adds none, and the table still reloads.
    for (auto& record : records ? models::Mapper::list<Record>(*records) : std::vector<Record>{}) {
        data_.push_back(std::move(record));
    }
    if (!data_.empty()) {
        // The first record starts chosen, so going on without a tap takes it. Taps clear every
        // mark before setting one, so at most one record stays chosen.
        data_.front().chooiceType = true;
    }
    tbview_->reloadData();
}

template <class Record>
const Record* FleetChooserController<Record>::oldmodel() const {
    for (const auto& record : data_) {
        if (record.chooiceType) {
            return &record;
        }
    }
    return nullptr;
}

// The rows.

template <class Record>
int FleetChooserController<Record>::numberOfRows(ui::TableView&, int) {
    return static_cast<int>(data_.size());
}

template <class Record>
std::shared_ptr<ui::TableViewCell> FleetChooserController<Record>::cellForRow(
    ui::TableView& table, const ui::IndexPath& path) {
    auto cell = std::static_pointer_cast<OwrViewCell>(table.dequeueReusableCell(kCellIdentifier));
    const auto& record = data_.at(static_cast<std::size_t>(path.row));
    fillCell(*cell, record);
    cell->setChosen(record.chooiceType);
    // Off-line records are shown as such but can still be chosen; going on refuses them.
    cell->setOffLine(record.D_WORKSTATUS == kOffline);
    return cell;
}

template <class Record>
void FleetChooserController<Record>::didSelectRow(ui::TableView& table, const ui::IndexPath& path) {
    auto& tapped = data_.at(static_cast<std::size_t>(path.row));
    // Tapping the row already chosen changes nothing and skips the reload.
    if (tapped.chooiceType) {
        return;
    }
    for (auto& record : data_) {
        record.chooiceType = false;
    }
    tapped.chooiceType = true;
    table.reloadData();
}

// Going on.

template <class Record>
void FleetChooserController<Record>::nextClick() {
    const Record* chosen = oldmodel();
    // An off-line choice ends the step: the ids of an earlier choice must not go on in its place.
    if (chosen && chosen->D_WORKSTATUS == kOffline) {
        refuse(traits_.offlineMessage);
        return;
    }
    // No chosen record and a choice that `takeChosen` refuses both give the empty message.
    if (!chosen || !takeChosen(*chosen)) {
        refuse(traits_.emptyMessage);
        return;
    }
    // The guard runs only after the choice is taken, just before the next step opens.
    runSessionGuard();
    openNext();
}

template <class Record>
void FleetChooserController<Record>::refuse(const std::string& message) {
    ui::AlertView::create("提示", message, {}, "知道了")->show();
}

// The template's bodies live only in this file, so these two record types are the only ones it can
// be used with.
template class FleetChooserController<models::OwnDataModel>;
template class FleetChooserController<models::DriverModel>;

}  // namespace booking_enterprise
