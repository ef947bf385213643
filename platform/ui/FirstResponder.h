#pragma once

#include <concepts>
#include <functional>
#include <memory>

#include "foundation/ObserverToken.h"

#include "ui/Responder.h"
#include "ui/View.h"

namespace ui {

// The one place that knows which view has the keyboard focus in the process. It holds the view
// weakly: a responder that goes away frees the focus.
class FirstResponder {
  public:
    FirstResponder() = delete;

    static std::shared_ptr<Responder> current();
    static std::shared_ptr<View> currentView();

    // Called by a responder taking the focus: the present holder is asked to give it up first.
    // Answers false, and changes nothing, when the holder refuses.
    template <typename T>
    requires std::derived_from<T, View> && std::derived_from<T, Responder>
    static bool take(const std::shared_ptr<T>& responder) {
        return take(std::shared_ptr<View>(responder), std::shared_ptr<Responder>(responder));
    }
    // Called by a responder that has given the focus up.
    static void release(const Responder& responder);

    // Ends editing inside `subtree` (the view itself included): the holder there gives the focus
    // up, asked unless `force`. Answers whether nothing inside `subtree` has the focus now.
    static bool endEditing(const View& subtree, bool force);

    // Runs `observer` whenever the focus moves (taken, given up, forgotten), until the token
    // goes. Windows follow it to show the on-screen keyboard.
    [[nodiscard]] static foundation::ObserverToken observe(std::function<void()> observer);

    // Forgets the holder without telling it; for resetting global state between tests.
    static void reset();

  private:
    static bool take(std::shared_ptr<View> view, std::shared_ptr<Responder> responder);
};

}  // namespace ui
