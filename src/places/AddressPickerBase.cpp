/*
 * Lays the account's common addresses over PlaceSearchController's place list. They are requested
 * on viewDidLoad only when isSearchType is set. While no place answer is listed and some addresses
 * have arrived, shownList, fillCell and handBack all work on these addresses instead of the
 * places.
 */
#include "places/AddressPickerBase.h"

#include "ui/TableViewCell.h"

namespace places {

namespace {
constexpr double kRowHeight = 50;
}  // namespace

AddressPickerBase::AddressPickerBase() : PlaceSearchController(false) {}

void AddressPickerBase::viewDidLoad() {
    PlaceSearchController::viewDidLoad();
    if (isSearchType) {
        loadCommonAddresses();
    }
}

void AddressPickerBase::showCommonAddresses(std::vector<models::AdressModel> addresses) {
    // Appends rather than replaces, so a second answer adds to the first.
    addressArr_.insert(addressArr_.end(), std::make_move_iterator(addresses.begin()),
                       std::make_move_iterator(addresses.end()));
    reloadList();
}

// Any place answer, even a failed one, replaces the common addresses until the field is emptied.
bool AddressPickerBase::listsCommonAddresses() const {
    return !listsAnswer() && !addressArr_.empty();
}

const std::vector<models::AdressModel>& AddressPickerBase::shownList() const {
    return listsCommonAddresses() ? addressArr_ : PlaceSearchController::shownList();
}

std::optional<double> AddressPickerBase::heightForRow(ui::TableView& /*table*/,
                                                      const ui::IndexPath& /*path*/) {
    // Every row is 50 high, in both lists.
    return kRowHeight;
}

void AddressPickerBase::fillCell(ui::TableViewCell& cell, const models::AdressModel& place) const {
    if (!listsCommonAddresses()) {
        PlaceSearchController::fillCell(cell, place);
        return;
    }
    cell.textLabel()->setText(place.commonAddressText());
    cell.textLabel()->setFont(ui::Font::system(13));
    // Zero lines lets a long address wrap. The detail text is cleared because a reused cell may
    // still hold a place's detail.
    cell.textLabel()->setNumberOfLines(0);
    cell.detailTextLabel()->setText("");
}

bool AddressPickerBase::handBack(const models::AdressModel& place) {
    // The flag tells the edition whether the picked record came from the common addresses.
    return handBackPicked(place, listsCommonAddresses());
}

}  // namespace places
