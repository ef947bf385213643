#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "ui/View.h"

namespace ui {

class NavigationController;
class NavigationItem;
class SideMenuController;

// Where a controller stands in its appearance cycle. Every transition passes through the
// "-ing" state: will-callbacks fire on entering it, did-callbacks on leaving it.
enum class AppearanceState { Disappeared, Appearing, Appeared, Disappearing };

// Manages one screen's view and its life cycle. The view is made on first access (`loadView`,
// then `viewDidLoad`, once). Containers (navigation, side menu, window, modal presentation) drive
// the appearance callbacks through `beginAppearanceTransition` / `endAppearanceTransition`.
//
// Screens subclass it with a protected constructor and are made through `make<Screen>(...)`;
// controllers always live in shared_ptrs. Parents own their children and presenters own what
// they present; the links back are weak.
class ViewController : public std::enable_shared_from_this<ViewController> {
  public:
    using Completion = std::function<void()>;

    static std::shared_ptr<ViewController> create();

    // Makes a controller of type T, which may keep its constructors protected.
    template <class T, class... Args>
    static std::shared_ptr<T> make(Args&&... args) {
        struct Made final : T {
            explicit Made(Args&&... a) : T(std::forward<Args>(a)...) {}
        };
        return std::make_shared<Made>(std::forward<Args>(args)...);
    }

    virtual ~ViewController();
    ViewController(const ViewController&) = delete;
    ViewController& operator=(const ViewController&) = delete;

    // The view, loaded on first access.
    const std::shared_ptr<View>& view();
    bool isViewLoaded() const { return view_ != nullptr; }
    // Replaces the view; meant for `loadView` overrides.
    void setView(std::shared_ptr<View> view);

    // The title also becomes the navigation item's title.
    const std::string& title() const { return title_; }
    void setTitle(const std::string& title);
    const std::shared_ptr<NavigationItem>& navigationItem();

    // Containment.
    std::shared_ptr<ViewController> parent() const { return parent_.lock(); }
    const std::vector<std::shared_ptr<ViewController>>& children() const { return children_; }
    void addChild(const std::shared_ptr<ViewController>& child);
    void removeFromParent();
    // The nearest container of each kind above this controller (not the controller itself).
    std::shared_ptr<NavigationController> navigationController() const;
    std::shared_ptr<SideMenuController> sideMenuController() const;
    // This controller's own shared_ptr as its concrete type, for handing the screen to
    // completions and delegates; nullptr when the controller is not a T or not (or no longer)
    // owned by a shared_ptr.
    template <class T>
    std::shared_ptr<T> sharedAs() {
        return std::dynamic_pointer_cast<T>(weak_from_this().lock());
    }
    template <class T>
    std::shared_ptr<const T> sharedAs() const {
        return std::dynamic_pointer_cast<const T>(weak_from_this().lock());
    }

    template <class T>
    std::shared_ptr<T> ancestorOfType() const {
        for (auto p = parent(); p; p = p->parent()) {
            if (auto found = std::dynamic_pointer_cast<T>(p)) {
                return found;
            }
        }
        return nullptr;
    }

    // Modal presentation: the presented controller covers the window until dismissed. Presenting
    // is done by the outermost container of this controller; one presentation at a time each.
    void presentViewController(const std::shared_ptr<ViewController>& controller, bool animated,
                               Completion completion = {});
    // Dismisses what this controller presents, or, when it presents nothing, this controller
    // from its presenter. Everything presented above goes with it.
    void dismissViewController(bool animated, Completion completion = {});
    std::shared_ptr<ViewController> presentedViewController() const { return presented_; }
    std::shared_ptr<ViewController> presentingViewController() const { return presenting_.lock(); }
    // The controller whose view covers this one's on screen: the last of the chain of
    // presentations starting here, or this controller when it presents nothing.
    std::shared_ptr<ViewController> topPresentedOrSelf();

    // Appearance, driven by whoever puts the view on screen or takes it off. Repeated calls in
    // the same direction are ignored; children shown inside the view follow automatically.
    void beginAppearanceTransition(bool appearing, bool animated);
    void endAppearanceTransition();
    AppearanceState appearanceState() const { return appearanceState_; }
    bool isViewOnWindow() const { return view_ && view_->window(); }

    // The responder chain: touches that the controller's own view does not handle (a tap on its
    // background or on a label) come to the controller next. The defaults pass them on to the
    // view's superview; a screen overrides them to end editing on a touch outside its fields.
    virtual void touchesBegan(const Touch& touch);
    virtual void touchesMoved(const Touch& touch);
    virtual void touchesEnded(const Touch& touch);
    virtual void touchesCancelled(const Touch& touch);

  protected:
    ViewController();

    // `body` as a callback for this controller's own controls, timers and bar items: it runs only
    // while the controller lives and never keeps it alive, as the platform's target-actions hold
    // their targets weakly. The callback takes whatever its caller passes (a control, a timer) and
    // hands it on when `body` wants it. The controller is held while `body` runs, so a body
    // that swaps the controller off its container (and so drops the container's hold) may still
    // touch it to the end.
    template <class Body>
    auto whileAlive(Body body) {
        return [weak = weak_from_this(), body = std::move(body)](auto&&... arguments) {
            auto alive = weak.lock();
            if (!alive) {
                return;
            }
            if constexpr (std::is_invocable_v<Body&, decltype(arguments)...>) {
                body(std::forward<decltype(arguments)>(arguments)...);
            } else if constexpr (std::is_invocable_v<Body&>) {
                body();
            }
        };
    }

    // Makes the view; the default is a plain clear view of the main screen's size.
    virtual void loadView();
    virtual void viewDidLoad() {}
    virtual void viewWillAppear(bool /*animated*/) {}
    virtual void viewDidAppear(bool /*animated*/) {}
    virtual void viewWillDisappear(bool /*animated*/) {}
    virtual void viewDidDisappear(bool /*animated*/) {}
    // Called when the default view lays out its subviews (after its size changed).
    virtual void viewDidLayoutSubviews() {}
    // A screen comes or goes in this controller's view: its window starts the tap count again
    // and, when animated, takes no tap for as long as the phone's transition would last.
    void screenTransitionBegan(bool animated) const;
    // Children that follow this controller's appearance: by default those whose views are
    // inside this controller's view.
    virtual std::vector<std::shared_ptr<ViewController>> appearanceChildren() const;

  private:
    class RootView;
    friend class RootView;
    using TouchHandler = void (ViewController::*)(const Touch&);

    void passToSuperview(const Touch& touch, void (View::*handler)(const Touch&));

    std::shared_ptr<ViewController> outermostController();
    void dismissPresented(bool animated);
    void forwardBegin(bool appearing, bool animated);
    void forwardEnd();

    std::shared_ptr<View> view_;
    std::string title_;
    std::shared_ptr<NavigationItem> navigationItem_;
    std::weak_ptr<ViewController> parent_;
    std::vector<std::shared_ptr<ViewController>> children_;
    std::shared_ptr<ViewController> presented_;
    std::weak_ptr<ViewController> presenting_;
    AppearanceState appearanceState_ = AppearanceState::Disappeared;
    bool transitionAnimated_ = false;
    std::vector<std::weak_ptr<ViewController>> transitioningChildren_;
};

}  // namespace ui
