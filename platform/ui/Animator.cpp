/*
 * Keeps one process-wide record of the running tweens, keyed by view address and property, and of
 * views whose pictures move with the run loop's clock. View setters call noteChange. Inside
 * `animate` it records a tween from the old value to the new one. Outside, it drops any tween, so
 * the new value shows at once. The presented getters ease between the ends at the run loop's
 * present time and fall back to the model value. Finished or orphaned entries are pruned lazily
 * whenever they are read.
 */
#include "ui/Animator.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "foundation/RunLoop.h"
#include "ui/View.h"

namespace ui {

namespace {

struct Tween {
    // Held weakly: once the view is gone, the tween counts as finished and is pruned.
    std::weak_ptr<const View> view;
    double from = 0;
    double to = 0;
    double start = 0;
    double duration = 0;
};

using Key = std::pair<const View*, Animator::Property>;

struct State {
    std::map<Key, Tween> tweens;
    // Per view: its weak pointer and the time its picture stops, negative for never.
    std::map<const View*, std::pair<std::weak_ptr<const View>, double>> clockDriven;
    // The duration of the `animate` call running now; negative outside one.
    double recordingDuration = -1;
};

State& state() {
    static State shared;
    return shared;
}

double now() {
    return foundation::RunLoop::main().now();
}

// Slow at both ends, as the phone's default curve.
double easeInOut(double t) {
    // Smoothstep: 0 and 1 stay put, 0.5 maps to 0.5 and 0.25 to about 0.156.
    return t * t * (3 - 2 * t);
}

double valueAt(const Tween& tween, double time) {
    // The duration is always positive, since noteChange records only inside an animation with a
    // positive duration. Example: alpha from 0 to 1 over 0.4 s shows about 0.156 after 0.1 s.
    double progress = std::clamp((time - tween.start) / tween.duration, 0.0, 1.0);
    return tween.from + (tween.to - tween.from) * easeInOut(progress);
}

bool runningTween(const Tween& tween, double time) {
    return !tween.view.expired() && time < tween.start + tween.duration;
}

double presented(const View& view, Animator::Property property, double model) {
    auto& tweens = state().tweens;
    auto it = tweens.find({&view, property});
    if (it == tweens.end()) {
        return model;
    }
    if (!runningTween(it->second, now())) {
        // A finished tween is dropped. The model already holds its end value, so returning the
        // model shows no jump.
        tweens.erase(it);
        return model;
    }
    return valueAt(it->second, now());
}

}  // namespace

void Animator::animate(double duration, const std::function<void()>& changes) {
    if (!changes) {
        return;
    }
    // The outer duration is restored after `changes`, so a nested call animates with its own
    // duration and the outer one then resumes.
    double outer = state().recordingDuration;
    state().recordingDuration = duration;
    changes();
    state().recordingDuration = outer;
}

void Animator::noteChange(const View& view, Property property, double from, double to) {
    auto& s = state();
    Key key{&view, property};
    if (s.recordingDuration <= 0) {
        // Set outside an animation: whatever animated the property gives way to the new value.
        s.tweens.erase(key);
        return;
    }
    double time = now();
    if (auto it = s.tweens.find(key); it != s.tweens.end() && runningTween(it->second, time)) {
        // A tween still running hands over its value shown now, so a second animation starts from
        // where the picture is rather than from the model's old value.
        from = valueAt(it->second, time);
    }
    s.tweens[key] = Tween{view.weak_from_this(), from, to, time, s.recordingDuration};
}

double Animator::presentedAlpha(const View& view) {
    return presented(view, Property::Alpha, view.alpha());
}

double Animator::presentedScale(const View& view) {
    return presented(view, Property::Scale, view.scale());
}

Point Animator::presentedOrigin(const View& view) {
    Point origin = view.frame().origin;
    // With nothing animating, this skips both lookups.
    if (state().tweens.empty()) {
        return origin;
    }
    return {presented(view, Property::X, origin.x), presented(view, Property::Y, origin.y)};
}

bool Animator::hasRunningAnimations() {
    double time = now();
    auto& s = state();
    // Finished and orphaned tweens are pruned first, so any that remain are running.
    std::erase_if(s.tweens,
                  [time](const auto& entry) { return !runningTween(entry.second, time); });
    if (!s.tweens.empty()) {
        return true;
    }
    return std::any_of(s.clockDriven.begin(), s.clockDriven.end(), [time](const auto& entry) {
        double endsAt = entry.second.second;
        // Views that never stop (negative end) are not counted here.
        return !entry.second.first.expired() && endsAt >= 0 && time < endsAt;
    });
}

bool Animator::isAnimatingDisplay() {
    double time = now();
    auto& s = state();
    std::erase_if(s.clockDriven, [time](const auto& entry) {
        double endsAt = entry.second.second;
        // Keeps endless entries and drops those whose view is gone or whose end has passed.
        return entry.second.first.expired() || (endsAt >= 0 && time >= endsAt);
    });
    return hasRunningAnimations() || !s.clockDriven.empty();
}

void Animator::noteClockDrivenView(const View& view, double endsAt) {
    // One entry per view; a later call replaces its end time.
    state().clockDriven[&view] = {view.weak_from_this(), endsAt};
}

void Animator::reset() {
    // Drops every tween and clock-driven view, and the recording duration returns to -1.
    state() = State{};
}

}  // namespace ui
