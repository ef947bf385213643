/*
 * Lists the airports or railway stations of one city as the service returns them. `loadStations`
 * runs at load and on every search; first it resolves the city id from `ct_ID`, then from the
 * `CityIds` cache, then from the service. The id look-up and the list request share
 * `stationRequests_`, so only the latest of them delivers its answer. Answers pass through
 * `cityIdAnswered` and `stationsAnswered` into `showStations`, which replaces `carArr_` and
 * reloads the table. A tap passes the chosen station to `delegate` as text and pops the screen.
 */
#include "places/PlaneAddressController.h"

#include <algorithm>

#include "common/ScreenChrome.h"
#include "common/Theme.h"
#include "foundation/Log.h"
#include "models/Mapper.h"
#include "net/Describe.h"
#include "net/Envelope.h"
#include "places/CityIds.h"
#include "requests/Alert.h"
#include "requests/ServiceCall.h"
#include "ui/NavigationController.h"
#include "ui/TableViewCell.h"

namespace places {

namespace {
constexpr const char* kCellIdentifier = "cell";
constexpr double kBarHeight = 50;
// The list starts 2 points below the bar, at 50 + 2 = 52.
constexpr double kListGap = 2;
// What an absent city id reads as in the debug log.
constexpr const char* kAbsentText = "(null)";
constexpr const char* kFailureTitle = "系统错误";
constexpr const char* kCityIdPath = "Order/GetIdByCityName";
// The "Code" of an answer the service gave as asked.
constexpr int kAnswered = 1;
}  // namespace

PlaneAddressController::PlaneAddressController() = default;

std::shared_ptr<PlaneAddressController> PlaneAddressController::create() {
    return make<PlaneAddressController>();
}

void PlaneAddressController::viewDidLoad() {
    view()->setBackgroundColor(common::Theme::screenBackground());
    setTitle("请选择地址");
    common::ScreenChrome::installPopBackButton(*this);
    // The bar is built before the list because `buildList` lays the list out from `searchar_`'s
    // frame, and `viewDidLayoutSubviews` dereferences `searchar_` without a check.
    buildSearchBar();
    buildList();
    if (orderType) {
        foundation::Log::write(std::string("城市ID ＝ ") + ct_ID.value_or(kAbsentText));
    }
    loadStations();
}

void PlaneAddressController::buildSearchBar() {
    searchar_ = ui::SearchBar::create();
    searchar_->setPlaceholder("请输入搜索信息");
    searchar_->setCornerRadius(6);
    // The bar spans the full width at the top of the view and is 50 high.
    searchar_->setFrame({0, 0, view()->bounds().width(), kBarHeight});
    auto& cancel = searchar_->cancelButton();
    cancel.setTitle("取消");
    cancel.setTitleColor(ui::Color::white());
    cancel.titleLabel().setFont(ui::Font::system(17));
    searchar_->setDelegate(
        std::weak_ptr<ui::SearchBarDelegate>(sharedAs<PlaneAddressController>()));
    view()->addSubview(searchar_);
}

void PlaneAddressController::buildList() {
    searchTableView_ = ui::TableView::create();
    searchTableView_->setTableFooterView(ui::View::create());
    searchTableView_->registerCell(kCellIdentifier, [](const std::string& identifier) {
        return ui::TableViewCell::create(ui::TableViewCellStyle::Subtitle, identifier);
    });
    searchTableView_->setDataSource(
        std::weak_ptr<ui::TableViewDataSource>(sharedAs<PlaneAddressController>()));
    searchTableView_->setDelegate(
        std::weak_ptr<ui::TableViewDelegate>(sharedAs<PlaneAddressController>()));
    view()->addSubview(searchTableView_);
    viewDidLayoutSubviews();
}

// The list runs from just below the search bar to the bottom of the view.
void PlaneAddressController::viewDidLayoutSubviews() {
    if (!searchTableView_) {
        return;
    }
    const ui::Rect bounds = view()->bounds();
    const double top = searchar_->frame().maxY() + kListGap;
    searchTableView_->setFrame({0, top, bounds.width(), std::max(0.0, bounds.height() - top)});
}

// The search bar.

void PlaneAddressController::searchBarTextDidBeginEditing(ui::SearchBar& bar) {
    bar.setShowsCancelButton(true, true);
}

// Cancel hides only itself: the text and the list stay.
void PlaneAddressController::searchBarCancelButtonClicked(ui::SearchBar& bar) {
    bar.setShowsCancelButton(false, true);
}

void PlaneAddressController::searchBarSearchButtonClicked(ui::SearchBar& bar) {
    // Asks again with the bar's current text, since `askStations` sends `searchar_->text()` as
    // `name`.
    loadStations();
    bar.resignFirstResponder();
}

// The stations.

void PlaneAddressController::loadStations() {
    // The list is emptied for the request and shown so at once: no row may stay on screen that
    // the list no longer holds, whatever the answer.
    showStations({});
    if (!knowsCity()) {
        // An unset or empty id is taken from the ids that earlier look-ups stored for `cityName`.
        ct_ID = CityIds::find(cityName);
    }
    if (knowsCity()) {
        askStations();
    } else if (!cityName.empty()) {
        askCityId();
    }
    // With neither an id nor a name there is nothing to ask with: the list stays empty.
}

void PlaneAddressController::askStations() {
    net::Parameters parameters;
    parameters["ctId"] = *ct_ID;
    // The service is sent 1 for airports and 2 for railway stations.
    parameters["machineStationType"] = searchType ? 1 : 2;
    parameters["name"] = searchar_->text();
    // `latestWins` on the shared slot lets a newer search supersede this request; the window's
    // busy indicator stays up while it runs.
    requests::ServiceCall::get("Order/GetTransferStation", std::move(parameters))
        .busy(requests::ServiceCall::Busy::Window)
        .latestWins(stationRequests_)
        .send(*this, &PlaneAddressController::stationsAnswered,
              &PlaneAddressController::stationsFailed);
}

void PlaneAddressController::askCityId() {
    // Uses the same slot as the list request, so a search made during the look-up supersedes it.
    requests::ServiceCall::get(kCityIdPath, {{"name", cityName}})
        .busy(requests::ServiceCall::Busy::Window)
        .latestWins(stationRequests_)
        .send(*this, &PlaneAddressController::cityIdAnswered,
              &PlaneAddressController::stationsFailed);
}

// A city the service does not serve answers the id 0: its list stays empty, as a city without
// stations would have it.
void PlaneAddressController::cityIdAnswered(const std::optional<nlohmann::json>& answer) {
    const net::Json* id = net::Envelope::find(answer, "CityId");
    // An id of 0 with Code 1 means the city is not served, and the list stays empty without an
    // alert. Any other Code counts as a refusal and shows the service's message.
    if (net::Envelope::intValue(id) == 0) {
        if (net::Envelope::code(answer) != kAnswered) {
            requests::showAlert(kFailureTitle, net::Envelope::messageOr(answer));
        }
        return;
    }
    // The id is stored as text and cached under `cityName`, so the next load of this name skips
    // the look-up.
    ct_ID = net::Envelope::text(id);
    CityIds::remember(cityName, *ct_ID);
    askStations();
}

void PlaneAddressController::stationsAnswered(const std::optional<nlohmann::json>& answer) {
    foundation::Log::write((searchType ? "机场抵达地点 ＝ " : "汽车抵达地点 ＝ ") +
                           net::describe(answer));
    // A missing answer is treated like a refusal, and the alert shows the message the envelope
    // gives, if any.
    if (!answer || !answer->is_array()) {
        // A refusal comes as the service's envelope in place of the list.
        requests::showAlert(kFailureTitle, net::Envelope::messageOr(answer));
        return;
    }
    showStations(models::Mapper::list<models::PlaneAddressModel>(*answer));
}

void PlaneAddressController::stationsFailed(const http::Error& error) {
    foundation::Log::write("错误信息 ＝ " + error.description());
    // An empty description passes no message to the alert.
    requests::showAlert(kFailureTitle, error.description().empty()
                                           ? std::nullopt
                                           : std::optional(error.description()));
}

void PlaneAddressController::showStations(std::vector<models::PlaneAddressModel> stations) {
    carArr_ = std::move(stations);
    // The rows are replaced before the reload, so the table never counts rows that `carArr_` no
    // longer holds.
    searchTableView_->reloadData();
}

int PlaneAddressController::numberOfRows(ui::TableView& /*table*/, int /*section*/) {
    return static_cast<int>(carArr_.size());
}

std::shared_ptr<ui::TableViewCell> PlaneAddressController::cellForRow(ui::TableView& table,
                                                                      const ui::IndexPath& path) {
    auto cell = table.dequeueReusableCell(kCellIdentifier);
    const auto& station = carArr_.at(static_cast<std::size_t>(path.row));
    cell->textLabel()->setText(station.TS_MACHINESTATIONNAME.value_or(""));
    // The subtitle line is kept empty for every station.
    cell->detailTextLabel()->setText("");
    return cell;
}

void PlaneAddressController::didSelectRow(ui::TableView& table, const ui::IndexPath& path) {
    // The row is deselected before any check, so a tap that is ignored leaves no highlight behind.
    table.deselectRow(path, true);
    if (path.row < 0 || static_cast<std::size_t>(path.row) >= carArr_.size()) {
        return;
    }
    auto receiver = delegate.lock();
    // Without a receiver the tap does nothing, and the screen does not pop.
    if (!receiver) {
        return;
    }
    // A copy is passed on, and any field the service left out goes to the receiver as "".
    const models::PlaneAddressModel station = carArr_[static_cast<std::size_t>(path.row)];
    receiver->reloadplaneAddress_AndStationLAT_AndStationLONG_AndTS_ID_city(
        station.TS_MACHINESTATIONNAME.value_or(""), station.TS_STATIONLAT.value_or(""),
        station.TS_STATIONLONG.value_or(""), station.TS_ID.value_or(""),
        station.CT_NAME.value_or(""));
    if (auto navigation = navigationController()) {
        navigation->pop(true);
    }
}

}  // namespace places
