#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/Canvas.h"
#include "ui/Geometry.h"
#include "web/DataDetectorTypes.h"
#include "web/PageTextRun.h"

namespace litehtml {
class document;
}

namespace web {

class CanvasContainer;

// One web page: parsed (after PageSanitizer has bounded it), laid out at a width, painted on a
// canvas, and asked where a click leads and what text it shows. Main thread only.
class PageDocument {
  public:
    // Parses `html` (UTF-8), whose address `url` resolves the page's relative links.
    PageDocument(const std::string& html, const std::string& url, DataDetectorTypes detectors);
    ~PageDocument();
    PageDocument(const PageDocument&) = delete;
    PageDocument& operator=(const PageDocument&) = delete;

    // Lays the page out for a viewport of `size` points (the width the text wraps in).
    void layout(ui::Size size);
    // The laid-out page's size; at least the viewport's width, as the page's background fills it.
    ui::Size contentSize() const;
    // Paints the part of the page inside `visible` (page coordinates) with its origin at (0, 0).
    void draw(ui::Canvas& canvas, const ui::Rect& visible);
    // The address of the link under `point` (page coordinates), resolved; none off links.
    std::optional<std::string> linkAt(ui::Point point);
    // What the page reads, in document order.
    std::vector<PageTextRun> textRuns() const;
    // The page's <title>, empty without one.
    const std::string& title() const;

  private:
    std::unique_ptr<CanvasContainer> container_;
    std::shared_ptr<litehtml::document> document_;
    ui::Size viewport_;
};

}  // namespace web
