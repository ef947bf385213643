#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "places/PlaceSearchController.h"

namespace places {

// The address picker of both editions: the place search (PlaceSearchController) whose list shows
// the account's common addresses instead when `isSearchType` is set, while it lists no place
// answer (before any typing, and again once the field is emptied); a tap hands the place to the
// edition's delegate. What the editions differ
// in (title, return-key city, the common-address request, the answer) is theirs.
class AddressPickerBase : public PlaceSearchController {
  public:
    // True when the opener asks for a pick-up point, false for a destination; handed back.
    bool ismark = false;
    // True: the account's common addresses are listed when the screen loads.
    bool isSearchType = false;
    // The city of the return-key search.
    std::optional<std::string> chooiceCityName;

    std::optional<double> heightForRow(ui::TableView& table, const ui::IndexPath& path) override;

  protected:
    AddressPickerBase();

    void viewDidLoad() override;

    // Sends the edition's common-address request; its answer goes to showCommonAddresses.
    virtual void loadCommonAddresses() = 0;
    // Hands the chosen record to the delegate; false when no delegate takes it (the screen
    // then stays).
    virtual bool handBackPicked(const models::AdressModel& place, bool commonAddress) = 0;

    void showCommonAddresses(std::vector<models::AdressModel> addresses);

  private:
    bool handBack(const models::AdressModel& place) final;
    // The common addresses while there are any and no place answer is listed, else the places.
    const std::vector<models::AdressModel>& shownList() const final;
    void fillCell(ui::TableViewCell& cell, const models::AdressModel& place) const final;
    bool listsCommonAddresses() const;

    std::vector<models::AdressModel> addressArr_;
};

}  // namespace places
