/*
 * Drives the offline-map screen. viewDidLoad builds the segmented control, creates the OfflineMap,
 * copies its offered cities into cityArr and makes the two tables, leaving the download table
 * hidden. Both tables share this object as data source and delegate and are told apart by
 * comparing with citylistTbview. Each offered entry's cityType holds whether it is expanded. The
 * download list shows companyArr, refreshed from localRecords when its page is chosen, after a
 * delete and on a Changed report. Row and header buttons run start or remove through act, which
 * holds the screen only weakly.
 */
#include "places/OfflineMapViewController.h"

#include <algorithm>
#include <cstdio>

#include "common/Theme.h"
#include "common/UISegmentedControlCustem.h"
#include "foundation/Log.h"
#include "places/OfflineViewCell.h"
#include "places/ShengView.h"
#include "places/ShiView.h"
#include "ui/AlertView.h"
#include "ui/Application.h"

namespace places {

namespace {
constexpr const char* kCityCell = "offlineCityCell";
constexpr const char* kPackageCell = "offlineCompanyCell";
constexpr double kControlTop = 10;
constexpr double kControlHeight = 30;
constexpr double kRowHeight = 55;
// A package whose ratio equals 100 counts as downloaded; any other ratio counts as still
// downloading.
constexpr int kComplete = 100;

// The pattern must take a string and then an int, as both patterns in fillPackageRow do; a result
// longer than 255 bytes is cut off by snprintf.
std::string format(const char* pattern, const std::string& name, int ratio) {
    char text[256];
    std::snprintf(text, sizeof text, pattern, name.c_str(), ratio);
    return text;
}
}  // namespace

OfflineMapViewController::OfflineMapViewController()
    : MenuDestinationController("离线地图", true) {}

void OfflineMapViewController::viewDidLoad() {
    MenuDestinationController::viewDidLoad();
    cityArr.clear();
    companyArr.clear();
    const double width = ui::Application::shared().mainScreenBounds().width();
    // The control is inset 40 from each side of the screen, at y 10 and 30 high; the tables start
    // 10 below it.
    segCtrl = common::UISegmentedControlCustem::customWithItems_frame(
        {"城市列表", "下载管理"}, {40, kControlTop, width - 80, kControlHeight});
    segCtrl->setSelectedSegmentIndex(0);
    segCtrl->addTarget(ui::ControlEvent::ValueChanged, whileAlive([this] { segmentCtrlClick(); }));
    view()->addSubview(segCtrl);

    // viewWillDisappear clears the map's delegate and viewWillAppear sets it again, so reports
    // reach only a shown screen.
    offlinemap = mapkit::OfflineMap::create(sharedAs<OfflineMapViewController>());
    getCityArray(offlinemap->offeredCities());

    // The tables are made after cityArr is filled; the download table starts hidden to match
    // segment 0.
    citylistTbview = makeTable(kCityCell);
    companyTbview = makeTable(kPackageCell);
    companyTbview->setHidden(true);
}

std::shared_ptr<ui::TableView> OfflineMapViewController::makeTable(const char* reuseIdentifier) {
    auto table = ui::TableView::create();
    table->setRowHeight(kRowHeight);
    // Every identifier gets an OfflineViewCell, which the static_pointer_cast in cellForRow relies
    // on.
    table->registerCell(reuseIdentifier, [](const std::string& identifier) {
        return OfflineViewCell::create(identifier);
    });
    table->setDataSource(sharedAs<OfflineMapViewController>());
    table->setDelegate(sharedAs<OfflineMapViewController>());
    view()->addSubview(table);
    return table;
}

// The lists end at the bottom of the view, so the last city of a long list can be reached.
void OfflineMapViewController::viewDidLayoutSubviews() {
    const ui::Rect bounds = view()->bounds();
    const double top = kControlTop + kControlHeight + 10;
    // For a view 600 high, top is 50 and the lists are 550 high; a view shorter than 50 gives them
    // height 0 instead of a negative one.
    const ui::Rect frame{0, top, bounds.width(), std::max(0.0, bounds.height() - top)};
    citylistTbview->setFrame(frame);
    companyTbview->setFrame(frame);
}

// Reports reach the screen only while it is shown.
void OfflineMapViewController::viewWillAppear(bool animated) {
    MenuDestinationController::viewWillAppear(animated);
    offlinemap->setDelegate(sharedAs<OfflineMapViewController>());
}

void OfflineMapViewController::viewWillDisappear(bool /*animated*/) {
    offlinemap->setDelegate({});
}

void OfflineMapViewController::getCityArray(const std::vector<mapkit::OfflineCity>& cities) {
    cityArr.clear();
    for (const auto& city : cities) {
        // Each entry is a shared copy, so the province header built from it refers to the same
        // object as cityArr; cityType 0 makes every province start collapsed.
        auto entry = std::make_shared<mapkit::OfflineCity>(city);
        entry->cityType = 0;  // collapsed
        cityArr.push_back(std::move(entry));
    }
}

// The pages.

void OfflineMapViewController::segmentCtrlClick() {
    // Index 0 is the city page. Turning to it only reloads; turning to the download page first
    // refetches localRecords, so the list matches the device.
    const bool cities = segCtrl->selectedSegmentIndex() == 0;
    citylistTbview->setHidden(!cities);
    companyTbview->setHidden(cities);
    if (cities) {
        citylistTbview->reloadData();
        return;
    }
    fetchPackages();
    companyTbview->reloadData();
}

void OfflineMapViewController::fetchPackages() {
    companyArr = offlinemap->localRecords();
}

void OfflineMapViewController::reloadBoth() {
    citylistTbview->reloadData();
    companyTbview->reloadData();
}

// The packages.

bool OfflineMapViewController::start(int cityId) {
    // Returns true whatever the map does. It changes pages directly and does not refetch
    // companyArr; the download list refreshes when a Changed report arrives.
    offlinemap->start(cityId);
    citylistTbview->setHidden(true);
    segCtrl->setSelectedSegmentIndex(1);
    companyTbview->setHidden(false);
    return true;
}

bool OfflineMapViewController::remove(int cityId) {
    // The packages are refetched and both lists reloaded whatever remove reports; its result is
    // only logged as 1 or 0.
    const bool removed = offlinemap->remove(cityId);
    fetchPackages();
    foundation::Log::write("--->" + std::to_string(removed ? 1 : 0));
    reloadBoth();
    return true;
}

bool OfflineMapViewController::scan() {
    // Returns false at once; the outcome arrives later through onOfflineMapState as
    // NothingToImport or Imported.
    offlinemap->scan(false);
    return false;
}

void OfflineMapViewController::onOfflineMapState(mapkit::OfflineMap& /*manager*/, int type,
                                                 int state) {
    // Changed refreshes both lists; NothingToImport shows a count of 0, and only when state is 0;
    // Imported shows state as the count; any other report type is ignored.
    if (type == mapkit::OfflineReport::Changed) {
        fetchPackages();
        reloadBoth();
    } else if (type == mapkit::OfflineReport::NothingToImport && state == 0) {
        showImportMesg(0);
    } else if (type == mapkit::OfflineReport::Imported) {
        showImportMesg(state);
    }
}

void OfflineMapViewController::showImportMesg(int count) {
    ui::AlertView::create("导入离线地图", "成功导入离线地图包个数:" + std::to_string(count), {}, {},
                          {"确定"})
        ->show();
}

std::function<void(ui::Button&)> OfflineMapViewController::act(
    bool (OfflineMapViewController::*operation)(int), int cityId) {
    // The action keeps only a weak pointer, so a cell or header holding it never keeps the screen
    // alive; a tap after the screen is gone does nothing, and the operation's result is discarded.
    std::weak_ptr<OfflineMapViewController> weak = sharedAs<OfflineMapViewController>();
    return [weak, operation, cityId](ui::Button& /*button*/) {
        if (auto self = weak.lock()) {
            ((*self).*operation)(cityId);
        }
    };
}

// The lists.

int OfflineMapViewController::numberOfSections(ui::TableView& table) {
    // The city table has one section per offered entry; the download table has a single section.
    return &table == citylistTbview.get() ? static_cast<int>(cityArr.size()) : 1;
}

int OfflineMapViewController::numberOfRows(ui::TableView& table, int section) {
    if (&table != citylistTbview.get()) {
        return static_cast<int>(companyArr.size());
    }
    const auto& entry = *cityArr.at(static_cast<std::size_t>(section));
    // A collapsed entry, cityType 0, shows no rows; an expanded one shows its children, so an
    // entry without children shows none either way.
    return entry.cityType != 0 ? static_cast<int>(entry.children.size()) : 0;
}

std::optional<double> OfflineMapViewController::heightForRow(ui::TableView& /*table*/,
                                                             const ui::IndexPath& /*path*/) {
    return kRowHeight;
}

std::optional<double> OfflineMapViewController::heightForHeader(ui::TableView& table,
                                                                int /*section*/) {
    return &table == citylistTbview.get() ? OfflineHeaderView::kHeight : 0.001;
}

std::shared_ptr<ui::View> OfflineMapViewController::viewForHeader(ui::TableView& table,
                                                                  int section) {
    if (&table != citylistTbview.get()) {
        return nullptr;
    }
    return cityHeader(cityArr.at(static_cast<std::size_t>(section)));
}

std::shared_ptr<ui::View> OfflineMapViewController::cityHeader(
    const std::shared_ptr<mapkit::OfflineCity>& entry) {
    const ui::Rect frame{0, 0, view()->bounds().width(), OfflineHeaderView::kHeight};
    // An entry with children is a province and gets a ShengView whose tap reloads the city list;
    // any other entry is a single package and gets a ShiView with its own download button.
    if (!entry->children.empty()) {
        auto header = ShengView::create(frame);
        header->updateShengViewWithRecord(entry);
        header->isKaiqiBlock = whileAlive([this] { citylistTbview->reloadData(); });
        return header;
    }
    auto header = ShiView::create(frame);
    header->lblName->setText(entry->cityName);
    header->downButn->setTitle("下载");
    header->downButn->setTitleColor(common::Theme::green());
    header->lblDownLoad->setHidden(true);
    // The "已下载" label stays hidden unless showPackageState finds the city's package complete.
    showPackageState(*header->downButn, *header->lblDownLoad, entry->cityId);
    header->downblock = act(&OfflineMapViewController::start, entry->cityId);
    return header;
}

std::shared_ptr<ui::TableViewCell> OfflineMapViewController::cellForRow(ui::TableView& table,
                                                                        const ui::IndexPath& path) {
    const bool cities = &table == citylistTbview.get();
    // Both tables register only OfflineViewCell, so the cast holds; on the city table the section
    // picks the entry and the row picks one of its children.
    auto cell = std::static_pointer_cast<OfflineViewCell>(
        table.dequeueReusableCell(cities ? kCityCell : kPackageCell));
    const auto row = static_cast<std::size_t>(path.row);
    if (cities) {
        fillCityRow(*cell, cityArr.at(static_cast<std::size_t>(path.section))->children.at(row));
    } else {
        fillPackageRow(*cell, companyArr.at(row));
    }
    return cell;
}

void OfflineMapViewController::fillCityRow(OfflineViewCell& cell, const mapkit::OfflineCity& city) {
    cell.cityName->setText(city.cityName);
    cell.boxSix->setText(OfflineViewCell::sizeText(city.size));
    OfflineViewCell::outline(*cell.downButn, common::Theme::green());
    cell.downButn->setTitle("下载");
    cell.downButn->setTitleColor(common::Theme::green());
    cell.downButn->setHidden(false);
    cell.lblAreadDownLoad->setHidden(true);
    cell.lblAreadDownLoad->setTextColor(common::Theme::detailText());
    showPackageState(*cell.downButn, *cell.lblAreadDownLoad, city.cityId);
    cell.downblock = act(&OfflineMapViewController::start, city.cityId);
}

// Every row carries its own city's size, title and delete action, also a row whose package has a
// newer version, so a reused row never acts on the city it showed before.
void OfflineMapViewController::fillPackageRow(OfflineViewCell& cell,
                                              const mapkit::OfflineRecord& record) {
    cell.lblAreadDownLoad->setHidden(true);
    // For cityName "A" at ratio 40, an updatable package reads "A---40(可更新)" and any other reads
    // "A～40％".
    cell.cityName->setText(record.update ? format("%s---%d(可更新)", record.cityName, record.ratio)
                                         : format("%s～%d％", record.cityName, record.ratio));
    cell.boxSix->setText(OfflineViewCell::sizeText(record.size));
    cell.downButn->setTitle("删除");
    cell.downButn->setTitleColor(common::Theme::linkBlue());
    cell.downButn->setHidden(false);
    OfflineViewCell::outline(*cell.downButn, common::Theme::linkBlue());
    cell.downblock = act(&OfflineMapViewController::remove, record.cityId);
}

// The state is read from the map at each fill; the download list keeps its own records until
// it is shown anew, so its rows always match what it holds.
void OfflineMapViewController::showPackageState(ui::Button& button, ui::Label& downloaded,
                                                int cityId) const {
    // Every record is scanned, so if several share the city id the last one decides; without a
    // match the button keeps what the caller set, "下载".
    for (const auto& record : offlinemap->localRecords()) {
        if (record.cityId != cityId) {
            continue;
        }
        if (record.ratio == kComplete) {
            button.setHidden(true);
            downloaded.setHidden(false);
            button.setTitle("已下载");
        } else {
            button.setTitle("下载中");
        }
    }
}

}  // namespace places
