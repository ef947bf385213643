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
// station back through the delegate and pops the screen, animated. A refusal or a failure of the
// list says so in the alert "系统错误".
//
// The list is only ever asked for a known city. An opener that does not know the city's id leaves
// `ct_ID` unset and names the city in `cityName`: the screen then takes the id that an earlier
// answer of this run gave that name, or asks the service for it under its own indicator, and
// asks for the list once it has one. A city the service does not serve, or no city at all,
// leaves the list empty; so does a failed or refused look-up, which says so as the list does.
// Nothing else is waited for, so the back button is never covered for longer than a request.
//
//   auto picker = places::PlaneAddressController::create();
//   picker->delegate = sharedAs<StationViewController>();  // a PlaneAddressControllerDelegate
//   picker->searchType = false;                            // railway stations; true airports
//   picker->ct_ID = chooiceCityID;                         // the city id as text, if known
//   picker->cityName = cityAddressName;                    // the city whose stations are listed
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
    // The service's id of the city whose stations are listed, sent as it is; unset (or empty)
    // while the opener does not know it.
    std::optional<std::string> ct_ID;
    // The name of that city, by which the screen finds its id when `ct_ID` is unset.
    std::string cityName;

    const std::shared_ptr<ui::SearchBar>& searchar() const { return searchar_; }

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
    void askStations();
    // Asks the service for the id of `cityName`; the list is asked once it came.
    void askCityId();
    void cityIdAnswered(const std::optional<nlohmann::json>& answer);
    void stationsAnswered(const std::optional<nlohmann::json>& answer);
    void stationsFailed(const http::Error& error);
    bool knowsCity() const { return ct_ID && !ct_ID->empty(); }
    void showStations(std::vector<models::PlaneAddressModel> stations);

    std::shared_ptr<ui::SearchBar> searchar_;
    std::shared_ptr<ui::TableView> searchTableView_;
    std::vector<models::PlaneAddressModel> carArr_;
    // The list and the city id it waits for: a search supersedes either.
    requests::CallSlot stationRequests_;
};

}  // namespace places
