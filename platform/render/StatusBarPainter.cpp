/*
 * Paints a time and battery strip over an already rendered bitmap, choosing white or black ink
 * from the average brightness of the bitmap's top rows.
 */
#include "render/StatusBarPainter.h"

#include <chrono>
#include <cstdio>
#include <ctime>

#include "render/CairoCanvas.h"

namespace render {

bool StatusBarPainter::isDarkBehind(const Bitmap& bitmap, double scale) {
    // Strip height in device rows: 20 points at scale 2 scan rows 0 to 39, every fourth.
    int rows = static_cast<int>(kHeight * scale);
    double luminance = 0;
    int samples = 0;
    // A sparse grid is enough to tell a coloured bar from a white screen.
    for (int y = 0; y < rows; y += 4) {
        for (int x = 0; x < bitmap.width(); x += 8) {
            Pixel p = bitmap.pixel(x, y);
            luminance += 0.2126 * p.red + 0.7152 * p.green + 0.0722 * p.blue;
            ++samples;
        }
    }
    // No samples (zero width or height) counts as light, so the ink stays black.
    return samples > 0 && luminance / samples < 160;
}

std::string StatusBarPainter::timeOfDay() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char text[8];
    // Hour unpadded, minute padded: 9:05 at five past nine; eight bytes hold up to "23:59".
    std::snprintf(text, sizeof text, "%d:%02d", local.tm_hour, local.tm_min);
    return text;
}

void StatusBarPainter::paint(cairo_t* cr, const Bitmap& bitmap, double width, double scale) const {
    ui::Color ink = isDarkBehind(bitmap, scale) ? ui::Color::white() : ui::Color::black();
    CairoCanvas canvas(cr);
    ui::TextStyle style{ui::Font::boldSystem(12), ink, ui::TextAlignment::Center};
    canvas.drawText(timeOfDay(), {0, 0, width, kHeight}, style);
    // The battery: a body, its tip and a charge of four fifths.
    ui::Rect body{width - 31, 6, 22, 10};
    canvas.strokeRect(body, ink, 1, 2.5);
    canvas.fillRect({body.maxX() + 0.5, 9, 1.5, 4}, ink, 0.75);
    canvas.fillRect(body.insetBy(2, 2).inset({0, 0, 0, 3}), ink, 1);
}

}  // namespace render
