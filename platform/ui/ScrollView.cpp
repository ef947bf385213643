/*
 * Keeps the content offset as the bounds origin, clamped between the inset edges, where a
 * refreshing header and a shown footer add to the insets. A touch is recorded on the way down.
 * Once it moves past kDragThreshold it either becomes a drag that moves the content through
 * dragBy, or it is handed on to the base View when this content cannot move that way. A touch that
 * never drags is replayed as a tap. On release the header is released, the offset is clamped
 * again, paging snaps it through cameToRest, and the footer is checked for a load.
 */
#include "ui/ScrollView.h"

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

// A scroll shorter than this stays on its page when paging.
constexpr double kPagingSlop = 10;
// Past the top, the content follows the pulling finger at this share of its move.
constexpr double kPullResistance = 0.5;
// Content this close to its edge has no room left that way (offsets are computed in doubles).
constexpr double kEdgeTolerance = 0.5;

// The page offset to rest on after moving from `start` to `current` with pages of `page`: the
// next page in the direction of the move, or more when the move covered more pages.
double snapAxis(double start, double current, double page) {
    // With no page size (an empty bounds) there is nothing to snap to, so the offset stays where
    // it is.
    if (page <= 0) {
        return current;
    }
    // The page the move started on is the nearest multiple of the page size, so a start slightly
    // off a page still counts as that page.
    double startPage = std::round(start / page);
    double moved = current - start;
    // A move under 10 points returns to the start page; for example, start 320, current 325, page
    // 320 gives 320.
    if (std::abs(moved) < kPagingSlop) {
        return startPage * page;
    }
    // For example, start 0, current 150 and page 320 give round(0.47) = 0 pages, raised to 1, so
    // the result is 320. Start 640 and current -60 give a move of -700, round(-2.19) = -2, and the
    // result is 0.
    double pages = std::round(moved / page);
    double step = moved > 0 ? std::max(1.0, pages) : std::min(-1.0, pages);
    return (startPage + step) * page;
}

}  // namespace

std::shared_ptr<ScrollView> ScrollView::create(const Rect& frame) {
    return std::shared_ptr<ScrollView>(new ScrollView(frame));
}

ScrollView::ScrollView(const Rect& frame) : View(frame) {
    setClipsToBounds(true);
}

void ScrollView::setContentSize(Size size) {
    if (size == contentSize_) {
        return;
    }
    contentSize_ = size;
    refreshViewsChanged();
}

void ScrollView::setContentInset(const EdgeInsets& insets) {
    if (insets == contentInset_) {
        return;
    }
    contentInset_ = insets;
    // Setting the same offset again clamps it into the range the new insets allow.
    setContentOffset(contentOffset());
}

EdgeInsets ScrollView::effectiveInset() const {
    EdgeInsets inset = contentInset_;
    if (refreshHeader_ && refreshHeader_->isRefreshing()) {
        // The header's height counts only while it is refreshing, so the content then rests below
        // it; while it is only being pulled, it takes no room.
        inset.top += refreshHeader_->frame().height();
    }
    if (refreshFooter_ && !refreshFooter_->isHidden()) {
        inset.bottom += refreshFooter_->frame().height();
    }
    return inset;
}

Point ScrollView::minContentOffset() const {
    EdgeInsets inset = effectiveInset();
    return {-inset.left, -inset.top};
}

Point ScrollView::maxContentOffset() const {
    Point least = minContentOffset();
    EdgeInsets inset = effectiveInset();
    Size size = bounds().size;
    // For example, content 1000 high with no inset in bounds 600 high gives a maximum y of 400.
    // Content shorter than the bounds gets a maximum equal to the minimum, so it cannot move.
    return {std::max(least.x, contentSize_.width + inset.right - size.width),
            std::max(least.y, contentSize_.height + inset.bottom - size.height)};
}

Point ScrollView::clamped(Point offset) const {
    Point least = minContentOffset();
    Point most = maxContentOffset();
    return {std::clamp(offset.x, least.x, most.x), std::clamp(offset.y, least.y, most.y)};
}

void ScrollView::setContentOffset(Point offset) {
    moveContent(clamped(offset));
}

void ScrollView::moveContent(Point offset) {
    // An unchanged offset returns early, so the delegate hears nothing for a clamp that moved
    // nothing.
    if (offset == contentOffset()) {
        return;
    }
    // Holds a shared owner while the delegate runs, so a delegate that drops the last reference to
    // this view does not destroy it mid-call.
    auto keepAlive = weak_from_this().lock();
    setBoundsOrigin(offset);
    contentOffsetDidChange();
    if (auto delegate = delegate_.lock()) {
        delegate->scrollViewDidScroll(*this);
    }
}

Point ScrollView::pageSnapped(Point start, Point current) const {
    Size page = bounds().size;
    return {snapAxis(start.x, current.x, page.width), snapAxis(start.y, current.y, page.height)};
}

