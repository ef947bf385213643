/*
 * Lays out and recycles the cells of a scrolling table. reloadData reads section views from the
 * data source and delegate, relayout turns their heights into a TableGeometry, and tileCells keeps
 * cells only for rows meeting the visible bounds, returning the rest to pool_ and asking the data
 * source for new ones. Reloads asked for during tiling, or by setting a source or delegate, wait
 * for layoutSubviews through needsReload_. A drag either scrolls or, when mostly horizontal on an
 * editable row, swipes it to uncover a delete button; swipedRow_ records that row and cellFrame
 * shifts its cell left.
 */
#include "ui/TableView.h"

#include <algorithm>
#include <cmath>

#include "foundation/Log.h"
#include "ui/SectionTitleView.h"

namespace ui {

namespace {

// Defaults when the delegate gives no height: a plain table reserves 22 only for a section whose
// header or footer view exists, a grouped one reserves these heights even with no view.
constexpr double kPlainHeaderHeight = 22;
constexpr double kGroupedHeaderHeight = 35;
constexpr double kGroupedFooterHeight = 10;
// Separators below the last row come at least this far apart, whatever the row height.
constexpr double kMinimumFillerSpacing = 1;
const Color kPlainHeaderColor = Color::gray(0.97);
// Both the delete button's width and how far the swiped cell slides left, so the cell uncovers
// exactly the button.
constexpr double kDeleteButtonWidth = 74;
// A swipe to the left at least this long shows the delete button.
constexpr double kSwipeToShow = 30;
const Color kDeleteColor = Color::rgb(255, 59, 48);
const Color kGroupedBackground = Color::rgb(239, 239, 244);

// Restores a flag when the scope ends, also on an early return.
class FlagGuard {
  public:
    // Sets the flag to false at the end rather than to its earlier value, so it must not be made
    // over a flag already true; tileCells checks before making one.
    explicit FlagGuard(bool& flag) : flag_(flag) { flag_ = true; }
    ~FlagGuard() { flag_ = false; }
    FlagGuard(const FlagGuard&) = delete;
    FlagGuard& operator=(const FlagGuard&) = delete;

