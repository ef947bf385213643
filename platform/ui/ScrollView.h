#pragma once

#include <memory>

#include "ui/RefreshFooter.h"
#include "ui/RefreshHeader.h"
#include "ui/ScrollViewDelegate.h"
#include "ui/View.h"

namespace ui {

// A view whose content is larger than itself. The content offset is the bounds origin, kept
// within the content (and its insets): the content never overscrolls, except that a person may
// pull it down past its top while a refresh header is attached. A drag on the scroll view moves
// the content; a touch that does not move is a tap and goes on to the view under it, and so does
// a drag along an axis on which the content cannot move (it scrolls an enclosing scroll view).
class ScrollView : public View {
  public:
    // How far a touch moves before it counts as a drag rather than a tap.
    static constexpr double kDragThreshold = 10;

    static std::shared_ptr<ScrollView> create(const Rect& frame = {});

    Size contentSize() const { return contentSize_; }
    void setContentSize(Size size);
    Point contentOffset() const { return bounds().origin; }
    // Moves at once, clamped to the scrollable range.
    void setContentOffset(Point offset);
    const EdgeInsets& contentInset() const { return contentInset_; }
    void setContentInset(const EdgeInsets& insets);
    Point minContentOffset() const;
    Point maxContentOffset() const;

    // Whether the person can scroll; code can always set the offset.
    bool isScrollEnabled() const { return scrollEnabled_; }
    void setScrollEnabled(bool enabled) { scrollEnabled_ = enabled; }
    // With paging, a scroll by the person comes to rest on a multiple of the bounds size.
    bool isPagingEnabled() const { return pagingEnabled_; }
    void setPagingEnabled(bool enabled) { pagingEnabled_ = enabled; }
    // The content never moves past its edges here; the flag is kept so screens can state it.
    bool bounces() const { return bounces_; }
    void setBounces(bool bounces) { bounces_ = bounces; }

    std::shared_ptr<ScrollViewDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<ScrollViewDelegate> delegate) {
        delegate_ = std::move(delegate);
    }

    // One whole scroll by the person (a wheel step, a finished drag): moves the content by
    // (dx, dy), snaps to a page when paging, and reports that it came to rest. Does nothing
    // while scrolling is disabled; a scroll that moved nothing (the content stood at its edge)
    // reports nothing either, so no listener takes it for a page turned.
    void scrollBy(double dx, double dy);
    // Whether a scroll by the person of `contentMove` would move the content: scrolling is
    // enabled and the content has room that way, or a load-more footer waits below for a scroll
    // on past the end.
    bool canScrollToward(Point contentMove) const;

    // The pull-to-refresh header above the content and the load-more footer below it. Attaching
    // one replaces the one before; nullptr takes it off.
    const std::shared_ptr<RefreshHeader>& refreshHeader() const { return refreshHeader_; }
    void setRefreshHeader(std::shared_ptr<RefreshHeader> header);
    const std::shared_ptr<RefreshFooter>& refreshFooter() const { return refreshFooter_; }
    void setRefreshFooter(std::shared_ptr<RefreshFooter> footer);
    // Places the header and footer again and makes room for them; they call it when their state
    // changes.
    void refreshViewsChanged();

    // The nearest scroll view that holds `view` (the view itself included) and can scroll by
    // `contentMove`, for the wheel; nullptr when there is none.
    static std::shared_ptr<ScrollView> enclosing(View& view, Point contentMove);

    std::string className() const override { return "UIScrollView"; }

    void touchesBegan(const Touch& touch) override;
    void touchesMoved(const Touch& touch) override;
    void touchesEnded(const Touch& touch) override;
    void touchesCancelled(const Touch& touch) override;

    // Whether a drag mostly along this finger move has room to move the content; a control
    // inside the content hands such a drag over rather than keeping it.
    bool canScrollAlong(Point fingerMove) const;

  protected:
    explicit ScrollView(const Rect& frame);

    // The offset changed; subclasses bring the content for the new position on screen.
    virtual void contentOffsetDidChange() {}
    // A touch ended without becoming a drag. The default passes the tap to the superview.
    virtual void tapped(const Touch& down, const Touch& up);
    void layoutSubviews() override;

  private:
    Point clamped(Point offset) const;
    // Moves the content without holding it in range, and tells whoever listens.
    void moveContent(Point offset);
    // The room the header (while refreshing) and the footer take, beyond the content inset.
    EdgeInsets effectiveInset() const;
    void dragBy(Point fingerMove);
    void handOn(const Touch& touch);
    // The person has scrolled towards the end; the footer loads when it shows whole.
    void checkFooterReached();
    Point pageSnapped(Point start, Point current) const;
    void cameToRest(Point start);

    Size contentSize_;
    EdgeInsets contentInset_;
    bool scrollEnabled_ = true;
    bool pagingEnabled_ = false;
    bool bounces_ = true;
    std::weak_ptr<ScrollViewDelegate> delegate_;
    std::shared_ptr<RefreshHeader> refreshHeader_;
    std::shared_ptr<RefreshFooter> refreshFooter_;

    // The touch being followed, in window coordinates.
    bool tracking_ = false;
    bool dragging_ = false;
    // The touch went on to the enclosing views, as its drag was not this view's to follow.
    bool handedOn_ = false;
    Touch touchDown_;
    Point lastTouch_;
    Point offsetAtTouchDown_;
};

}  // namespace ui