void ScrollView::cameToRest(Point start) {
    // With paging, the snapped offset goes through setContentOffset and so still stays within
    // range.
    if (pagingEnabled_) {
        setContentOffset(pageSnapped(start, contentOffset()));
    }
    if (auto delegate = delegate_.lock()) {
        delegate->scrollViewDidEndDecelerating(*this);
    }
}

void ScrollView::scrollBy(double dx, double dy) {
    if (!scrollEnabled_) {
        return;
    }
    auto keepAlive = weak_from_this().lock();
    Point start = contentOffset();
    setContentOffset({start.x + dx, start.y + dy});
    // Comes to rest only when the content moved, so paging and the delegate ignore a wheel step at
    // an edge.
    if (contentOffset() != start) {
        cameToRest(start);
    }
    // The footer is checked on any downward scroll, even one that moved nothing, because the
    // content may already stand at its end with the footer in view.
    if (dy > 0) {
        checkFooterReached();
    }
}

bool ScrollView::canScrollToward(Point contentMove) const {
    if (!scrollEnabled_) {
        return false;
    }
    Point offset = contentOffset();
    Point least = minContentOffset();
    Point most = maxContentOffset();
    auto hasRoom = [](double move, double at, double low, double high) {
        // An offset within half a point of an edge counts as at that edge, so rounding left over
        // from a clamp does not claim room.
        return (move > 0 && at < high - kEdgeTolerance) || (move < 0 && at > low + kEdgeTolerance);
    };
    // A shown footer claims any downward scroll, so the wheel goes on reaching it at the end of
    // the content.
    bool footerWaits = contentMove.y > 0 && refreshFooter_ && !refreshFooter_->isHidden();
    return hasRoom(contentMove.x, offset.x, least.x, most.x) ||
           hasRoom(contentMove.y, offset.y, least.y, most.y) || footerWaits;
}

void ScrollView::setRefreshHeader(std::shared_ptr<RefreshHeader> header) {
    if (header == refreshHeader_) {
        return;
    }
    if (refreshHeader_) {
        refreshHeader_->removeFromSuperview();
    }
    refreshHeader_ = std::move(header);
    if (refreshHeader_) {
        addSubview(refreshHeader_);
    }
    refreshViewsChanged();
}

void ScrollView::setRefreshFooter(std::shared_ptr<RefreshFooter> footer) {
    if (footer == refreshFooter_) {
        return;
    }
    if (refreshFooter_) {
        refreshFooter_->removeFromSuperview();
    }
    refreshFooter_ = std::move(footer);
    if (refreshFooter_) {
        addSubview(refreshFooter_);
    }
    refreshViewsChanged();
}

void ScrollView::refreshViewsChanged() {
    double width = bounds().width();
    if (refreshHeader_) {
        double height = refreshHeader_->frame().height();
        // The header sits just above the content origin, at y = -height, so it is only seen when
        // the content is pulled down or the header is refreshing.
        refreshHeader_->setFrame({0, -height, width, height});
    }
    if (refreshFooter_) {
        // The footer starts where the content ends, at y = contentSize.height, and keeps its own
        // height.
        refreshFooter_->setFrame({0, contentSize_.height, width, refreshFooter_->frame().height()});
    }
    // Pulled past the top, the content stays where the finger holds it until let go.
    if (!dragging_) {
        setContentOffset(contentOffset());
    }
}

void ScrollView::checkFooterReached() {
    if (!refreshFooter_ || refreshFooter_->isHidden() || contentSize_.height <= 0) {
        return;
    }
    // Fires once the visible bottom reaches the footer's bottom, within half a point. For example,
    // content 1000 high, a footer 50 high and bounds 600 high need an offset of at least 449.5,
    // which is where the range ends with the footer's room added.
    if (contentOffset().y + bounds().height() >= refreshFooter_->frame().maxY() - 0.5) {
        // The local copy keeps the footer alive if reachedByPerson detaches it from this view.
        auto footer = refreshFooter_;
        footer->reachedByPerson();
    }
}

std::shared_ptr<ScrollView> ScrollView::enclosing(View& view, Point contentMove) {
    // Starts at the view itself and walks up through its superviews, returning the first scroll
    // view with room.
    for (auto current = view.shared_from_this(); current; current = current->superview()) {
        auto scroller = std::dynamic_pointer_cast<ScrollView>(current);
        if (scroller && scroller->canScrollToward(contentMove)) {
            return scroller;
        }
    }
    return nullptr;
}

void ScrollView::layoutSubviews() {
    refreshViewsChanged();
    // A change of bounds size moves the maximum offset, so the offset is clamped again.
    setContentOffset(contentOffset());
}

void ScrollView::touchesBegan(const Touch& touch) {
    tracking_ = true;
    dragging_ = false;
    handedOn_ = false;
    touchDown_ = touch;
    lastTouch_ = touch.windowLocation;
    offsetAtTouchDown_ = contentOffset();
}

