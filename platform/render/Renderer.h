#pragma once

#include <string>

#include "render/Bitmap.h"
#include "ui/View.h"

namespace render {

// Paints view trees (normally a ui::Window) into bitmaps at a device scale, headless. The shell
// shows the bitmaps in its window; tests and flows save them as PNG files.
class Renderer {
  public:
    // The phone's device scale: two pixels per point.
    static constexpr double kDefaultScale = 2.0;

    // Installs the rendering library's services into the ui library: the Pango text measurer (so
    // that layout measures text as it will be painted) and the image decoder. The application and
    // every test that lays out text or images call it once at start-up; calling it again is
    // harmless.
    static void installPlatformServices();

    explicit Renderer(double scale = kDefaultScale);

    double scale() const { return scale_; }
    // Paints a status bar strip (the time of day) over the top of the root when set; off by
    // default so that pictures of the same tree are alike at any time.
    void setShowsStatusBar(bool shows) { showsStatusBar_ = shows; }
    bool showsStatusBar() const { return showsStatusBar_; }
    // The time a frame may take, in seconds (0: unbounded, the default). The interactive window
    // sets it so that slow views (the map's tiles) paint what fits and finish in later frames;
    // screenshots, flows and tests paint every frame complete.
    void setFrameBudget(double seconds) { frameBudget_ = seconds; }
    double frameBudget() const { return frameBudget_; }

    // The bitmap size for `root`: its frame's size times the scale, rounded up.
    int pixelWidth(const ui::View& root) const;
    int pixelHeight(const ui::View& root) const;

    // Lays out `root` and paints it, with its frame's origin at the top left corner, over a white
    // backdrop, into a new bitmap of pixelWidth x pixelHeight.
    Bitmap render(ui::View& root) const;
    // The same into an existing bitmap, which is cleared first; a bitmap of another size gets the
    // picture anchored at its top left corner.
    void renderInto(ui::View& root, Bitmap& target) const;
    // Renders `root` and writes it to `path`; false (and a log line) when it cannot be written.
    bool renderToPNG(ui::View& root, const std::string& path) const;

  private:
    double scale_;
    bool showsStatusBar_ = false;
    double frameBudget_ = 0;
};

}  // namespace render
