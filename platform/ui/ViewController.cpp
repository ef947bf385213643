/*
 * Implements view controllers: lazily loaded root views, a parent and child tree, modal
 * presentation on a window, and appearance callbacks passed down to children whose views are
 * shown. The outermost controller of a tree is the one that presents or is presented; presenting
 * swaps the window's content view and links presented_ and presenting_ both ways. Appearance moves
 * through Appearing, Appeared, Disappearing and Disappeared. A begin call already heading that way
 * is ignored, and each begin forwards to visible children, kept weakly, so the matching end
 * reaches those same children.
 */
#include "ui/ViewController.h"

#include <algorithm>

#include "foundation/Log.h"
#include "ui/Application.h"
#include "ui/NavigationController.h"
#include "ui/NavigationItem.h"
#include "ui/SideMenuController.h"
#include "ui/Window.h"

namespace ui {

// The default view of a controller: it tells the controller when it has laid out its subviews,
// which is how containers keep their children's frames in step with their own size.
class ViewController::RootView : public View {
  public:
    // Built with new because the constructor is private.
    static std::shared_ptr<RootView> create(const std::weak_ptr<ViewController>& owner,
                                            const Rect& frame) {
        return std::shared_ptr<RootView>(new RootView(owner, frame));
    }

    // The controller is the next responder of its view.
    void touchesBegan(const Touch& touch) override {
        pass(touch, &ViewController::touchesBegan, &View::touchesBegan);
    }
    void touchesMoved(const Touch& touch) override {
        pass(touch, &ViewController::touchesMoved, &View::touchesMoved);
    }
    void touchesEnded(const Touch& touch) override {
        pass(touch, &ViewController::touchesEnded, &View::touchesEnded);
    }
    void touchesCancelled(const Touch& touch) override {
        pass(touch, &ViewController::touchesCancelled, &View::touchesCancelled);
    }

  protected:
    // The owner is weak, since the controller owns this view through view_ and a strong link back
    // would form a cycle.
    void layoutSubviews() override {
        if (auto owner = owner_.lock()) {
            owner->viewDidLayoutSubviews();
        }
    }

  private:
    RootView(std::weak_ptr<ViewController> owner, const Rect& frame)
        : View(frame), owner_(std::move(owner)) {}

    // Once the controller is gone, the touch goes straight up the superview chain.
    void pass(const Touch& touch, TouchHandler toOwner, void (View::*toSuperview)(const Touch&)) {
        if (auto owner = owner_.lock()) {
            (*owner.*toOwner)(touch);
        } else if (auto next = superview()) {
            (*next.*toSuperview)(touch);
        }
    }

    std::weak_ptr<ViewController> owner_;
};

// With no view or no superview the touch is dropped.
void ViewController::passToSuperview(const Touch& touch, void (View::*handler)(const Touch&)) {
    if (auto next = view_ ? view_->superview() : nullptr) {
        (*next.*handler)(touch);
    }
}

void ViewController::touchesBegan(const Touch& touch) {
    passToSuperview(touch, &View::touchesBegan);
}

void ViewController::touchesMoved(const Touch& touch) {
    passToSuperview(touch, &View::touchesMoved);
}

void ViewController::touchesEnded(const Touch& touch) {
    passToSuperview(touch, &View::touchesEnded);
}

void ViewController::touchesCancelled(const Touch& touch) {
    passToSuperview(touch, &View::touchesCancelled);
}

std::shared_ptr<ViewController> ViewController::create() {
    return make<ViewController>();
}

ViewController::ViewController() = default;

ViewController::~ViewController() = default;

const std::shared_ptr<View>& ViewController::view() {
    if (!view_) {
        // If an override of loadView leaves view_ null, the base version supplies a RootView;
        // viewDidLoad runs once, after view_ is set.
        loadView();
        if (!view_) {
            ViewController::loadView();
        }
        viewDidLoad();
    }
    return view_;
}

// Setting a view before the first view() call means loadView and viewDidLoad never run.
void ViewController::setView(std::shared_ptr<View> view) {
    view_ = std::move(view);
}

void ViewController::loadView() {
    view_ = RootView::create(weak_from_this(), Application::shared().mainScreenBounds());
}

void ViewController::setTitle(const std::string& title) {
    if (title == title_) {
        return;
    }
    title_ = title;
    // Creates the navigation item if it does not exist yet.
    navigationItem()->setTitle(title);
}

const std::shared_ptr<NavigationItem>& ViewController::navigationItem() {
    if (!navigationItem_) {
        // Starts with the current title, so a title set earlier is not lost.
        navigationItem_ = NavigationItem::create(title_);
    }
    return navigationItem_;
}

void ViewController::addChild(const std::shared_ptr<ViewController>& child) {
    // Null, self and an existing child are ignored; a child elsewhere first leaves its old parent.
    // Views are not touched.
    if (!child || child.get() == this || child->parent().get() == this) {
        return;
    }
    child->removeFromParent();
    children_.push_back(child);
    child->parent_ = weak_from_this();
}

void ViewController::removeFromParent() {
    auto parent = parent_.lock();
    if (!parent) {
        return;
    }
    // Keeps this controller alive through the erase.
    auto self = shared_from_this();  // the parent's reference may be the last one
    auto& siblings = parent->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), self), siblings.end());
    parent_.reset();
}

std::shared_ptr<NavigationController> ViewController::navigationController() const {
    return ancestorOfType<NavigationController>();
}

std::shared_ptr<SideMenuController> ViewController::sideMenuController() const {
    return ancestorOfType<SideMenuController>();
}

std::shared_ptr<ViewController> ViewController::outermostController() {
    auto top = shared_from_this();
    // Presentation always happens on this top controller, whichever child asked.
    while (auto up = top->parent()) {
        top = up;
    }
    return top;
}