void ScrollView::touchesMoved(const Touch& touch) {
    if (handedOn_) {
        View::touchesMoved(touch);
        return;
    }
    if (!tracking_) {
        return;
    }
    Point now = touch.windowLocation;
    if (!dragging_) {
        Point moved{now.x - touchDown_.windowLocation.x, now.y - touchDown_.windowLocation.y};
        // Whether the drag is kept is decided once, on the first move past the threshold; after
        // that every move scrolls. While scrolling is disabled the touch never drags and ends as a
        // tap.
        if (scrollEnabled_ && std::hypot(moved.x, moved.y) > kDragThreshold) {
            if (!canScrollAlong(moved)) {
                handOn(touch);
                return;
            }
            dragging_ = true;
        }
    }
    if (dragging_) {
        dragBy({now.x - lastTouch_.x, now.y - lastTouch_.y});
    }
    // Each move scrolls by the distance from the previous move, not from the touch-down point.
    lastTouch_ = now;
}

bool ScrollView::canScrollAlong(Point fingerMove) const {
    Point least = minContentOffset();
    Point most = maxContentOffset();
    // The larger component of the finger's move decides the axis; a tie counts as horizontal.
    if (std::abs(fingerMove.y) > std::abs(fingerMove.x)) {
        // A pull past either end still means something where a refresh view waits for it.
        return most.y > least.y || refreshHeader_ || refreshFooter_;
    }
    return most.x > least.x;
}

// A drag across the way this content moves (up and down a pager that turns sideways) belongs to
// whatever encloses it, as on the phone: the enclosing views get the whole touch from its start.
void ScrollView::handOn(const Touch& touch) {
    tracking_ = false;
    handedOn_ = true;
    // Replays the stored touch-down first, so the enclosing views see a whole touch and not one
    // that starts mid-move.
    View::touchesBegan(touchDown_);
    View::touchesMoved(touch);
}

void ScrollView::dragBy(Point fingerMove) {
    Point offset = contentOffset();
    // The content moves against the finger: a finger moving down by 20 lowers the offset by 20.
    Point wanted{offset.x - fingerMove.x, offset.y - fingerMove.y};
    double top = minContentOffset().y;
    // Without a header, or while still inside the top, the move is clamped like any other. A
    // finger moving up checks the footer.
    if (!refreshHeader_ || wanted.y >= top) {
        setContentOffset(wanted);
        if (fingerMove.y < 0) {
            checkFooterReached();
        }
        return;
    }
    // Pulling past the top: only while a refresh header waits for it.
    double y = std::min(offset.y, top) - fingerMove.y * kPullResistance;
    if (offset.y > top) {
        // A move that crosses the top halves only the part past it. For example, offset 5 and a
        // finger move of 20 give a wanted y of -15, so y becomes -7.5.
        y = top - (top - wanted.y) * kPullResistance;
    }
    // The horizontal part stays clamped; only the vertical pull leaves the range.
    moveContent({clamped(wanted).x, y});
    refreshHeader_->pulled(top - y);
}

void ScrollView::touchesEnded(const Touch& touch) {
    if (handedOn_) {
        handedOn_ = false;
        View::touchesEnded(touch);
        return;
    }
    if (!tracking_) {
        return;
    }
    tracking_ = false;
    if (dragging_) {
        dragging_ = false;
        auto keepAlive = weak_from_this().lock();
        if (auto header = refreshHeader_) {
            // The header is released before the clamp below, so that a header which starts
            // refreshing now widens the top inset and the content rests below it instead of
            // snapping over it.
            header->released();
        }
        // Back within range after a pull that did not start refreshing.
        setContentOffset(contentOffset());
        // Paging snaps from where the content stood at touch-down, so the whole drag counts as one
        // move.
        cameToRest(offsetAtTouchDown_);
        // A finger that ended higher than it started scrolled the content down, toward the footer.
        if (touch.windowLocation.y < touchDown_.windowLocation.y) {
            checkFooterReached();
        }
    } else {
        tapped(touchDown_, touch);
    }
}

void ScrollView::touchesCancelled(const Touch& touch) {
    if (handedOn_) {
        handedOn_ = false;
        View::touchesCancelled(touch);
        return;
    }
    tracking_ = false;
    if (dragging_) {
        dragging_ = false;
        if (refreshHeader_) {
            // A cancelled pull resets the header to no pull and is not released, so it cannot
            // start a refresh. No rest is reported to the delegate.
            refreshHeader_->pulled(0);
        }
        setContentOffset(contentOffset());
    }
}

void ScrollView::tapped(const Touch& down, const Touch& up) {
    // Replays the recorded touch-down and the touch-up through the base View, which the header
    // says passes them to the superview.
    View::touchesBegan(down);
    View::touchesEnded(up);
}

}  // namespace ui
