#include "ui/ScrollView.h"

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

// A scroll shorter than this stays on its page when paging.
constexpr double kPagingSlop = 10;

// The page offset to rest on after moving from `start` to `current` with pages of `page`: the
// next page in the direction of the move, or more when the move covered more pages.
double snapAxis(double start, double current, double page) {
    if (page <= 0) {
        return current;
    }
    double startPage = std::round(start / page);
    double moved = current - start;
    if (std::abs(moved) < kPagingSlop) {
        return startPage * page;
    }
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
    setContentOffset(contentOffset());
}

void ScrollView::setContentInset(const EdgeInsets& insets) {
    if (insets == contentInset_) {
        return;
    }
    contentInset_ = insets;
    setContentOffset(contentOffset());
}

Point ScrollView::minContentOffset() const {
    return {-contentInset_.left, -contentInset_.top};
}

Point ScrollView::maxContentOffset() const {
    Point least = minContentOffset();
    Size size = bounds().size;
    return {std::max(least.x, contentSize_.width + contentInset_.right - size.width),
            std::max(least.y, contentSize_.height + contentInset_.bottom - size.height)};
}

Point ScrollView::clamped(Point offset) const {
    Point least = minContentOffset();
    Point most = maxContentOffset();
    return {std::clamp(offset.x, least.x, most.x), std::clamp(offset.y, least.y, most.y)};
}

void ScrollView::setContentOffset(Point offset) {
    offset = clamped(offset);
    if (offset == contentOffset()) {
        return;
    }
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
    cameToRest(start);
}

std::shared_ptr<ScrollView> ScrollView::enclosing(View& view) {
    for (auto current = view.shared_from_this(); current; current = current->superview()) {
        if (auto scroller = std::dynamic_pointer_cast<ScrollView>(current)) {
            return scroller;
        }
    }
    return nullptr;
}

void ScrollView::layoutSubviews() {
    setContentOffset(contentOffset());
}

void ScrollView::touchesBegan(const Touch& touch) {
    tracking_ = true;
    dragging_ = false;
    touchDown_ = touch;
    lastTouch_ = touch.windowLocation;
    offsetAtTouchDown_ = contentOffset();
}

void ScrollView::touchesMoved(const Touch& touch) {
    if (!tracking_) {
        return;
    }
    Point now = touch.windowLocation;
    if (!dragging_) {
        double distance =
            std::hypot(now.x - touchDown_.windowLocation.x, now.y - touchDown_.windowLocation.y);
        dragging_ = scrollEnabled_ && distance > kDragThreshold;
    }
    if (dragging_) {
        Point offset = contentOffset();
        setContentOffset({offset.x - (now.x - lastTouch_.x), offset.y - (now.y - lastTouch_.y)});
    }
    lastTouch_ = now;
}

void ScrollView::touchesEnded(const Touch& touch) {
    if (!tracking_) {
        return;
    }
    tracking_ = false;
    if (dragging_) {
        dragging_ = false;
        cameToRest(offsetAtTouchDown_);
    } else {
        tapped(touchDown_, touch);
    }
}

void ScrollView::touchesCancelled(const Touch&) {
    tracking_ = false;
    dragging_ = false;
}

void ScrollView::tapped(const Touch& down, const Touch& up) {
    View::touchesBegan(down);
    View::touchesEnded(up);
}

}  // namespace ui
