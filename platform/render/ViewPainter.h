#pragma once

#include "render/CairoCanvas.h"
#include "ui/View.h"

namespace render {

// Walks a view tree and paints it on a canvas, back to front: for each shown view its
// background, its own content (View::draw), its subviews and last its border, with the view's
// opacity, corner radius and clipping applied.
class ViewPainter {
  public:
    explicit ViewPainter(CairoCanvas& canvas) : canvas_(canvas) {}

    // Paints `view` at its frame in the canvas's current coordinates (its superview's bounds).
    void paint(ui::View& view);

  private:
    void paintContent(ui::View& view);

    CairoCanvas& canvas_;
};

}  // namespace render
