#pragma once

#include <memory>
#include <vector>

#include "common/MenuDestinationController.h"
#include "map/OfflineMap.h"
#include "map/OfflineMapDelegate.h"
#include "map/OfflineTypes.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/SegmentedControl.h"
#include "ui/TableView.h"
#include "ui/TableViewDataSource.h"
#include "ui/TableViewDelegate.h"

namespace places {

class OfflineViewCell;

// "离线地图", opened from the side menu: the map's offline packages. "城市列表" lists the cities
// offered, by province (a tap on a province shows or hides its cities), each with a button that
// starts its download; "下载管理" lists the packages on the device with their per cent, each
// with "删除". The packages are the map's (mapkit::OfflineMap); the screen shows what it reports
// while the screen is shown. Every row and header acts for its own city, whatever was shown in
// it before.
//
//   app::HomeNavigation::openFromMenu(menu, places::OfflineMapViewController::create());
class OfflineMapViewController : public common::MenuDestinationController,
                                 public ui::TableViewDataSource,
                                 public ui::TableViewDelegate,
                                 public mapkit::OfflineMapDelegate {
  public:
    static std::shared_ptr<OfflineMapViewController> create() {
        return make<OfflineMapViewController>();
    }

    std::shared_ptr<mapkit::OfflineMap> offlinemap;
    // The offered entries; a province's type field holds whether it is expanded.
    std::vector<std::shared_ptr<mapkit::OfflineCity>> cityArr;
    // The packages on the device as the download list shows them.
    std::vector<mapkit::OfflineRecord> companyArr;
    std::shared_ptr<ui::SegmentedControl> segCtrl;
    std::shared_ptr<ui::TableView> citylistTbview;
    std::shared_ptr<ui::TableView> companyTbview;

    // Starts the city's download and turns to "下载管理".
    bool start(int cityId);
    // Deletes the city's package and shows both lists anew.
    bool remove(int cityId);
    // Imports the package files put on the device.
    bool scan();
    void getCityArray(const std::vector<mapkit::OfflineCity>& cities);
    void showImportMesg(int count);

    int numberOfSections(ui::TableView& table) override;
    int numberOfRows(ui::TableView& table, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& table,
                                                  const ui::IndexPath& path) override;
    std::optional<double> heightForRow(ui::TableView& table, const ui::IndexPath& path) override;
    std::optional<double> heightForHeader(ui::TableView& table, int section) override;
    std::shared_ptr<ui::View> viewForHeader(ui::TableView& table, int section) override;

    void onOfflineMapState(mapkit::OfflineMap& manager, int type, int state) override;

  protected:
    OfflineMapViewController();

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidLayoutSubviews() override;

  private:
    std::shared_ptr<ui::TableView> makeTable(const char* reuseIdentifier);
    void segmentCtrlClick();
    void fetchPackages();
    void reloadBoth();

    std::shared_ptr<ui::View> cityHeader(const std::shared_ptr<mapkit::OfflineCity>& entry);
    void fillCityRow(OfflineViewCell& cell, const mapkit::OfflineCity& city);
    void fillPackageRow(OfflineViewCell& cell, const mapkit::OfflineRecord& record);
    // "下载中" or "已下载" on the button (or the label in its place) of a city that has a
    // package on the device.
    void showPackageState(ui::Button& button, ui::Label& downloaded, int cityId) const;
    // An action for a row or header that reaches this screen only while it lives.
    std::function<void(ui::Button&)> act(bool (OfflineMapViewController::*operation)(int),
                                         int cityId);
};

}  // namespace places
