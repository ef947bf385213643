// The web view on the stand-in service's billing page, at scale 2 into one phone-sized bitmap.
//
// BM_WebPageLoadAndPaint parses, lays out and paints the page as a load does (a new page each
// time; the fonts' measures stay cached by Pango as in the application). BM_WebPageRepaint paints
// the laid-out page again, as each frame of a scroll does. BM_PlainTextFloor draws the same page's
// text, run by run at the same places, through the renderer alone: the floor that no page engine
// can go below. The load should stay within 3x of the floor and under one frame of a 120 Hz
// display (8.3 ms).

#include <benchmark/benchmark.h>

#include <httplib.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "render/Bitmap.h"
#include "render/CairoCanvas.h"
#include "render/Renderer.h"
#include "service/CarService.h"
#include "service/DemoData.h"
#include "web/PageDocument.h"

namespace {

const char* const kBillingPath = "/BillingRule/BillingRule/?id=1&usePlatFormType=2";
const ui::Size kViewport{320, 504};

// The billing page as the stand-in serves it, fetched once.
const std::string& billingPage() {
    static const std::string page = [] {
        service::CarService::Config config;
        config.apiPort = 0;
        config.webPort = 0;
        service::CarService service(service::DemoData::load(ONDREL_SERVICE_DEMO_DATA), config);
        service.start();
        httplib::Client client("127.0.0.1", service.webPort());
        auto answer = client.Get(kBillingPath);
        service.stop();
        if (!answer || answer->status != 200) {
            throw std::runtime_error("the stand-in did not serve the billing page");
        }
        return answer->body;
    }();
    return page;
}

// A phone-sized bitmap at scale 2 with a canvas on it, cleared for each frame.
class Frame {
  public:
    Frame()
        : bitmap_(static_cast<int>(kViewport.width * 2), static_cast<int>(kViewport.height * 2)),
          cr_(cairo_create(bitmap_.surface())) {
        cairo_scale(cr_.get(), 2, 2);
    }
    render::CairoCanvas& clear() {
        cairo_set_source_rgb(cr_.get(), 1, 1, 1);
        cairo_paint(cr_.get());
        return canvas_;
    }

  private:
    render::Bitmap bitmap_;
    render::CairoContextPtr cr_;
    render::CairoCanvas canvas_{cr_.get()};
};

void BM_WebPageLoadAndPaint(benchmark::State& state) {
    render::Renderer::installPlatformServices();
    const std::string& html = billingPage();
    Frame frame;
    for (auto _ : state) {
        web::PageDocument page(html, "http://127.0.0.1:8093/", web::DataDetectorTypes::All);
        page.layout(kViewport);
        page.draw(frame.clear(), {{0, 0}, kViewport});
        benchmark::DoNotOptimize(page.contentSize());
    }
    state.counters["frame_ms_120hz"] = 1000.0 / 120;
}
BENCHMARK(BM_WebPageLoadAndPaint)->Unit(benchmark::kMillisecond);

void BM_WebPageRepaint(benchmark::State& state) {
    render::Renderer::installPlatformServices();
    web::PageDocument page(billingPage(), "http://127.0.0.1:8093/", web::DataDetectorTypes::All);
    page.layout(kViewport);
    Frame frame;
    for (auto _ : state) {
        page.draw(frame.clear(), {{0, 0}, kViewport});
    }
}
BENCHMARK(BM_WebPageRepaint)->Unit(benchmark::kMillisecond);

void BM_PlainTextFloor(benchmark::State& state) {
    render::Renderer::installPlatformServices();
    web::PageDocument page(billingPage(), "http://127.0.0.1:8093/", web::DataDetectorTypes::All);
    page.layout(kViewport);
    auto runs = page.textRuns();
    ui::TextStyle style;
    style.font = ui::Font::system(14);
    style.numberOfLines = 0;
    style.lineBreak = ui::LineBreakMode::WordWrap;
    Frame frame;
    for (auto _ : state) {
        auto& canvas = frame.clear();
        for (const auto& run : runs) {
            if (run.link.empty()) {
                canvas.drawText(run.text, run.frame, style);
            }
        }
    }
    state.counters["runs"] = static_cast<double>(runs.size());
}
BENCHMARK(BM_PlainTextFloor)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
