#include "web/WebTextRunView.h"

namespace web {

std::shared_ptr<WebTextRunView> WebTextRunView::create(const PageTextRun& run) {
    return std::shared_ptr<WebTextRunView>(new WebTextRunView(run));
}

WebTextRunView::WebTextRunView(const PageTextRun& run) : View(run.frame), run_(run) {
    setUserInteractionEnabled(false);
    // Clipping lets the painter skip the runs scrolled out of sight at once.
    setClipsToBounds(true);
}

}  // namespace web
