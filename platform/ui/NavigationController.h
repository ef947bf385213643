#pragma once

#include <memory>
#include <vector>

#include "ui/NavigationBar.h"
#include "ui/ViewController.h"

namespace ui {

// A stack of screens under one navigation bar; the top screen's view fills the area the bar
// leaves. Transitions are immediate, but the appearance callbacks keep the platform's order:
// the incoming screen loads its view, then the outgoing one is told it will disappear, the
// incoming one that it will appear, the outgoing one that it did disappear and the incoming one
// that it did appear. Callbacks fire only while the navigation controller is on a window. An
// animated transition holds the window's touches for as long as the phone's slide lasts, so the
// second click of a double click never lands on the screen that the first one brought.
class NavigationController : public ViewController {
  public:
    using Stack = std::vector<std::shared_ptr<ViewController>>;

    static std::shared_ptr<NavigationController> create(
        std::shared_ptr<ViewController> root = nullptr);

    const Stack& viewControllers() const { return stack_; }
    std::shared_ptr<ViewController> topViewController() const;

    void push(std::shared_ptr<ViewController> controller, bool animated);
    // Answers the popped controller, or nullptr when only the root is left.
    std::shared_ptr<ViewController> pop(bool animated);
    // Answer the popped controllers, bottom first; empty when nothing was popped.
    Stack popToRoot(bool animated);
    Stack popTo(const std::shared_ptr<ViewController>& controller, bool animated);
    // Replaces the whole stack; the last entry becomes the top. Nulls and repeats are dropped.
    void setViewControllers(Stack controllers, bool animated);
    // Whether the last push, pop or stack change asked for animation.
    bool lastTransitionAnimated() const { return lastTransitionAnimated_; }

    const std::shared_ptr<NavigationBar>& navigationBar() const { return bar_; }
    bool isNavigationBarHidden() const { return bar_->isHidden(); }
    void setNavigationBarHidden(bool hidden, bool animated);

  protected:
    NavigationController();

    void loadView() override;
    void viewDidLayoutSubviews() override;

  private:
    void transition(const std::shared_ptr<ViewController>& from,
                    const std::shared_ptr<ViewController>& to, bool animated);
    void installTopView();
    void layoutContent();
    void showItemsOnBar();
    void release(const Stack& leaving);

    Stack stack_;
    std::shared_ptr<NavigationBar> bar_;
    bool lastTransitionAnimated_ = false;
};

}  // namespace ui
