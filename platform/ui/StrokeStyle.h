#pragma once

#include <vector>

#include "ui/Color.h"

namespace ui {

enum class LineCap { Butt, Round, Square };
enum class LineJoin { Miter, Round, Bevel };

// How a path's outline is drawn: a road's casing is a wide dark stroke under a narrower light
// one, a tunnel's casing is dashed.
struct StrokeStyle {
    Color color = Color::black();
    double width = 1;
    LineCap cap = LineCap::Butt;
    LineJoin join = LineJoin::Round;
    // Lengths of dashes and gaps in turn, in points; empty for a solid line.
    std::vector<double> dashes;
};

}  // namespace ui
