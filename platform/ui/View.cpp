/*
 * Implements the base view: setters that skip unchanged values, report position, alpha and scale
 * changes to the Animator, and bump one process-wide counter; a tree of owned subviews with weak
 * back pointers, kept in z-order; coordinate conversion and hit testing; and a lazy layout pass.
 * Every visible change goes through setNeedsDisplay or setNeedsLayout, and both increment
 * gDisplayGeneration, which displayGeneration reads. Hierarchy changes call didMoveToSuperview
 * and, when a view joins or leaves a window, didMoveToWindow down its whole subtree. Touches no
 * subclass handles climb the superview chain.
 */
#include "ui/View.h"

#include <algorithm>
#include <atomic>

#include "foundation/RunLoop.h"
#include "ui/Animator.h"
#include "ui/TapGestureRecognizer.h"
#include "ui/Window.h"

namespace ui {

namespace {
// Only ever incremented; its value means nothing by itself, only whether it moved since the last
// read.
std::atomic<unsigned long> gDisplayGeneration{0};
}

// Built with new because the constructor is protected, out of make_shared's reach.
std::shared_ptr<View> View::create(const Rect& frame) {
    return std::shared_ptr<View>(new View(frame));
}

View::View(const Rect& frame) : frame_(frame) {}

View::~View() = default;

// An equal frame returns early, so it triggers no layout and no repaint.
void View::setFrame(const Rect& frame) {
    if (frame == frame_) {
        return;
    }
    // Measured before frame_ is overwritten; only a size change asks for layout, while x and y
    // changes go to the Animator with old and new values.
    bool resized = frame.size != frame_.size;
    if (frame.origin.x != frame_.origin.x) {
        Animator::noteChange(*this, Animator::Property::X, frame_.origin.x, frame.origin.x);
    }
    if (frame.origin.y != frame_.origin.y) {
        Animator::noteChange(*this, Animator::Property::Y, frame_.origin.y, frame.origin.y);
    }
    frame_ = frame;
    if (resized) {
        setNeedsLayout();
    }
    setNeedsDisplay();
}

void View::setBoundsOrigin(Point origin) {
    if (origin == boundsOrigin_) {
        return;
    }
    boundsOrigin_ = origin;
    setNeedsDisplay();
}

// Keeps the size: centre (50, 50) with size 20×10 gives origin (40, 45).
void View::setCenter(Point center) {
    setFrame({center.x - frame_.width() / 2, center.y - frame_.height() / 2, frame_.width(),
              frame_.height()});
}

void View::setBackgroundColor(const Color& color) {
    if (color == backgroundColor_) {
        return;
    }
    backgroundColor_ = color;
    setNeedsDisplay();
}

void View::setAlpha(double alpha) {
    // Clamped before the comparison, so setAlpha(1.5) on an opaque view becomes 1.0 and changes
    // nothing.
    alpha = std::clamp(alpha, 0.0, 1.0);
    if (alpha == alpha_) {
        return;
    }
    Animator::noteChange(*this, Animator::Property::Alpha, alpha_, alpha);
    alpha_ = alpha;
    setNeedsDisplay();
}

void View::setScale(double scale) {
    if (scale == scale_) {
        return;
    }
    Animator::noteChange(*this, Animator::Property::Scale, scale_, scale);
    scale_ = scale;
    setNeedsDisplay();
}

void View::setHidden(bool hidden) {
    if (hidden == hidden_) {
        return;
    }
    hidden_ = hidden;
    setNeedsDisplay();
}

void View::setClipsToBounds(bool clips) {
    if (clips == clipsToBounds_) {
        return;
    }
    clipsToBounds_ = clips;
    setNeedsDisplay();
}

void View::setCornerRadius(double radius) {
    if (radius == cornerRadius_) {
        return;
    }
    cornerRadius_ = radius;
    setNeedsDisplay();
}

void View::setBorderWidth(double width) {
    if (width == borderWidth_) {
        return;
    }
    borderWidth_ = width;
    setNeedsDisplay();
}

void View::setBorderColor(const Color& color) {
    if (color == borderColor_) {
        return;
    }
    borderColor_ = color;
    setNeedsDisplay();
}

// Adding a recognizer that is already on this view removes it and appends it again, so it is never
// listed twice. Interaction is switched on even if it was turned off before.
void View::addGestureRecognizer(const std::shared_ptr<TapGestureRecognizer>& recognizer) {
    if (!recognizer) {
        return;
    }
    if (auto previous = recognizer->view()) {
        previous->removeGestureRecognizer(*recognizer);
    }
    recognizer->view_ = weak_from_this();
    gestureRecognizers_.push_back(recognizer);
    userInteractionEnabled_ = true;
}

// Matches by identity and clears the removed recognizer's back pointer.
void View::removeGestureRecognizer(const TapGestureRecognizer& recognizer) {
    std::erase_if(gestureRecognizers_, [&](const std::shared_ptr<TapGestureRecognizer>& r) {
        if (r.get() != &recognizer) {
            return false;
        }
        r->view_.reset();
        return true;
    });
}

// Answers subviews_.size() when the view is not a subview; callers treat that as "not found".
std::size_t View::indexOf(const View& view) const {
    auto it = std::find_if(subviews_.begin(), subviews_.end(),
                           [&](const std::shared_ptr<View>& v) { return v.get() == &view; });
    return static_cast<std::size_t>(it - subviews_.begin());
}

void View::addSubview(const std::shared_ptr<View>& view) {
    insertSubview(view, subviews_.size());
}

// A null view or the view itself is ignored.
void View::insertSubview(const std::shared_ptr<View>& view, std::size_t index) {
    if (!view || view.get() == this) {
        return;
    }
    auto keep = view;  // removing from the old superview must not destroy it
    // Already a subview: only reorder, with no move notifications. The index is clamped after the
    // erase, so it counts among the other subviews: [A, B, C] with A inserted at 2 gives [B, C,
    // A].
    if (view->superview().get() == this) {
        std::size_t current = indexOf(*view);
        subviews_.erase(subviews_.begin() + static_cast<std::ptrdiff_t>(current));
        index = std::min(index, subviews_.size());
        subviews_.insert(subviews_.begin() + static_cast<std::ptrdiff_t>(index), keep);
        setNeedsDisplay();
        return;
    }
    // The old superview lets go first, with its notifications, before this view takes it.
    view->removeFromSuperview();
    attach(keep, std::min(index, subviews_.size()));
}

// An unknown sibling gives index size(), putting the view on top. When the view already sits below
// the sibling, erasing it shifts the sibling down one: [A, B, C] with A below C gives index 1 and
// [B, A, C].
void View::insertSubviewBelow(const std::shared_ptr<View>& view, const View& sibling) {
    std::size_t index = indexOf(sibling);
    if (view && view->superview().get() == this && indexOf(*view) < index) {
        --index;
    }
    insertSubview(view, index);
}

// The superview link is set before didMoveToSuperview, so the handler already sees its new parent;
// the window walk runs only when this tree is on a window.
void View::attach(const std::shared_ptr<View>& view, std::size_t index) {
    subviews_.insert(subviews_.begin() + static_cast<std::ptrdiff_t>(index), view);
    view->superview_ = weak_from_this();
    view->didMoveToSuperview();
    if (window()) {
        view->notifyWindowChange();
    }
    setNeedsLayout();
    setNeedsDisplay();
}

void View::bringSubviewToFront(const View& view) {
    std::size_t i = indexOf(view);
    // A view that is not found, or is already last, is left alone.
    if (i >= subviews_.size() || i + 1 == subviews_.size()) {
        return;
    }
    auto keep = subviews_[i];
    subviews_.erase(subviews_.begin() + static_cast<std::ptrdiff_t>(i));
    subviews_.push_back(keep);
    setNeedsDisplay();
}

void View::sendSubviewToBack(const View& view) {
    std::size_t i = indexOf(view);
    // A view that is not found, or is already first, is left alone.
    if (i == 0 || i >= subviews_.size()) {
        return;
    }
    auto keep = subviews_[i];
    subviews_.erase(subviews_.begin() + static_cast<std::ptrdiff_t>(i));
    subviews_.insert(subviews_.begin(), keep);
    setNeedsDisplay();
}

void View::removeFromSuperview() {
    auto parent = superview();
    if (!parent) {
        return;
    }
    auto self = shared_from_this();  // keeps this view alive through the notifications
    // Read before unlinking, because afterwards window() finds no window.
    bool wasOnWindow = window() != nullptr;
    // Called while the view is still in the parent's list.
    parent->willRemoveSubview(*this);
    std::size_t i = parent->indexOf(*this);
    // Checked in case willRemoveSubview already took the view out.
    if (i < parent->subviews_.size()) {
        parent->subviews_.erase(parent->subviews_.begin() + static_cast<std::ptrdiff_t>(i));
    }
    superview_.reset();
    didMoveToSuperview();
    if (wasOnWindow) {
        notifyWindowChange();
    }
    parent->setNeedsDisplay();
}

void View::notifyWindowChange() {
    // Depth first, the parent before its children.
    didMoveToWindow();
    // Copy: a handler may change the subviews.
    auto children = subviews_;
    for (auto& child : children) {
        child->notifyWindowChange();
    }
}

bool View::isDescendantOf(const View& ancestor) const {
    // Counts the view itself as its own descendant.
    for (const View* v = this; v; v = v->superview_.lock().get()) {
        if (v == &ancestor) {
            return true;
        }
    }
    return false;
}

// Tags default to 0, so viewWithTag(0) finds the first untagged view.
std::shared_ptr<View> View::viewWithTag(int tag) {
    if (tag_ == tag) {
        return shared_from_this();
    }
    for (auto& child : subviews_) {
        if (auto found = child->viewWithTag(tag)) {
            return found;
        }
    }
    return nullptr;
}

Window* View::window() const {
    const View* top = this;
    for (auto parent = superview_.lock(); parent; parent = parent->superview_.lock()) {
        top = parent.get();
    }
    // Null unless the root of the tree is a Window; a Window asked directly answers itself.
    return dynamic_cast<Window*>(const_cast<View*>(top));
}

// Adds each level's frame origin minus its bounds origin, the root included. Local (5, 5) in a
// view at (10, 20) inside a parent at (0, 100) scrolled to y 50 gives (15, 25), then (15, 75).
Point View::convertToWindow(Point local) const {
    Point p = local;
    const View* v = this;
    while (v) {
        p.x += v->frame_.x() - v->boundsOrigin_.x;
        p.y += v->frame_.y() - v->boundsOrigin_.y;
        auto parent = v->superview_.lock();
        v = parent.get();
    }
    return p;
}

// Exact because the conversion is a pure translation; scale plays no part.
Point View::convertFromWindow(Point windowPoint) const {
    Point origin = convertToWindow({0, 0});
    return {windowPoint.x - origin.x, windowPoint.y - origin.y};
}

Rect View::frameInWindow() const {
    // Converting the bounds origin cancels the view's own scroll offset and lands on its top-left
    // corner.
    Point origin = convertToWindow(boundsOrigin_);
    return {origin, frame_.size};
}

bool View::pointInside(Point point) const {
    return bounds().contains(point);
}

std::shared_ptr<View> View::hitTest(Point point) {
    // Alpha below 0.01 counts as invisible. pointInside comes first, so a subview sticking out
    // past its parent's bounds cannot be hit there.
    if (hidden_ || !userInteractionEnabled_ || alpha_ < 0.01 || !pointInside(point)) {
        return nullptr;
    }
    // From the last subview back, so the one on top wins.
    for (auto it = subviews_.rbegin(); it != subviews_.rend(); ++it) {
        const auto& child = *it;
        Point inChild{point.x - child->frame_.x() + child->boundsOrigin_.x,
                      point.y - child->frame_.y() + child->boundsOrigin_.y};
        if (auto hit = child->hitTest(inChild)) {
            return hit;
        }
    }
    return shared_from_this();
}

void View::setNeedsLayout() {
    needsLayout_ = true;
    ++gDisplayGeneration;
}

void View::layoutIfNeeded() {
    if (needsLayout_) {
        // Cleared before layoutSubviews, so a setNeedsLayout from inside it is kept for the next
        // pass.
        needsLayout_ = false;
        layoutSubviews();
    }
    // Children are visited even when this view was clean; the copy survives a child's layout
    // changing this list.
    auto children = subviews_;
    for (auto& child : children) {
        child->layoutIfNeeded();
    }
}

void View::setNeedsDisplay() {
    ++gDisplayGeneration;
}

unsigned long View::displayGeneration() {
    // While something animates, every frame's time is a new picture.
    constexpr double kFramesPerSecond = 60;
    unsigned long frame = 0;
    if (Animator::isAnimatingDisplay()) {
        // At 2.5 s this adds 151; the 1 makes the value move even at time 0 when an animation
        // starts.
        frame =
            1 + static_cast<unsigned long>(foundation::RunLoop::main().now() * kFramesPerSecond);
    }
    return gDisplayGeneration.load() + frame;
}

void View::draw(Canvas&) {}

void View::touchesBegan(const Touch& touch) {
    // At the root the touch is dropped.
    if (auto parent = superview()) {
        parent->touchesBegan(touch);
    }
}

void View::touchesMoved(const Touch& touch) {
    if (auto parent = superview()) {
        parent->touchesMoved(touch);
    }
}

void View::touchesEnded(const Touch& touch) {
    if (auto parent = superview()) {
        parent->touchesEnded(touch);
    }
}

void View::touchesCancelled(const Touch& touch) {
    if (auto parent = superview()) {
        parent->touchesCancelled(touch);
    }
}

bool View::scrollWheel(Point, double, double) {
    return false;
}

Size View::sizeThatFits(Size) const {
    return {};
}

void View::sizeToFit() {
    // The default sizeThatFits answers (0, 0), so a plain view shrinks to zero size and keeps its
    // origin.
    Size size = sizeThatFits({0, 0});
    setFrame({frame_.origin, size});
}

}  // namespace ui