  private:
    bool& flag_;
};

}  // namespace

std::shared_ptr<TableView> TableView::create(const Rect& frame, TableViewStyle style) {
    return std::shared_ptr<TableView>(new TableView(frame, style));
}

TableView::TableView(const Rect& frame, TableViewStyle style) : ScrollView(frame), style_(style) {
    setBackgroundColor(style == TableViewStyle::Grouped ? kGroupedBackground : Color::white());
}

void TableView::setDataSource(std::weak_ptr<TableViewDataSource> dataSource) {
    dataSource_ = std::move(dataSource);
    // Only marks a reload; the next layoutSubviews does it, so setting source and delegate
    // together reloads once.
    needsReload_ = true;
    setNeedsLayout();
}

void TableView::setDelegate(std::weak_ptr<TableViewDelegate> delegate) {
    delegate_ = delegate;
    // The same delegate also gets the scroll view's callbacks.
    ScrollView::setDelegate(std::move(delegate));
    needsReload_ = true;
    setNeedsLayout();
}

void TableView::setRowHeight(double height) {
    // Negative heights become 0; an unchanged height skips the relayout, which would re-ask every
    // row height.
    height = std::max(height, 0.0);
    if (height == rowHeight_) {
        return;
    }
    rowHeight_ = height;
    relayout();
}

void TableView::setTableHeaderView(std::shared_ptr<View> view) {
    if (view == tableHeaderView_) {
        return;
    }
    replaceSubview(tableHeaderView_, std::move(view));
    relayout();
}

void TableView::setTableFooterView(std::shared_ptr<View> view) {
    if (view == tableFooterView_) {
        return;
    }
    replaceSubview(tableFooterView_, std::move(view));
    relayout();
}

// The slot is the member itself, so the old view leaves the table and the new one, unless null,
// takes its place.
void TableView::replaceSubview(std::shared_ptr<View>& slot, std::shared_ptr<View> view) {
    if (slot) {
        slot->removeFromSuperview();
    }
    slot = std::move(view);
    if (slot) {
        addSubview(slot);
    }
}

void TableView::setSeparatorStyle(TableViewCellSeparatorStyle style) {
    if (style == separatorStyle_) {
        return;
    }
    separatorStyle_ = style;
    // Separators affect drawing only, so a redraw is enough and no relayout runs.
    setNeedsDisplay();
}

void TableView::setSeparatorColor(const Color& color) {
    if (color == separatorColor_) {
        return;
    }
    separatorColor_ = color;
    setNeedsDisplay();
}

void TableView::setSeparatorInset(const EdgeInsets& insets) {
    if (insets == separatorInset_) {
        return;
    }
    separatorInset_ = insets;
    setNeedsDisplay();
}

void TableView::registerCell(const std::string& reuseIdentifier, CellFactory factory) {
    pool_.registerFactory(reuseIdentifier, std::move(factory));
}

std::shared_ptr<TableViewCell> TableView::dequeueReusableCell(const std::string& reuseIdentifier) {
    return pool_.dequeue(reuseIdentifier);
}

void TableView::reloadData() {
    if (tiling_) {
        // Asked from inside a data-source call: reload once the present pass is over.
        needsReload_ = true;
        setNeedsLayout();
        return;
    }
    // Data-source calls below may drop the last owner of the table; the lock keeps it alive until
    // the reload returns, when it is owned by a shared pointer at all.
    auto keepAlive = weak_from_this().lock();
    needsReload_ = false;
    // Old paths may name other rows now, so the selection and the swipe are dropped, and cells
    // return to the pool before section views and heights are re-asked.
    selected_.reset();
    hideDeleteButton();
    enqueueAllCells();
    loadSectionViews();
    relayout();
}

void TableView::loadSectionViews() {
    for (auto& views : sectionViews_) {
        for (auto* view : {&views.header, &views.footer}) {
            if (*view) {
                (*view)->removeFromSuperview();
            }
        }
    }
    sectionViews_.clear();
    auto source = dataSource_.lock();
    auto delegate = delegate_.lock();
    // A negative section count is treated as 0, and with no data source there are no sections.
    int sections = source ? std::max(0, source->numberOfSections(*this)) : 0;
    for (int s = 0; s < sections; ++s) {
        SectionViews views;
        // A delegate's view wins; otherwise a non-empty title gives a title header. Footers have
        // no such fallback.
        views.header = delegate ? delegate->viewForHeader(*this, s) : nullptr;
        if (!views.header) {
            views.header = makeTitleHeader(source->titleForHeader(*this, s));
        }
        views.footer = delegate ? delegate->viewForFooter(*this, s) : nullptr;
        for (const auto& view : {views.header, views.footer}) {
            if (view) {
                addSubview(view);
            }
        }
        sectionViews_.push_back(std::move(views));
    }
}

std::shared_ptr<View> TableView::makeTitleHeader(const std::string& title) const {
    if (title.empty()) {
        return nullptr;
    }
    auto header = SectionTitleView::create(title);
    if (style_ == TableViewStyle::Plain) {
        header->setBackgroundColor(kPlainHeaderColor);
    }
    return header;
}

TableGeometry::SectionHeights TableView::sectionHeights(TableViewDataSource* source,
                                                        TableViewDelegate* delegate, int section) {
    TableGeometry::SectionHeights heights;
    // Rows take rowHeight_ when the delegate gives none. Example: a plain section with a title
    // header, three rows and rowHeight_ 44 gets header 22, rows 44 each and footer 0, 154 in all.
    int rows = source ? std::max(0, source->numberOfRows(*this, section)) : 0;
    for (int row = 0; row < rows; ++row) {
        auto asked = delegate ? delegate->heightForRow(*this, {section, row}) : std::nullopt;
        heights.rows.push_back(asked.value_or(rowHeight_));
    }
    // Safe to index because relayout loops over sectionViews_; the section count is thus fixed at
    // the last reload.
    const SectionViews& views = sectionViews_[static_cast<std::size_t>(section)];
    bool grouped = style_ == TableViewStyle::Grouped;
    double header = grouped ? kGroupedHeaderHeight : (views.header ? kPlainHeaderHeight : 0);
    double footer = grouped ? kGroupedFooterHeight : (views.footer ? kPlainHeaderHeight : 0);
    heights.header =
        (delegate ? delegate->heightForHeader(*this, section) : std::nullopt).value_or(header);
    heights.footer =
        (delegate ? delegate->heightForFooter(*this, section) : std::nullopt).value_or(footer);
    return heights;
}

void TableView::relayout() {
    auto source = dataSource_.lock();
    auto delegate = delegate_.lock();
    std::vector<TableGeometry::SectionHeights> sections;
    for (int s = 0; s < static_cast<int>(sectionViews_.size()); ++s) {
        sections.push_back(sectionHeights(source.get(), delegate.get(), s));
    }
    double width = bounds().width();
    // The table header and footer keep their own heights from their frames; placeFixedViews then
    // stretches them to the table's width.
    geometry_ = TableGeometry(width, tableHeaderView_ ? tableHeaderView_->frame().height() : 0,
                              sections, tableFooterView_ ? tableFooterView_->frame().height() : 0);
    // Remembered so layoutSubviews relayouts only when the width really changes.
    geometryWidth_ = width;
    setContentSize({width, geometry_.contentHeight()});
    placeFixedViews();
    // Tiled after the content size is set, against geometry that matches it.
    tileCells();
    setNeedsDisplay();
}

void TableView::placeFixedViews() {
    auto place = [](const std::shared_ptr<View>& view, const Rect& rect) {
        if (view) {
            view->setFrame(rect);
        }
    };
    place(tableHeaderView_, geometry_.tableHeaderRect());
    place(tableFooterView_, geometry_.tableFooterRect());
    for (int s = 0; s < static_cast<int>(sectionViews_.size()); ++s) {
        const auto& views = sectionViews_[static_cast<std::size_t>(s)];
        place(views.header, geometry_.headerRect(s));
        place(views.footer, geometry_.footerRect(s));
    }
}

void TableView::tileCells() {
    // Data-source and delegate calls inside displayCell may scroll or lay out again; those
    // re-entries return here and the outer pass finishes the work.
    if (tiling_) {
        return;
    }
    FlagGuard guard(tiling_);
    // wanted comes back by section, then row, the order the binary_search below searches.
    auto wanted = geometry_.indexPathsIn(bounds());
    std::vector<IndexPath> leaving;
    // Leaving paths are gathered first because enqueueCell erases from visible_ and would break
    // this loop.
    for (const auto& [path, cell] : visible_) {
        if (!std::binary_search(wanted.begin(), wanted.end(), path)) {
            leaving.push_back(path);
        }
    }
    // Cells leave before new rows ask for theirs, so the data source can reuse them at once.
    for (const auto& path : leaving) {
        enqueueCell(path);
    }
    for (const auto& path : wanted) {
        if (auto it = visible_.find(path); it != visible_.end()) {
            // A kept cell only gets its frame again, as its row may have moved or been swiped.
            it->second->setFrame(cellFrame(path));
        } else {
            displayCell(path);
        }
    }
}

void TableView::enqueueCell(const IndexPath& path) {
    auto it = visible_.find(path);
    if (it == visible_.end()) {
        return;
    }
    auto cell = std::move(it->second);
    visible_.erase(it);
    cell->removeFromSuperview();
    pool_.enqueue(std::move(cell));
}

void TableView::enqueueAllCells() {
    while (!visible_.empty()) {
        enqueueCell(visible_.begin()->first);
    }
}

void TableView::displayCell(const IndexPath& path) {
    auto source = dataSource_.lock();
    // Without a data source or a cell the row stays empty, is logged, and is asked for again on
    // the next tiling pass.
    auto cell = source ? source->cellForRow(*this, path) : nullptr;
    if (!cell) {
        foundation::Log::write("TableView: no cell for row " + std::to_string(path.section) + "." +
                               std::to_string(path.row));
        return;
    }
    // A cell still shown for another row is refused; pooled cells pass because enqueueCell took
    // them out of the table.
    if (cell->superview().get() == this) {
        foundation::Log::write("TableView: a cell already on screen was given for another row");
        return;
    }
    cell->setFrame(cellFrame(path));
    // The selection mark follows selected_ for a row scrolling into view, without animation.
    cell->setSelected(selected_ == path, false);
    if (auto delegate = delegate_.lock()) {
        delegate->willDisplayCell(*this, *cell, path);
    }
    // Below the section and table headers, which may overlap a row while scrolling.
    insertSubview(cell, 0);
    visible_[path] = std::move(cell);
}

// The animated flag is not used. A missing or already selected row is ignored; a selected row off
// screen gets its mark in displayCell.
void TableView::selectRow(const IndexPath& path, bool) {
    if (!geometry_.contains(path) || selected_ == path) {
        return;
    }
    if (auto previous = selected_ ? cellForRow(*selected_) : nullptr) {
        previous->setSelected(false, false);
    }
    selected_ = path;
    if (auto cell = cellForRow(path)) {
        cell->setSelected(true, false);
    }
}

void TableView::deselectRow(const IndexPath& path, bool) {
    if (selected_ != path) {
        return;
    }
    selected_.reset();
    if (auto cell = cellForRow(path)) {
        cell->setSelected(false, false);
    }
}

std::shared_ptr<TableViewCell> TableView::cellForRow(const IndexPath& path) const {
    auto it = visible_.find(path);
    return it == visible_.end() ? nullptr : it->second;
}

std::vector<std::shared_ptr<TableViewCell>> TableView::visibleCells() const {
    std::vector<std::shared_ptr<TableViewCell>> cells;
    for (const auto& entry : visible_) {
        cells.push_back(entry.second);
    }
    return cells;
}

// Finds the path by comparing cell identity across visible cells.
std::optional<IndexPath> TableView::indexPathForCell(const TableViewCell& cell) const {
    for (const auto& [path, shown] : visible_) {
        if (shown.get() == &cell) {
            return path;
        }
    }
    return std::nullopt;
}

std::optional<IndexPath> TableView::indexPathForRowAt(Point point) const {
    // Row rectangles span the full width and indexPathsIn checks only y, so points left or right
    // of the table are turned away here.
    if (point.x < 0 || point.x >= bounds().width()) {
        return std::nullopt;
    }
    return geometry_.indexPathAt(point);
}

void TableView::scrollToRow(const IndexPath& path, TableViewScrollPosition position, bool) {
    Rect row = geometry_.rowRect(path);
    if (!geometry_.contains(path)) {
        return;
    }
    Rect view = bounds();
    // Starts from the current top, so an unknown position keeps the offset.
    double y = view.minY();
    switch (position) {
        case TableViewScrollPosition::Top:
            y = row.minY();
            break;
        case TableViewScrollPosition::Middle:
            y = row.midY() - view.height() / 2;
            break;
        case TableViewScrollPosition::Bottom:
            y = row.maxY() - view.height();
            break;
        case TableViewScrollPosition::None:
            // Scrolls as little as possible. Example: view 0 to 500, row 600 to 644 gives y 144,
            // putting the row at the bottom edge; a row already in view keeps y, since 0 beats a
            // negative value.
            y = row.minY() < view.minY() ? row.minY() : std::max(y, row.maxY() - view.height());
            break;
    }
    // Only y changes; x stays where it is.
    setContentOffset({view.minX(), y});
}

void TableView::contentOffsetDidChange() {
    // Any scroll closes an open delete button before cells are retiled.
    hideDeleteButton();
    tileCells();
}

void TableView::tapped(const Touch& down, const Touch& up) {
    // While a row is swiped, a tap anywhere only closes it, and no row gets selected.
    if (swipedRow_) {
        // The first tap only puts the swiped row back.
        hideDeleteButton();
        return;
    }
    // The row is taken where the finger lifted; a tap outside every row goes to the scroll view.
    auto path = indexPathForRowAt(convertFromWindow(up.windowLocation));
    if (!path) {
        ScrollView::tapped(down, up);
        return;
    }
    // Keeps the table alive while the delegate runs, as it may release it.
    auto keepAlive = weak_from_this().lock();
    // Selected before the delegate hears of it, so the delegate sees the row selected and may
    // deselect it.
    selectRow(*path, false);
    if (auto delegate = delegate_.lock()) {
        delegate->didSelectRow(*this, *path);
    }
}

void TableView::layoutSubviews() {
    if (needsReload_) {
        // A pending reload replaces the relayout, since reloadData relayouts itself.
        reloadData();
    } else if (bounds().width() != geometryWidth_) {
        relayout();
    }
    ScrollView::layoutSubviews();
    // Tiled after the scroll view's own layout, which may have changed the bounds.
    tileCells();
}

void TableView::draw(Canvas& canvas) {
    // A plain table without a footer view goes on with empty rows down to its bottom edge.
    bool fills = style_ == TableViewStyle::Plain && !tableFooterView_ &&
                 separatorStyle_ == TableViewCellSeparatorStyle::SingleLine;
    if (!fills) {
        return;
    }
    Rect area = bounds();
    // At least 1 point apart, so a zero row height cannot loop forever.
    double step = std::max(rowHeight_, kMinimumFillerSpacing);
    double firstLine = geometry_.rowsBottom() + step;
    double skipped = std::max(0.0, std::floor((area.minY() - firstLine) / step));
    for (double y = firstLine + skipped * step; y <= area.maxY(); y += step) {
        // Half-point lines drawn half a point above each y, inset from both sides like the cells'
        // separators.
        canvas.drawLine({separatorInset_.left, y - 0.5},
                        {area.width() - separatorInset_.right, y - 0.5}, separatorColor_, 0.5);
    }
}

}  // namespace ui

