#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "common/CallSlot.h"
#include "models/PlaneAddressModel.h"
#include "places/PlaneAddressControllerDelegate.h"
#include "ui/TableView.h"
#include "ui/TableViewDataSource.h"
#include "ui/TableViewDelegate.h"
#include "ui/ViewController.h"

namespace ui {
class SearchBar;
}

namespace places {

// "请选择地址": the airports or railway stations of one city as the service lists them, with a
// search bar that asks again for the names containing its text. A tap on a row hands the
// station back through the delegate and pops the screen, animated.
//
//   auto picker = places::PlaneAddressController::create();
//   picker->delegate = sharedAs<StationViewController>();  // a PlaneAddressControllerDelegate
//   picker->searchType = false;                            // railway stations; true airports
//   picker->ct_ID = chooiceCityID;                         // the city id as text
//   navigationController()->pushViewController(picker, true);
class PlaneAddressController : public ui::ViewController,
                               public ui::TableViewDataSource,
                               public ui::TableViewDelegate {
  public:
    static std::shared_ptr<PlaneAddressController> create();
    ~PlaneAddressController() override;

    std::weak_ptr<PlaneAddressControllerDelegate> delegate;
    // True lists airports, false railway stations.
    bool searchType = false;
    // True when a personal form opens the screen; the request is the same either way.
    bool orderType = false;
    // The service's id of the city whose stations are listed, sent as it is.
    std::optional<std::string> ct_ID;

    int numberOfRows(ui::TableView& table, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& table,
                                                  const ui::IndexPath& path) override;
    void didSelectRow(ui::TableView& table, const ui::IndexPath& path) override;

  protected:
    PlaneAddressController();

    void viewDidLoad() override;

  private:
    class SearchBarEvents;

    void buildSearchBar();
    void buildList();
    void loadStations();
    void stationsAnswered(const std::optional<nlohmann::json>& answer);

    std::shared_ptr<ui::SearchBar> searchar_;
    std::shared_ptr<SearchBarEvents> searchEvents_;
    std::shared_ptr<ui::TableView> searchTableView_;
    std::vector<models::PlaneAddressModel> carArr_;
    common::CallSlot stationRequests_;
};

}  // namespace places
