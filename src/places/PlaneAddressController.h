#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "http/Error.h"
#include "models/PlaneAddressModel.h"
#include "places/PlaneAddressControllerDelegate.h"
#include "requests/CallSlot.h"
#include "ui/SearchBar.h"
#include "ui/SearchBarDelegate.h"
#include "ui/TableView.h"
#include "ui/TableViewDataSource.h"
#include "ui/TableViewDelegate.h"
#include "ui/ViewController.h"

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
                               public ui::SearchBarDelegate,
                               public ui::TableViewDataSource,
                               public ui::TableViewDelegate {
  public:
    static std::shared_ptr<PlaneAddressController> create();

    std::weak_ptr<PlaneAddressControllerDelegate> delegate;
    // True lists airports, false railway stations.
    bool searchType = false;
    // True when a personal form opens the screen; the request is the same either way.
    bool orderType = false;
    // The service's id of the city whose stations are listed, sent as it is.
    std::optional<std::string> ct_ID;

    void searchBarTextDidBeginEditing(ui::SearchBar& bar) override;
    void searchBarCancelButtonClicked(ui::SearchBar& bar) override;
    void searchBarSearchButtonClicked(ui::SearchBar& bar) override;

    int numberOfRows(ui::TableView& table, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& table,
                                                  const ui::IndexPath& path) override;
    void didSelectRow(ui::TableView& table, const ui::IndexPath& path) override;

  protected:
    PlaneAddressController();

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

  private:
    void buildSearchBar();
    void buildList();
    void loadStations();
    void stationsAnswered(const std::optional<nlohmann::json>& answer);
    void stationsFailed(const http::Error& error);
    void showStations(std::vector<models::PlaneAddressModel> stations);

    std::shared_ptr<ui::SearchBar> searchar_;
    std::shared_ptr<ui::TableView> searchTableView_;
    std::vector<models::PlaneAddressModel> carArr_;
    requests::CallSlot stationRequests_;
};

}  // namespace places
