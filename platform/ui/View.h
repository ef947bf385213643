#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/Canvas.h"
#include "ui/Color.h"
#include "ui/Geometry.h"

namespace ui {

class TapGestureRecognizer;
class Window;

// One touch as the window delivers it; the location is in window coordinates.
struct Touch {
    Point windowLocation;
    int tapCount = 1;
};

// The base of everything on screen. Views are made only through `create` (or a subclass's own
// factory) and always live in shared_ptrs: the superview owns its subviews, the back pointer is
// weak. Subviews are kept in z-order, the last one on top.
class View : public std::enable_shared_from_this<View> {
  public:
    static std::shared_ptr<View> create(const Rect& frame = {});
    virtual ~View();

    View(const View&) = delete;
    View& operator=(const View&) = delete;

    // Geometry. The frame is in the superview's bounds coordinates; the bounds origin moves the
    // content (scrolling).
    const Rect& frame() const { return frame_; }
    void setFrame(const Rect& frame);
    Rect bounds() const { return {boundsOrigin_, frame_.size}; }
    void setBoundsOrigin(Point origin);
    Point center() const { return frame_.center(); }
    void setCenter(Point center);

    // Appearance.
    const Color& backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(const Color& color);
    // The model values: inside Animator::animate they change at once, while painting shows the
    // animation (Animator::presentedAlpha, presentedScale).
    double alpha() const { return alpha_; }
    void setAlpha(double alpha);
    // A uniform scale about the view's centre, applied when painting (1 is the view's own size).
    // It changes neither the frame nor hit testing.
    double scale() const { return scale_; }
    void setScale(double scale);
    bool isHidden() const { return hidden_; }
    void setHidden(bool hidden);
    bool clipsToBounds() const { return clipsToBounds_; }
    void setClipsToBounds(bool clips);
    double cornerRadius() const { return cornerRadius_; }
    void setCornerRadius(double radius);
    double borderWidth() const { return borderWidth_; }
    void setBorderWidth(double width);
    const Color& borderColor() const { return borderColor_; }
    void setBorderColor(const Color& color);

    // Identity.
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    const std::string& accessibilityIdentifier() const { return accessibilityIdentifier_; }
    void setAccessibilityIdentifier(std::string id) { accessibilityIdentifier_ = std::move(id); }
    const std::string& accessibilityLabel() const { return accessibilityLabel_; }
    void setAccessibilityLabel(std::string label) { accessibilityLabel_ = std::move(label); }
    // A short class name for hierarchy dumps and finding views by class ("UILabel", "UIButton").
    virtual std::string className() const { return "UIView"; }
    // What a person reads on this view itself (not its subviews); empty when nothing.
    virtual std::string visibleText() const { return {}; }
    // The grey hint text shown while the view is empty (text fields).
    virtual std::string placeholderText() const { return {}; }

    // Interaction.
    bool isUserInteractionEnabled() const { return userInteractionEnabled_; }
    void setUserInteractionEnabled(bool enabled) { userInteractionEnabled_ = enabled; }
    // Tap recognisers on this view. Adding one lets the view take touches (labels and image views
    // take none until then).
    void addGestureRecognizer(const std::shared_ptr<TapGestureRecognizer>& recognizer);
    void removeGestureRecognizer(const TapGestureRecognizer& recognizer);
    const std::vector<std::shared_ptr<TapGestureRecognizer>>& gestureRecognizers() const {
        return gestureRecognizers_;
    }

    // Hierarchy.
    std::shared_ptr<View> superview() const { return superview_.lock(); }
    const std::vector<std::shared_ptr<View>>& subviews() const { return subviews_; }
    void addSubview(const std::shared_ptr<View>& view);
    void insertSubview(const std::shared_ptr<View>& view, std::size_t index);
    void insertSubviewBelow(const std::shared_ptr<View>& view, const View& sibling);
    void bringSubviewToFront(const View& view);
    void sendSubviewToBack(const View& view);
    void removeFromSuperview();
    bool isDescendantOf(const View& ancestor) const;
    // The first view with the tag in this subtree, this view included, depth first.
    std::shared_ptr<View> viewWithTag(int tag);
    // The window at the root of the tree, if the view is on one.
    Window* window() const;

    // Coordinates.
    Point convertToWindow(Point local) const;
    Point convertFromWindow(Point windowPoint) const;
    Rect frameInWindow() const;

    // Hit testing: the deepest visible, interactive, non-transparent view under `point` (in this
    // view's bounds coordinates), searching subviews from the top.
    virtual std::shared_ptr<View> hitTest(Point point);
    virtual bool pointInside(Point point) const;

    // Layout and display.
    void setNeedsLayout();
    void layoutIfNeeded();
    void setNeedsDisplay();
    // A process-wide counter bumped whenever anything visible changes, and moving with the clock
    // while an animation plays; the shell repaints when it moves.
    static unsigned long displayGeneration();

    // Painting: the view's own content in its bounds coordinates (background and border are drawn
    // by the painter before this).
    virtual void draw(Canvas& canvas);

    // Touch handling, overridden by controls. The default passes the touch to the superview.
    virtual void touchesBegan(const Touch& touch);
    virtual void touchesMoved(const Touch& touch);
    virtual void touchesEnded(const Touch& touch);
    virtual void touchesCancelled(const Touch& touch);
    // A turn of the mouse wheel over the view, in notches (dy > 0: turned away from the person).
    // A view that uses it (a map zooms) answers true; the default answers false, leaving it to
    // the enclosing views and last to the scroll view under the pointer.
    virtual bool scrollWheel(Point windowLocation, double dx, double dy);

    // The size the view would like to have, for labels and buttons; (0, 0) when it has no opinion.
    virtual Size sizeThatFits(Size limit) const;
    void sizeToFit();

  protected:
    explicit View(const Rect& frame = {});

    virtual void layoutSubviews() {}
    virtual void didMoveToSuperview() {}
    virtual void didMoveToWindow() {}
    virtual void willRemoveSubview(View&) {}

  private:
    void attach(const std::shared_ptr<View>& view, std::size_t index);
    void notifyWindowChange();
    std::size_t indexOf(const View& view) const;

    Rect frame_;
    Point boundsOrigin_;
    Color backgroundColor_;
    double alpha_ = 1.0;
    double scale_ = 1.0;
    bool hidden_ = false;
    bool clipsToBounds_ = false;
    double cornerRadius_ = 0;
    double borderWidth_ = 0;
    Color borderColor_ = Color::black();
    int tag_ = 0;
    std::string accessibilityIdentifier_;
    std::string accessibilityLabel_;
    bool userInteractionEnabled_ = true;
    std::vector<std::shared_ptr<TapGestureRecognizer>> gestureRecognizers_;
    bool needsLayout_ = true;
    std::weak_ptr<View> superview_;
    std::vector<std::shared_ptr<View>> subviews_;
};

}  // namespace ui
