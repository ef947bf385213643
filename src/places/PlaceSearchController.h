#pragma once

#include <memory>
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

namespace places {

// A search field over the places the map finds: every change of the text asks the map's place
// search for the first 15 places of any city, the return key asks in the screen's city, and the
// places of the answer are listed below (name, and address under it). A tap on a place hands it
// to the screen's receiver and pops the screen, animated. The map's answers reach the screen only
// while it is shown, and only the answer to the latest search: one for a text the field no longer
// holds is dropped. An emptied field lists what the screen listed before any typing.
//
// What the screens differ in (title, the return key's city, who takes the place, how the back
// button pops, a list of their own shown instead of the places) is theirs.
class PlaceSearchController : public ui::ViewController,
                              public ui::TextFieldDelegate,
                              public ui::TableViewDataSource,
                              public ui::TableViewDelegate {
  public:
    ~PlaceSearchController() override;

    bool textFieldShouldReturn(ui::TextField& field) override;

    int numberOfRows(ui::TableView& table, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& table,
                                                  const ui::IndexPath& path) override;
    void didSelectRow(ui::TableView& table, const ui::IndexPath& path) override;

  protected:
    // `backAnimated`: whether the back button pops the screen with animation.
    explicit PlaceSearchController(bool backAnimated);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidLayoutSubviews() override;
    void touchesBegan(const ui::Touch& touch) override;

    virtual std::string screenTitle() const = 0;
    // The city the return key searches in; none searches every city.
    virtual std::optional<std::string> returnKeyCity() const = 0;
    // Hands the chosen place to the screen's receiver; answers whether the screen goes back now.
    // It stays when none takes the place, or when the receiver closes it once it is done with
    // the place (a save the service may refuse).
    virtual bool handBack(const models::AdressModel& place) = 0;

    // The rows listed: the places of the answer, unless a screen lists something else.
    virtual const std::vector<models::AdressModel>& shownList() const { return dataArr_; }
    // Fills a row with a listed place.
    virtual void fillCell(ui::TableViewCell& cell, const models::AdressModel& place) const;
    // Whether a search answer (found or failed) for the field's text is listed: not before any
    // typing, nor once the field has been emptied.
    bool listsAnswer() const { return listsAnswer_; }

    // Shows the list anew after the screen's own rows changed.
    void reloadList();

  private:
    class PlaceAsk;

    void buildSearchField();
    void buildList();
    void typeAheadSearch();
    void search(const std::optional<std::string>& city);
    void placesFound(int error, std::vector<models::AdressModel> places);
    void clearPlaces();

    bool backAnimated_;
    // The latest search; replacing it drops the answer of the one before.
    std::shared_ptr<PlaceAsk> ask_;
    bool listsAnswer_ = false;
    std::shared_ptr<ui::TextField> searchField_;
    std::shared_ptr<ui::TableView> tableView_;
    std::vector<models::AdressModel> dataArr_;
};

}  // namespace places
