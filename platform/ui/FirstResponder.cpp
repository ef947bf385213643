#include "ui/FirstResponder.h"

namespace ui {

namespace {

struct Holder {
    std::weak_ptr<View> view;
    std::weak_ptr<Responder> responder;
};

Holder gHolder;

}  // namespace

std::shared_ptr<Responder> FirstResponder::current() {
    return gHolder.responder.lock();
}

std::shared_ptr<View> FirstResponder::currentView() {
    return gHolder.view.lock();
}

bool FirstResponder::take(std::shared_ptr<View> view, std::shared_ptr<Responder> responder) {
    auto previous = current();
    if (previous == responder) {
        return true;
    }
    if (previous && !previous->resignFirstResponder()) {
        return false;
    }
    gHolder = {view, responder};
    return true;
}

void FirstResponder::release(const Responder& responder) {
    if (current().get() == &responder) {
        gHolder = {};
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

void FirstResponder::reset() {
    gHolder = {};
}

}  // namespace ui
