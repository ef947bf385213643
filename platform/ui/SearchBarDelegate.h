#pragma once

#include <string>

namespace ui {

class SearchBar;

// What a screen may learn from a search bar; every operation is optional.
class SearchBarDelegate {
  public:
    virtual ~SearchBarDelegate() = default;

    virtual bool searchBarShouldBeginEditing(SearchBar&) { return true; }
    virtual void searchBarTextDidBeginEditing(SearchBar&) {}
    virtual void searchBarTextDidEndEditing(SearchBar&) {}
    // The person changed the text by typing or with the clear button.
    virtual void searchBarTextDidChange(SearchBar&, const std::string& /*text*/) {}
    // The keyboard's search key.
    virtual void searchBarSearchButtonClicked(SearchBar&) {}
    virtual void searchBarCancelButtonClicked(SearchBar&) {}
};

}  // namespace ui
