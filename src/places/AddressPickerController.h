#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "models/AdressModel.h"
#include "ui/TableView.h"
#include "ui/TableViewDataSource.h"
#include "ui/TableViewDelegate.h"
#include "ui/TextField.h"
#include "ui/TextFieldDelegate.h"
#include "ui/ViewController.h"

namespace mapkit {
class PlaceSearch;
}

namespace places {

// The address picker of both editions: a search field whose every change asks the map's place
// search for places of any city (first page of 15) and whose return key searches in the
// edition's city; the places found, or the common addresses of the account when
// `isSearchType` is set, listed below; a tap hands the place to the edition's delegate. What the
// editions differ in (title, return-key city, the common-address request, the answer) is theirs.
class AddressPickerController : public ui::ViewController,
                                public ui::TextFieldDelegate,
                                public ui::TableViewDataSource,
                                public ui::TableViewDelegate {
  public:
    ~AddressPickerController() override;

    // True when the opener asks for a pick-up point, false for a destination; handed back.
    bool ismark = false;
    // True: the account's common addresses are listed when the screen loads.
    bool isSearchType = false;
    // The city of the return-key search.
    std::optional<std::string> chooiceCityName;

    bool textFieldShouldReturn(ui::TextField& field) override;

    int numberOfRows(ui::TableView& table, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& table,
                                                  const ui::IndexPath& path) override;
    std::optional<double> heightForRow(ui::TableView& table, const ui::IndexPath& path) override;
    void didSelectRow(ui::TableView& table, const ui::IndexPath& path) override;

  protected:
    AddressPickerController();

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidLayoutSubviews() override;
    void touchesBegan(const ui::Touch& touch) override;

    virtual std::string screenTitle() const = 0;
    // The city the return key searches in; none searches every city.
    virtual std::optional<std::string> returnKeyCity() const = 0;
    // Sends the edition's common-address request; its answer goes to showCommonAddresses.
    virtual void loadCommonAddresses() = 0;
    // Hands the chosen record to the delegate; false when no delegate takes it (the screen
    // then stays).
    virtual bool handBack(const models::AdressModel& place, bool commonAddress) = 0;

    void showCommonAddresses(std::vector<models::AdressModel> addresses);

  private:
    class PlaceResults;

    void buildSearchField();
    void buildList();
    void typeAheadSearch();
    void search(const std::optional<std::string>& city);
    void placesFound(int error, std::vector<models::AdressModel> places);
    // The common addresses while there are any, else the places found.
    const std::vector<models::AdressModel>& shownList() const;

    std::shared_ptr<mapkit::PlaceSearch> placeSearch_;
    std::shared_ptr<PlaceResults> results_;
    std::shared_ptr<ui::TextField> searchField_;
    std::shared_ptr<ui::TableView> tableView_;
    std::vector<models::AdressModel> addressArr_;
    std::vector<models::AdressModel> dataArr_;
};

}  // namespace places
