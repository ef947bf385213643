#pragma once

#include <memory>
#include <optional>

#include "ui/IndexPath.h"
#include "ui/ScrollViewDelegate.h"

namespace ui {

class TableView;
class TableViewCell;
class View;

// What a screen may decide about a table's look and learn about taps; every operation is
// optional. Heights answered as none fall back to the table's own.
class TableViewDelegate : public ScrollViewDelegate {
  public:
    virtual std::optional<double> heightForRow(TableView&, const IndexPath&) {
        return std::nullopt;
    }
    virtual std::optional<double> heightForHeader(TableView&, int /*section*/) {
        return std::nullopt;
    }
    virtual std::optional<double> heightForFooter(TableView&, int /*section*/) {
        return std::nullopt;
    }
    virtual std::shared_ptr<View> viewForHeader(TableView&, int /*section*/) { return nullptr; }
    virtual std::shared_ptr<View> viewForFooter(TableView&, int /*section*/) { return nullptr; }

    // The cell is about to come on screen for `path`.
    virtual void willDisplayCell(TableView&, TableViewCell&, const IndexPath&) {}
    // The person tapped the row; it is selected now.
    virtual void didSelectRow(TableView&, const IndexPath&) {}
};

}  // namespace ui
