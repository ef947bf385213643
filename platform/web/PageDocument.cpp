/*
 * Ties one page together. The constructor bounds the HTML with PageSanitizer, then parses it with
 * a CanvasContainer as host and the shared master sheet. `layout` renders at the view's width, and
 * `contentSize`, `draw` and `linkAt` read what it leaves. Each method checks `document_` first, so
 * a page that failed to parse gives an empty size, no runs and no link.
 */
#include "web/PageDocument.h"

#include <litehtml/litehtml.h>

#include <algorithm>

#include "web/CanvasContainer.h"
#include "web/LinkResolution.h"
#include "web/MasterStyleSheet.h"
#include "web/PageSanitizer.h"
#include "web/TextRunCollector.h"

namespace web {

namespace {

// The master style sheet parsed once for every page.
litehtml::context& sharedContext() {
    // The lambda runs once, the first time any page is built; C++ initializes function-local
    // statics thread-safely.
    static litehtml::context context = [] {
        litehtml::context made;
        made.load_master_stylesheet(masterStyleSheet());
        return made;
    }();
    return context;
}

// Clamps to 0..1e6 before truncating, so negative or huge points never overflow the cast to int;
// 12.7 gives 12.
int pixels(double points) {
    return static_cast<int>(std::clamp(points, 0.0, 1e6));
}

}  // namespace

PageDocument::PageDocument(const std::string& html, const std::string& url,
                           DataDetectorTypes detectors)
    : container_(std::make_unique<CanvasContainer>()) {
    container_->setPageUrl(url);
    std::string bounded = PageSanitizer::sanitize(html, detectors);
    // The document keeps a raw pointer to the container, so `container_` must outlive `document_`.
    document_ =
        litehtml::document::createFromUTF8(bounded.c_str(), container_.get(), &sharedContext());
}

PageDocument::~PageDocument() {
    // The document calls its container while it goes.
    document_.reset();
}

void PageDocument::layout(ui::Size size) {
    viewport_ = size;
    container_->setViewport(size);
    if (document_) {
        document_->media_changed();
        // A view of zero width still renders one pixel wide.
        document_->render(std::max(1, pixels(size.width)));
    }
}

ui::Size PageDocument::contentSize() const {
    if (!document_) {
        return {viewport_.width, 0};
    }
    // Never narrower than the view, even when the page is.
    return {std::max(viewport_.width, static_cast<double>(document_->width())),
            static_cast<double>(document_->height())};
}

void PageDocument::draw(ui::Canvas& canvas, const ui::Rect& visible) {
    if (!document_) {
        return;
    }
    litehtml::position clip(pixels(visible.x()), pixels(visible.y()), pixels(visible.width()),
                            pixels(visible.height()));
    container_->drawOn(canvas, [&] { document_->draw(0, 0, 0, &clip); });
}

std::optional<std::string> PageDocument::linkAt(ui::Point point) {
    if (!document_) {
        return std::nullopt;
    }
    int x = pixels(point.x);
    int y = pixels(point.y);
    litehtml::position::vector redraw;
    // Drops any address left by an earlier tap, so a tap that hits no link returns nullopt instead
    // of the old address.
    container_->takeClickedUrl();
    // A press and a release at the same point make a click, which the engine reports to the
    // container's on_anchor_click.
    document_->on_lbutton_down(x, y, x, y, redraw);
    document_->on_lbutton_up(x, y, x, y, redraw);
    return container_->takeClickedUrl();
}

std::vector<PageTextRun> PageDocument::textRuns() const {
    if (!document_) {
        return {};
    }
    auto runs = TextRunCollector::collect(*document_);
    for (auto& run : runs) {
        if (!run.link.empty()) {
            // Runs carry links as the page writes them; they are resolved against the base URL,
            // which a <base> tag may have replaced.
            run.link = resolveLink(container_->baseUrl(), run.link);
        }
    }
    return runs;
}

const std::string& PageDocument::title() const {
    return container_->caption();
}

}  // namespace web
