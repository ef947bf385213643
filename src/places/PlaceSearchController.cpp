/*
 * Runs a map place search on the text of a field and lists the places found below it. Each change
 * of the text and the return key call `search`, which replaces `ask_` with a new `PlaceAsk` and
 * sends it. The answer comes back through `onPlaceSearchResult` to `placesFound`, which refills
 * `dataArr_` and reloads the table. The table reads its rows through `shownList()`, so a subclass
 * can list rows of its own. A tap hands the copied place to the subclass's `handBack`, and the
 * screen pops only when that returns true.
 */
#include "places/PlaceSearchController.h"

#include <algorithm>

#include "common/ScreenChrome.h"
#include "common/Theme.h"
#include "foundation/Log.h"
#include "map/PlaceSearch.h"
#include "ui/FirstResponder.h"
#include "ui/NavigationController.h"
#include "ui/TableViewCell.h"

namespace places {

namespace {
// `buildList` registers the subtitle cell under this identifier and `cellForRow` dequeues it, so
// the two must stay equal.
constexpr const char* kCellIdentifier = "a";
// Used both as the field's inset from the view's edges and as the gap between the field and the
// list.
constexpr double kMargin = 10;
constexpr double kFieldHeight = 50;
// Each search asks only for the first page (`pageIndex` 0) of this many places.
constexpr int kPageCapacity = 15;
}  // namespace

// One search of the field's text. Its answer reaches the screen while the screen is shown and
// this is still the screen's latest search: the screen holds only that one, and the map holds
// its delegate weakly. The screen is held weakly too, so an answer that comes after it has gone
// is dropped.
class PlaceSearchController::PlaceAsk : public mapkit::PlaceSearchDelegate,
                                        public std::enable_shared_from_this<PlaceAsk> {
  public:
    explicit PlaceAsk(std::weak_ptr<PlaceSearchController> screen) : screen_(std::move(screen)) {}

    bool send(const mapkit::CitySearchOption& option) {
        // The delegate is attached before the request is sent, so that an answer cannot come back
        // before anyone listens for it.
        listen(true);
        return search_->searchInCity(option);
    }

    void listen(bool shown) {
        // An empty weak pointer detaches this search, so an answer that comes while the screen is
        // hidden reaches no one.
        search_->setDelegate(shown ? weak_from_this() : std::weak_ptr<PlaceAsk>());
    }

    void onPlaceSearchResult(mapkit::PlaceSearch& /*search*/,
                             const mapkit::PlaceSearchResult& result,
                             mapkit::SearchError error) override {
        auto screen = screen_.lock();
        if (!screen) {
            return;
        }
        // Each map place is copied into the list's model: its name, address, city, latitude and
        // longitude.
        std::vector<models::AdressModel> places;
        places.reserve(result.places.size());
        for (const auto& place : result.places) {
            places.push_back(models::AdressModel::fromMapPlace({place.name, place.address,
                                                                place.city, place.location.latitude,
                                                                place.location.longitude}));
        }
        // The map's error is passed on as an int, and `placesFound` treats 0 as success.
        screen->placesFound(static_cast<int>(error), std::move(places));
    }

  private:
    std::weak_ptr<PlaceSearchController> screen_;
    std::shared_ptr<mapkit::PlaceSearch> search_ = mapkit::PlaceSearch::create();
};

PlaceSearchController::PlaceSearchController(bool backAnimated) : backAnimated_(backAnimated) {}
PlaceSearchController::~PlaceSearchController() = default;

void PlaceSearchController::viewDidLoad() {
    common::ScreenChrome::styleGreenBar(*this);
    setTitle(screenTitle());
    view()->setBackgroundColor(common::Theme::screenBackground());
    common::ScreenChrome::installPopBackButton(*this, backAnimated_);
}

void PlaceSearchController::viewWillAppear(bool /*animated*/) {
    // Reattaches the latest search that `viewWillDisappear` detached, so an answer that is still
    // due shows once the screen is back.
    if (ask_) {
        ask_->listen(true);
    }
    // The field and the list are built on the first appearance only, since `searchField_` stays
    // set from then on.
    if (!searchField_) {
        buildSearchField();
        buildList();
    }
}

void PlaceSearchController::viewWillDisappear(bool /*animated*/) {
    if (ask_) {
        ask_->listen(false);
    }
}

void PlaceSearchController::touchesBegan(const ui::Touch& /*touch*/) {
    ui::FirstResponder::endEditing(*view(), true);
}

void PlaceSearchController::buildSearchField() {
    const double width = view()->bounds().width();
    searchField_ = ui::TextField::create({kMargin, kMargin, width - 2 * kMargin, kFieldHeight});
    searchField_->setCornerRadius(6);
    searchField_->setBorderWidth(0.6);
    searchField_->setBorderColor(common::Theme::green());
    searchField_->setPlaceholder("请输入地址");
    // A 10-point empty left view, always shown, keeps the text away from the rounded border.
    searchField_->setLeftView(ui::View::create({0, 0, 10, 10}));
    searchField_->setLeftViewMode(ui::TextFieldViewMode::Always);
    searchField_->setReturnKeyType(ui::ReturnKeyType::Search);
    searchField_->setDelegate(
        std::weak_ptr<ui::TextFieldDelegate>(sharedAs<PlaceSearchController>()));
    searchField_->addTarget(ui::ControlEvent::EditingChanged,
                            whileAlive([this] { typeAheadSearch(); }));
    view()->addSubview(searchField_);
}

void PlaceSearchController::buildList() {
    tableView_ = ui::TableView::create();
    tableView_->setBackgroundColor(common::Theme::screenBackground());
    tableView_->setTableFooterView(ui::View::create());
    tableView_->registerCell(kCellIdentifier, [](const std::string& identifier) {
        return ui::TableViewCell::create(ui::TableViewCellStyle::Subtitle, identifier);
    });
    tableView_->setDataSource(
        std::weak_ptr<ui::TableViewDataSource>(sharedAs<PlaceSearchController>()));
    tableView_->setDelegate(
        std::weak_ptr<ui::TableViewDelegate>(sharedAs<PlaceSearchController>()));
    view()->addSubview(tableView_);
    // The table is created with no frame, so it is laid out at once, under the field that already
    // exists.
    viewDidLayoutSubviews();
}

// The list runs from below the field to the bottom of the view, whatever the bar takes, so that
// its last row can be reached.
void PlaceSearchController::viewDidLayoutSubviews() {
    if (!tableView_ || !searchField_) {
        return;
    }
    const ui::Rect bounds = view()->bounds();
    // The field sits at y 10 and is 50 high, so the list starts at 60 + 10 = 70; in a view 600
    // high it gets 530. `max` gives 0 rather than a negative height when the view is shorter than
    // that.
    const double top = searchField_->frame().maxY() + kMargin;
    tableView_->setFrame({0, top, bounds.width(), std::max(0.0, bounds.height() - top)});
}

// Searches.

void PlaceSearchController::typeAheadSearch() {
    // No city is given, so a search made while typing covers every city.
    search(std::nullopt);
}

bool PlaceSearchController::textFieldShouldReturn(ui::TextField& /*field*/) {
    // The keyboard is closed before the search for the screen's city goes out.
    ui::FirstResponder::endEditing(*view(), true);
    search(returnKeyCity());
    return true;
}

void PlaceSearchController::search(const std::optional<std::string>& city) {
    mapkit::CitySearchOption option;
    option.pageIndex = 0;
    option.pageCapacity = kPageCapacity;
    option.keyword = searchField_ ? searchField_->text() : "";
    option.city = city;
    // The new search replaces the screen's only hold on the one before it.
    ask_ = std::make_shared<PlaceAsk>(sharedAs<PlaceSearchController>());
    foundation::Log::write(ask_->send(option) ? "城市内检索发送成功" : "城市内检索发送失败");
    // An emptied field empties the answer at once, so the list falls back to `shownList()` without
    // waiting for the map.
    if (option.keyword.empty()) {
        clearPlaces();
    }
}

// Each answer replaces what the list shows; after an error it is empty.
void PlaceSearchController::placesFound(int error, std::vector<models::AdressModel> places) {
    // Set on errors as well, so `listsAnswer()` reports that an answer, found or failed, is being
    // shown.
    listsAnswer_ = true;
    dataArr_.clear();
    if (error == 0) {
        dataArr_ = std::move(places);
    } else {
        // Error 2 is logged with its own message; every other error is logged with one shared
        // message.
        foundation::Log::write(error == 2 ? "起始点有歧义" : "各种情况的判断");
    }
    reloadList();
}

void PlaceSearchController::clearPlaces() {
    listsAnswer_ = false;
    dataArr_.clear();
    reloadList();
}

void PlaceSearchController::reloadList() {
    if (tableView_) {
        tableView_->reloadData();
    }
}

// The list.

int PlaceSearchController::numberOfRows(ui::TableView& /*table*/, int /*section*/) {
    // The count must come from `shownList()`, the same list that `cellForRow` and `didSelectRow`
    // index.
    return static_cast<int>(shownList().size());
}

std::shared_ptr<ui::TableViewCell> PlaceSearchController::cellForRow(ui::TableView& table,
                                                                     const ui::IndexPath& path) {
    auto cell = table.dequeueReusableCell(kCellIdentifier);
    // `at` throws if the row lies outside `shownList()`, which can happen only if the list changed
    // without a reload.
    fillCell(*cell, shownList().at(static_cast<std::size_t>(path.row)));
    return cell;
}

void PlaceSearchController::fillCell(ui::TableViewCell& cell,
                                     const models::AdressModel& place) const {
    cell.textLabel()->setText(place.name.value_or(""));
    cell.textLabel()->setFont(ui::Font::system(15));
    cell.textLabel()->setNumberOfLines(1);
    cell.detailTextLabel()->setText(place.address.value_or(""));
    cell.detailTextLabel()->setFont(ui::Font::system(13));
}

void PlaceSearchController::didSelectRow(ui::TableView& /*table*/, const ui::IndexPath& path) {
    const auto& list = shownList();
    // A row outside the shown list, including a negative one, is ignored.
    if (path.row < 0 || static_cast<std::size_t>(path.row) >= list.size()) {
        return;
    }
    // A copy: the receiver may start anything, this screen's lists must not move under it.
    const models::AdressModel place = list[static_cast<std::size_t>(path.row)];
    // When `handBack` returns false, the screen stays where it is.
    if (!handBack(place)) {
        return;
    }
    if (auto navigation = navigationController()) {
        navigation->pop(true);
    }
}

}  // namespace places
