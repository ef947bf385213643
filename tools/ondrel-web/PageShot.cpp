/*
 * Paints a web page, loaded from an HTTP address or a local file, into a PNG file. run checks the
 * arguments, starts platform services and a real-clock run loop, and loads the page into a view.
 * It then lays out, resizes the view to the content height and lays out again before rendering
 * without a status bar. Last it prints a one-line summary.
 */
#include "PageShot.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "foundation/RunLoop.h"
#include "render/Renderer.h"
#include "web/WebView.h"

namespace webtool {

namespace {

// How long a page may take to arrive.
constexpr double kLoadSeconds = 20;
// The tallest picture made: longer pages are cut.
constexpr double kTallest = 8000;

bool isAddress(const std::string& source) {
    return source.rfind("http://", 0) == 0 || source.rfind("https://", 0) == 0;
}

}  // namespace

int PageShot::usage() {
    err_ << "usage: ondrel-web URL-OR-FILE OUT.png [--width POINTS]\n";
    return 2;
}

int PageShot::run(const std::vector<std::string>& arguments) {
    // The accepted forms are exactly two words, or four with "--width" as the third.
    if (arguments.size() != 2 && !(arguments.size() == 4 && arguments[2] == "--width")) {
        return usage();
    }
    double width = 320;
    if (arguments.size() == 4) {
        // atof gives 0 for text that is not a number, which fails the 100–2000 range and shows the
        // usage.
        width = std::atof(arguments[3].c_str());
        if (!(width >= 100 && width <= 2000)) {
            return usage();
        }
    }
    render::Renderer::installPlatformServices();
    auto& loop = foundation::RunLoop::main();
    loop.useRealClock();
    // The 568 height serves only the first layout; the content height replaces it.
    auto view = web::WebView::create({0, 0, width, 568});
    view->setDataDetectorTypes(web::DataDetectorTypes::All);
    if (isAddress(arguments[0])) {
        view->loadURL(arguments[0]);
        // Steps of 0.05 s, 20 a second, make 400 turns, about 20 s. A page still loading after
        // that is painted as it stands.
        for (int turn = 0; turn < kLoadSeconds * 20 && view->isLoading(); ++turn) {
            loop.runOnce(0.05);
        }
    } else {
        std::ifstream file(arguments[0], std::ios::binary);
        if (!file) {
            err_ << "cannot read " << arguments[0] << "\n";
            return 1;
        }
        std::stringstream html;
        html << file.rdbuf();
        // The base URL is built from the path exactly as given.
        view->loadHTML(html.str(), "file://" + arguments[0]);
    }
    view->layoutIfNeeded();
    // Heights are kept between 1 and 8000; for example, 12000 becomes 8000 and 0 becomes 1.
    double height = std::clamp(view->contentSize().height, 1.0, kTallest);
    view->setFrame({0, 0, width, height});
    // Lays out again at the new frame so that the render sees the full height.
    view->layoutIfNeeded();
    render::Renderer renderer;
    renderer.setShowsStatusBar(false);
    if (!renderer.renderToPNG(*view, arguments[1])) {
        err_ << "cannot write " << arguments[1] << "\n";
        return 1;
    }
    // Reports the content height, which can exceed the painted height when the page was cut.
    out_ << view->currentURL() << ": " << view->textRuns().size() << " text runs, " << width
         << " x " << view->contentSize().height << " points\n";
    return 0;
}

}  // namespace webtool
