#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/View.h"

namespace shell_test_support {

// Records the touches that reach it as "phase x,y" in window coordinates, with " xN" after a
// touch that carries a tap count N other than 1.
class TouchRecorder : public ui::View {
  public:
    static std::shared_ptr<TouchRecorder> create(const ui::Rect& frame) {
        return std::shared_ptr<TouchRecorder>(new TouchRecorder(frame));
    }
    std::vector<std::string> events;

    void touchesBegan(const ui::Touch& t) override { record("began", t); }
    void touchesMoved(const ui::Touch& t) override { record("moved", t); }
    void touchesEnded(const ui::Touch& t) override { record("ended", t); }
    void touchesCancelled(const ui::Touch& t) override { record("cancelled", t); }

  private:
    using View::View;
    void record(const char* what, const ui::Touch& t) {
        events.push_back(std::string(what) + " " +
                         std::to_string(static_cast<int>(t.windowLocation.x)) + "," +
                         std::to_string(static_cast<int>(t.windowLocation.y)));
        if (t.tapCount != 1) {
            events.back() += " x" + std::to_string(t.tapCount);
        }
    }
};

}  // namespace shell_test_support