std::shared_ptr<ViewController> ViewController::topPresentedOrSelf() {
    auto top = shared_from_this();
    while (top->presented_) {
        top = top->presented_;
    }
    return top;
}

void ViewController::presentViewController(const std::shared_ptr<ViewController>& controller,
                                           bool animated, Completion completion) {
    auto host = outermostController();
    // Rejected calls return before completion, so it does not run.
    if (!controller || controller == host || controller->parent() ||
        controller->presenting_.lock()) {
        foundation::Log::write("presentViewController: the controller cannot be presented");
        return;
    }
    if (host->presented_) {
        foundation::Log::write("presentViewController: already presenting a controller");
        return;
    }
    Window* window = host->view_ ? host->view_->window() : nullptr;
    if (!window) {
        foundation::Log::write("presentViewController: the presenter is not on a window");
        return;
    }
    // Loads the incoming view before any callbacks run.
    const auto& incoming = controller->view();
    host->beginAppearanceTransition(false, animated);
    controller->beginAppearanceTransition(true, animated);
    host->presented_ = controller;
    controller->presenting_ = host;
    // Held while the presenter's view is still on the window, which it leaves now.
    host->screenTransitionBegan(animated);
    window->showContentView(incoming, host->view_);
    host->endAppearanceTransition();
    controller->endAppearanceTransition();
    // Runs at once, even when animated.
    if (completion) {
        completion();
    }
}

void ViewController::dismissViewController(bool animated, Completion completion) {
    auto host = outermostController();
    // A host that presents dismisses its own presented controller; a host that is itself presented
    // asks its presenter. Completion runs even when nothing was dismissed.
    auto presenter = host->presented_ ? host : host->presenting_.lock();
    if (presenter) {
        presenter->dismissPresented(animated);
    }
    if (completion) {
        completion();
    }
}

void ViewController::dismissPresented(bool animated) {
    auto presented = presented_;
    // The controller actually on screen: when A presents B and B presents C, dismissing from A
    // hides C.
    auto covering = presented->topPresentedOrSelf();
    auto self = shared_from_this();
    // Off a window, only the links are cleared, with no appearance callbacks.
    Window* window = covering->view_ ? covering->view_->window() : nullptr;
    if (window) {
        covering->beginAppearanceTransition(false, animated);
        beginAppearanceTransition(true, animated);
        window->showContentView(view(), covering->view_);
        // Called after the swap, once this view is on the window that screenTransitionBegan needs.
        screenTransitionBegan(animated);
    }
    presented->presenting_.reset();
    presented_.reset();
    if (window) {
        covering->endAppearanceTransition();
        endAppearanceTransition();
    }
}

void ViewController::screenTransitionBegan(bool animated) const {
    // Does nothing while the view is off a window.
    if (Window* window = view_ ? view_->window() : nullptr) {
        window->screenTransitionBegan(animated);
    }
}

std::vector<std::shared_ptr<ViewController>> ViewController::appearanceChildren() const {
    std::vector<std::shared_ptr<ViewController>> shown;
    for (const auto& child : children_) {
        // Only children whose views sit inside this view, and are not this view itself, count as
        // shown.
        if (view_ && child->view_ && child->view_ != view_ &&
            child->view_->isDescendantOf(*view_)) {
            shown.push_back(child);
        }
    }
    return shown;
}

void ViewController::beginAppearanceTransition(bool appearing, bool animated) {
    // A repeated begin in the same direction is a no-op, so nested containers never call back
    // twice.
    bool alreadyThere = appearing ? (appearanceState_ == AppearanceState::Appearing ||
                                     appearanceState_ == AppearanceState::Appeared)
                                  : (appearanceState_ == AppearanceState::Disappearing ||
                                     appearanceState_ == AppearanceState::Disappeared);
    if (alreadyThere) {
        return;
    }
    auto self = shared_from_this();  // a callback may drop the last outside reference
    if (appearing) {
        // An appearing controller loads its view first.
        view();
    }
    transitionAnimated_ = animated;
    // Set before the callback, so viewWillAppear already reads the new state.
    appearanceState_ = appearing ? AppearanceState::Appearing : AppearanceState::Disappearing;
    if (appearing) {
        viewWillAppear(animated);
    } else {
        viewWillDisappear(animated);
    }
    forwardBegin(appearing, animated);
}

void ViewController::endAppearanceTransition() {
    auto self = shared_from_this();
    // Does nothing unless a transition is under way; the animated flag is the one begin stored.
    if (appearanceState_ == AppearanceState::Appearing) {
        appearanceState_ = AppearanceState::Appeared;
        viewDidAppear(transitionAnimated_);
    } else if (appearanceState_ == AppearanceState::Disappearing) {
        appearanceState_ = AppearanceState::Disappeared;
        viewDidDisappear(transitionAnimated_);
    } else {
        return;
    }
    forwardEnd();
}

void ViewController::forwardBegin(bool appearing, bool animated) {
    // Children are kept weakly, so a child that goes away before the end is skipped.
    transitioningChildren_.clear();
    for (const auto& child : appearanceChildren()) {
        transitioningChildren_.push_back(child);
        child->beginAppearanceTransition(appearing, animated);
    }
}

void ViewController::forwardEnd() {
    // Moved out first so a callback may start a new transition and fill the list again; the clear
    // leaves the moved-from vector surely empty.
    auto children = std::move(transitioningChildren_);
    transitioningChildren_.clear();
    for (const auto& weakChild : children) {
        if (auto child = weakChild.lock()) {
            child->endAppearanceTransition();
        }
    }
}

}  // namespace ui
