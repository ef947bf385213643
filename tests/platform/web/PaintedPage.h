#pragma once

#include <string>
#include <vector>

#include "render/Bitmap.h"
#include "render/CairoCanvas.h"
#include "render/Renderer.h"
#include "web/PageDocument.h"

namespace webtest {

// A page laid out at the phone's width and painted at scale 2 on white, for the colours a
// person sees at the places of its texts.
class PaintedPage {
  public:
    explicit PaintedPage(const std::string& html) {
        render::Renderer::installPlatformServices();
        web::PageDocument page(html, "http://host/page", web::DataDetectorTypes::None);
        page.layout({320, 504});
        render::CairoContextPtr cr(cairo_create(bitmap_.surface()));
        cairo_set_source_rgb(cr.get(), 1, 1, 1);
        cairo_paint(cr.get());
        cairo_scale(cr.get(), 2, 2);
        render::CairoCanvas canvas(cr.get());
        page.draw(canvas, {0, 0, 320, 504});
        runs_ = page.textRuns();
    }

    // The run reading `text`; a run of no size where the page shows no such text.
    web::PageTextRun run(const std::string& text) const {
        for (const auto& run : runs_) {
            if (run.text == text) {
                return run;
            }
        }
        return {};
    }

    // Whether some pixel of the run reading `text` is mostly of the colour channel asked for
    // ('r', 'g' or 'b').
    bool hasInkOf(const std::string& text, char channel) const {
        ui::Rect frame = run(text).frame;
        for (int y = static_cast<int>(frame.y() * 2); y < frame.maxY() * 2; ++y) {
            for (int x = static_cast<int>(frame.x() * 2); x < frame.maxX() * 2; ++x) {
                render::Pixel p = bitmap_.pixel(x, y);
                int mine = channel == 'r' ? p.red : channel == 'g' ? p.green : p.blue;
                if (mine > 150 && p.red + p.green + p.blue - mine < 100) {
                    return true;
                }
            }
        }
        return false;
    }

    // Whether some pixel of the run reading `text` is dark, as black text is.
    bool hasDarkInk(const std::string& text) const {
        ui::Rect frame = run(text).frame;
        for (int y = static_cast<int>(frame.y() * 2); y < frame.maxY() * 2; ++y) {
            for (int x = static_cast<int>(frame.x() * 2); x < frame.maxX() * 2; ++x) {
                render::Pixel p = bitmap_.pixel(x, y);
                if (p.red < 100 && p.green < 100 && p.blue < 100) {
                    return true;
                }
            }
        }
        return false;
    }

    // The pixel at (x, y) in device pixels.
    render::Pixel pixel(int x, int y) const { return bitmap_.pixel(x, y); }

  private:
    render::Bitmap bitmap_{640, 1008};
    std::vector<web::PageTextRun> runs_;
};

}  // namespace webtest