namespace ui {

Rect TableView::cellFrame(const IndexPath& path) const {
    Rect rect = geometry_.rowRect(path);
    // Only the swiped row's cell moves, left by the delete button's width.
    if (swipedRow_ == path) {
        rect.origin.x -= kDeleteButtonWidth;
    }
    return rect;
}

std::shared_ptr<Button> TableView::deleteButton() const {
    // The button stays in memory for the next swipe, but is only reported while a row is swiped.
    return swipedRow_ ? deleteButton_ : nullptr;
}

bool TableView::canEdit(const IndexPath& path) {
    auto source = dataSource_.lock();
    // A row that does not exist is never editable, whatever the data source says.
    return source && geometry_.contains(path) && source->canEditRow(*this, path);
}

void TableView::showDeleteButton(const IndexPath& path) {
    // Only one row is swiped at a time; the previous one goes back first.
    hideDeleteButton();
    // Made once and reused; its handler holds the table weakly since the table owns the button.
    if (!deleteButton_) {
        deleteButton_ = Button::create();
        deleteButton_->setTitle("删除");
        deleteButton_->setTitleColor(Color::white());
        deleteButton_->setBackgroundColor(kDeleteColor);
        std::weak_ptr<TableView> weakSelf = std::static_pointer_cast<TableView>(shared_from_this());
        deleteButton_->addTarget(ControlEvent::TouchUpInside, [weakSelf](Control&) {
            if (auto self = weakSelf.lock()) {
                self->commitDelete();
            }
        });
    }
    swipedRow_ = path;
    Rect row = geometry_.rowRect(path);
    // The button fills the right end of the row, the strip the shifted cell uncovers, and is added
    // above the cells, which sit at index 0.
    deleteButton_->setFrame(
        {row.maxX() - kDeleteButtonWidth, row.minY(), kDeleteButtonWidth, row.height()});
    addSubview(deleteButton_);
    if (auto cell = cellForRow(path)) {
        cell->setFrame(cellFrame(path));
    }
}

void TableView::hideDeleteButton() {
    if (!swipedRow_) {
        return;
    }
    // Copied before the reset so cellFrame below sees no swipe and puts the cell back at x 0.
    IndexPath path = *swipedRow_;
    swipedRow_.reset();
    deleteButton_->removeFromSuperview();
    if (auto cell = cellForRow(path)) {
        cell->setFrame(cellFrame(path));
    }
}

void TableView::commitDelete() {
    if (!swipedRow_) {
        return;
    }
    // Closed before the data source runs, so a reload from inside it finds no swiped row.
    auto keepAlive = weak_from_this().lock();
    IndexPath path = *swipedRow_;
    hideDeleteButton();
    if (auto source = dataSource_.lock()) {
        source->commitEditingStyle(*this, TableViewCellEditingStyle::Delete, path);
    }
}

void TableView::touchesBegan(const Touch& touch) {
    // The start is kept in window coordinates, the same as the later touches it is compared with;
    // touchedRow_ is empty between rows.
    touchStart_ = touch.windowLocation;
    touchedRow_ = indexPathForRowAt(convertFromWindow(touch.windowLocation));
    swipeDecided_ = false;
    swiping_ = false;
    ScrollView::touchesBegan(touch);
}

void TableView::touchesMoved(const Touch& touch) {
    double dx = touch.windowLocation.x - touchStart_.x;
    double dy = touch.windowLocation.y - touchStart_.y;
    // Decided once per touch, when the finger has gone farther than kDragThreshold: a mostly
    // horizontal drag on an editable row swipes, any other drag scrolls.
    if (!swipeDecided_ && std::hypot(dx, dy) > kDragThreshold) {
        swipeDecided_ = true;
        swiping_ = std::abs(dx) > std::abs(dy) && touchedRow_ && canEdit(*touchedRow_);
        if (swiping_) {
            // The finger swipes the row now; the content stays where it is.
            ScrollView::touchesCancelled(touch);
        }
    }
    if (!swiping_) {
        ScrollView::touchesMoved(touch);
    }
}

void TableView::touchesEnded(const Touch& touch) {
    if (!swiping_) {
        ScrollView::touchesEnded(touch);
        return;
    }
    swiping_ = false;
    double dx = touch.windowLocation.x - touchStart_.x;
    // The finger must end at least 30 points left of where it began: from x 300 to 265 (dx -35)
    // shows the button; a shorter or rightward swipe closes it.
    if (dx <= -kSwipeToShow && touchedRow_ && canEdit(*touchedRow_)) {
        showDeleteButton(*touchedRow_);
    } else {
        hideDeleteButton();
    }
}

void TableView::touchesCancelled(const Touch& touch) {
    // A cancelled swipe ends without showing or hiding the button, so a row already swiped stays
    // as it was.
    swiping_ = false;
    ScrollView::touchesCancelled(touch);
}

}  // namespace ui
