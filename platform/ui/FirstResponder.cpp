/*
 * Keeps the process-wide focus holder as two weak pointers to one object, seen both as a view and
 * as a responder, so a destroyed holder reads as no focus. take, release and reset each run every
 * observer after they change the holder. endEditing acts only on a holder inside the given
 * subtree.
 */
#include "ui/FirstResponder.h"

#include "foundation/ObserverList.h"

namespace ui {

namespace {

struct Holder {
    std::weak_ptr<View> view;
    std::weak_ptr<Responder> responder;
};

Holder gHolder;

foundation::ObserverList<>& observers() {
    static foundation::ObserverList<> list;
    return list;
}

}  // namespace

std::shared_ptr<Responder> FirstResponder::current() {
    return gHolder.responder.lock();
}

std::shared_ptr<View> FirstResponder::currentView() {
    return gHolder.view.lock();
}

bool FirstResponder::take(std::shared_ptr<View> view, std::shared_ptr<Responder> responder) {
    auto previous = current();
    // A holder taking the focus again succeeds without being asked to resign and without notifying
    // anyone.
    if (previous == responder) {
        return true;
    }
    if (previous && !previous->resignFirstResponder()) {
        return false;
    }
    gHolder = {view, responder};
    observers().notify();
    return true;
}

void FirstResponder::release(const Responder& responder) {
    // Only the present holder can clear the focus; a late release from one already replaced is
    // ignored.
    if (current().get() == &responder) {
        gHolder = {};
        observers().notify();
    }
}

bool FirstResponder::endEditing(const View& subtree, bool force) {
    auto view = currentView();
    auto responder = current();
    if (!view || !responder || !view->isDescendantOf(subtree)) {
        return true;
    }
    if (force) {
        responder->forceResignFirstResponder();
        return true;
    }
    return responder->resignFirstResponder();
}

foundation::ObserverToken FirstResponder::observe(std::function<void()> observer) {
    return observers().add(std::move(observer));
}

void FirstResponder::reset() {
    gHolder = {};
    observers().notify();
}

}  // namespace ui
