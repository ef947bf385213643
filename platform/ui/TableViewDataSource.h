#pragma once

#include <memory>
#include <string>

#include "ui/IndexPath.h"

namespace ui {

class TableView;
class TableViewCell;

// What a committed edit of a row asks for; a swipe offers only deleting.
enum class TableViewCellEditingStyle { None, Delete, Insert };

// Where a table gets its rows. Counts and cells are required; the rest is optional.
class TableViewDataSource {
  public:
    virtual ~TableViewDataSource() = default;

    virtual int numberOfSections(TableView&) { return 1; }
    virtual int numberOfRows(TableView&, int section) = 0;
    // Usually a dequeued cell, filled for the row. A nullptr leaves the row blank.
    virtual std::shared_ptr<TableViewCell> cellForRow(TableView&, const IndexPath& path) = 0;
    // A section title, shown as the section's header when the delegate gives no header view.
    virtual std::string titleForHeader(TableView&, int /*section*/) { return {}; }

    // Swipe-to-delete: a row that can be edited shows a delete button when the person swipes it to
    // the left; tapping the button commits the edit. The data source removes the row's data and
    // reloads the table itself.
    virtual bool canEditRow(TableView&, const IndexPath&) { return false; }
    virtual void commitEditingStyle(TableView&, TableViewCellEditingStyle, const IndexPath&) {}
};

}  // namespace ui
