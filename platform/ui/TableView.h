#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/Button.h"
#include "ui/CellReusePool.h"
#include "ui/IndexPath.h"
#include "ui/ScrollView.h"
#include "ui/TableGeometry.h"
#include "ui/TableViewCell.h"
#include "ui/TableViewDataSource.h"
#include "ui/TableViewDelegate.h"

namespace ui {

enum class TableViewStyle { Plain, Grouped };
enum class TableViewCellSeparatorStyle { None, SingleLine };
enum class TableViewScrollPosition { None, Top, Middle, Bottom };

// A scrolling list of rows in sections. Only the rows in view have cells; a row that scrolls off
// returns its cell to the reuse pool, from which the data source takes cells for the rows that
// come on. The data is first loaded at the first layout, unless reloadData() came before.
// A horizontal swipe to the left on a row that the data source lets edit moves the row aside for
// a delete button ("删除"); tapping it commits the delete through the data source. A tap
// elsewhere, a swipe back, scrolling or reloading puts the row back without deleting.
class TableView : public ScrollView {
  public:
    using CellFactory = CellReusePool::Factory;

    static constexpr double kDefaultRowHeight = 44;

    static std::shared_ptr<TableView> create(const Rect& frame = {},
                                             TableViewStyle style = TableViewStyle::Plain);

    TableViewStyle style() const { return style_; }

    std::shared_ptr<TableViewDataSource> dataSource() const { return dataSource_.lock(); }
    void setDataSource(std::weak_ptr<TableViewDataSource> dataSource);
    std::shared_ptr<TableViewDelegate> delegate() const { return delegate_.lock(); }
    // Also the scroll view's delegate.
    void setDelegate(std::weak_ptr<TableViewDelegate> delegate);

    double rowHeight() const { return rowHeight_; }
    void setRowHeight(double height);
    // Views above the first and below the last section. An empty footer view ends the table
    // after its last row: no separators are drawn below it.
    const std::shared_ptr<View>& tableHeaderView() const { return tableHeaderView_; }
    void setTableHeaderView(std::shared_ptr<View> view);
    const std::shared_ptr<View>& tableFooterView() const { return tableFooterView_; }
    void setTableFooterView(std::shared_ptr<View> view);

    TableViewCellSeparatorStyle separatorStyle() const { return separatorStyle_; }
    void setSeparatorStyle(TableViewCellSeparatorStyle style);
    const Color& separatorColor() const { return separatorColor_; }
    void setSeparatorColor(const Color& color);
    // Only the left and right insets apply.
    const EdgeInsets& separatorInset() const { return separatorInset_; }
    void setSeparatorInset(const EdgeInsets& insets);

    // Asks the data source and the delegate again for everything; visible cells go back to the
    // pool first and the selection is cleared.
    void reloadData();
    void registerCell(const std::string& reuseIdentifier, CellFactory factory);
    // A pooled cell (prepared for reuse) or a new one from the registered factory; nullptr when
    // the pool is empty and nothing is registered for the identifier.
    std::shared_ptr<TableViewCell> dequeueReusableCell(const std::string& reuseIdentifier);

    int numberOfSections() const { return geometry_.numberOfSections(); }
    int numberOfRows(int section) const { return geometry_.numberOfRows(section); }

    // Selection in code does not call the delegate. Nothing animates; the flag is for callers
    // that state it.
    void selectRow(const IndexPath& path, bool animated);
    void deselectRow(const IndexPath& path, bool animated);
    std::optional<IndexPath> indexPathForSelectedRow() const { return selected_; }

    // The cell of a row on screen; nullptr for a row off screen.
    std::shared_ptr<TableViewCell> cellForRow(const IndexPath& path) const;
    // The cells on screen, in row order.
    std::vector<std::shared_ptr<TableViewCell>> visibleCells() const;
    std::optional<IndexPath> indexPathForCell(const TableViewCell& cell) const;
    // The row at `point` in the table's content (bounds) coordinates.
    std::optional<IndexPath> indexPathForRowAt(Point point) const;
    Rect rectForRow(const IndexPath& path) const { return geometry_.rowRect(path); }
    // Scrolls (at once) so that the row shows at `position`; None scrolls as little as needed.
    void scrollToRow(const IndexPath& path, TableViewScrollPosition position, bool animated);

    // The row whose delete button shows after a swipe, and the button while it shows.
    std::optional<IndexPath> rowShowingDeleteButton() const { return swipedRow_; }
    std::shared_ptr<Button> deleteButton() const;
    void hideDeleteButton();

    std::string className() const override { return "UITableView"; }
    void draw(Canvas& canvas) override;

    void touchesBegan(const Touch& touch) override;
    void touchesMoved(const Touch& touch) override;
    void touchesEnded(const Touch& touch) override;
    void touchesCancelled(const Touch& touch) override;

  protected:
    TableView(const Rect& frame, TableViewStyle style);

    void contentOffsetDidChange() override;
    void tapped(const Touch& down, const Touch& up) override;
    void layoutSubviews() override;

  private:
    struct SectionViews {
        std::shared_ptr<View> header;
        std::shared_ptr<View> footer;
    };

    // Computes where everything goes again and brings the cells for it, keeping the cells of
    // rows that stay in view.
    void relayout();
    TableGeometry::SectionHeights sectionHeights(TableViewDataSource* source,
                                                 TableViewDelegate* delegate, int section);
    void loadSectionViews();
    std::shared_ptr<View> makeTitleHeader(const std::string& title) const;
    void placeFixedViews();
    void tileCells();
    void enqueueCell(const IndexPath& path);
    void displayCell(const IndexPath& path);
    void enqueueAllCells();
    void replaceSubview(std::shared_ptr<View>& slot, std::shared_ptr<View> view);
    // The row's rectangle, moved aside while its delete button shows.
    Rect cellFrame(const IndexPath& path) const;
    bool canEdit(const IndexPath& path);
    void showDeleteButton(const IndexPath& path);
    void commitDelete();

    TableViewStyle style_;
    std::weak_ptr<TableViewDataSource> dataSource_;
    std::weak_ptr<TableViewDelegate> delegate_;
    double rowHeight_ = kDefaultRowHeight;
    std::shared_ptr<View> tableHeaderView_;
    std::shared_ptr<View> tableFooterView_;
    TableViewCellSeparatorStyle separatorStyle_ = TableViewCellSeparatorStyle::SingleLine;
    Color separatorColor_ = Color::gray(0.78);
    EdgeInsets separatorInset_{0, 15, 0, 0};

    bool needsReload_ = true;
    TableGeometry geometry_;
    double geometryWidth_ = -1;
    std::vector<SectionViews> sectionViews_;
    std::map<IndexPath, std::shared_ptr<TableViewCell>> visible_;
    CellReusePool pool_;
    std::optional<IndexPath> selected_;
    bool tiling_ = false;

    // Swipe-to-delete: the row that shows its button, the button, and the finger that may be
    // swiping (decided once it has moved beyond the drag threshold).
    std::optional<IndexPath> swipedRow_;
    std::shared_ptr<Button> deleteButton_;
    std::optional<IndexPath> touchedRow_;
    Point touchStart_;
    bool swipeDecided_ = false;
    bool swiping_ = false;
};

}  // namespace ui
