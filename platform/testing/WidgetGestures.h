#pragma once

#include "foundation/Date.h"
#include "ui/Geometry.h"
#include "ui/IndexPath.h"

namespace ui {
class DatePicker;
class TableView;
class Window;
}  // namespace ui

namespace uitest {

// The finger movements a person makes on the platform's widgets, as touch sequences (down, moves,
// up) through a window, so that they take the same way as the shell's and the flows' touches.
class WidgetGestures {
  public:
    explicit WidgetGestures(ui::Window& window) : window_(window) {}

    // A finger from `from` to `to`, in window points, moved in even steps.
    void drag(ui::Point from, ui::Point to, int steps = 8);

    // Swipes the row to the left and taps its delete button; false when the row cannot be
    // brought on screen or shows no button (its data source does not let it be edited).
    bool deleteRow(ui::TableView& table, const ui::IndexPath& path);
    // Drags the table's content down from its top, past its refresh header, and lets go; answers
    // whether the pull was taken (the header was not refreshing already).
    bool pullToRefresh(ui::TableView& table);
    // Drags the content up until its end shows or its load-more footer loads a page; answers
    // whether it got there.
    bool scrollToEnd(ui::TableView& table);
    // Turns the picker's wheels to `date`; answers whether it shows that date now.
    bool pickDate(ui::DatePicker& picker, foundation::Date date);

  private:
    ui::Window& window_;
};

}  // namespace uitest
