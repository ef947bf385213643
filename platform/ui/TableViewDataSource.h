#pragma once

#include <memory>
#include <string>

#include "ui/IndexPath.h"

namespace ui {

class TableView;
class TableViewCell;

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
};

}  // namespace ui
