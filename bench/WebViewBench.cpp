// The web view on the stand-in service's billing page, at scale 2 into one phone-sized bitmap.
//
// BM_WebPageLoadAndPaint parses, lays out and paints the page as a load does (a new page each
// time; the fonts' measures stay cached by Pango as in the application). BM_WebPageRepaint paints
// the laid-out page again, as each frame of a scroll does. BM_PlainTextFloor draws the same page's
// text, run by run at the same places, through the renderer alone: the floor that no page engine
// can go below. The load should stay within 3x of the floor and under one frame of a 120 Hz
// display (8.3 ms). BM_LoadAgainstFloor takes a load and the floor in turn and gives their ratio,
// which holds on a busy machine where two benchmarks run one after the other do not.

#include <benchmark/benchmark.h>

#include <httplib.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "render/Bitmap.h"
#include "render/CairoCanvas.h"
#include "render/Renderer.h"
#include "service/CarService.h"
#include "service/DemoData.h"
#include "web/PageDocument.h"

namespace {

const char* const kBillingPath = "/BillingRule/BillingRule/?id=1&usePlatFormType=2";
const char* const kPageUrl = "http://127.0.0.1:8093/";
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

// The page's text, run by run at the places the web view gives it, drawn by the renderer alone.
class PlainText {
  public:
    PlainText() {
        web::PageDocument page(billingPage(), kPageUrl, web::DataDetectorTypes::All);
        page.layout(kViewport);
        runs_ = page.textRuns();
        style_.font = ui::Font::system(14);
        style_.numberOfLines = 0;
        style_.lineBreak = ui::LineBreakMode::WordWrap;
    }
    void draw(ui::Canvas& canvas) const {
        for (const auto& run : runs_) {
            // A link's text is drawn with the block that holds it.
            if (run.link.empty()) {
                canvas.drawText(run.text, run.frame, style_);
            }
        }
    }
    std::size_t runCount() const { return runs_.size(); }

  private:
    std::vector<web::PageTextRun> runs_;
    ui::TextStyle style_;
};

// Parses, lays out and paints the page as a load does.
void loadAndPaint(Frame& frame) {
    web::PageDocument page(billingPage(), kPageUrl, web::DataDetectorTypes::All);
    page.layout(kViewport);
    page.draw(frame.clear(), {{0, 0}, kViewport});
    benchmark::DoNotOptimize(page.contentSize());
}

void BM_WebPageLoadAndPaint(benchmark::State& state) {
    render::Renderer::installPlatformServices();
    Frame frame;
    for (auto _ : state) {
        loadAndPaint(frame);
    }
    state.counters["frame_ms_120hz"] = 1000.0 / 120;
}
BENCHMARK(BM_WebPageLoadAndPaint)->Unit(benchmark::kMillisecond);

void BM_WebPageRepaint(benchmark::State& state) {
    render::Renderer::installPlatformServices();
    web::PageDocument page(billingPage(), kPageUrl, web::DataDetectorTypes::All);
    page.layout(kViewport);
    Frame frame;
    for (auto _ : state) {
        page.draw(frame.clear(), {{0, 0}, kViewport});
    }
}
BENCHMARK(BM_WebPageRepaint)->Unit(benchmark::kMillisecond);

void BM_PlainTextFloor(benchmark::State& state) {
    render::Renderer::installPlatformServices();
    PlainText text;
    Frame frame;
    for (auto _ : state) {
        text.draw(frame.clear());
    }
    state.counters["runs"] = static_cast<double>(text.runCount());
}
BENCHMARK(BM_PlainTextFloor)->Unit(benchmark::kMillisecond);

// The load and the floor taken in turn, each timed on its own, so that both see the same load on
// a busy machine: the ratio of their means is the figure to hold under 3.
void BM_LoadAgainstFloor(benchmark::State& state) {
    render::Renderer::installPlatformServices();
    PlainText text;
    Frame frame;
    using Clock = std::chrono::steady_clock;
    Clock::duration floor{};
    Clock::duration page{};
    for (auto _ : state) {
        auto start = Clock::now();
        text.draw(frame.clear());
        auto middle = Clock::now();
        loadAndPaint(frame);
        auto end = Clock::now();
        floor += middle - start;
        page += end - middle;
    }
    auto iterations = static_cast<double>(state.iterations());
    auto milliseconds = [&](Clock::duration d) {
        return std::chrono::duration<double, std::milli>(d).count() / iterations;
    };
    state.counters["floor_ms"] = milliseconds(floor);
    state.counters["page_ms"] = milliseconds(page);
    state.counters["page_per_floor"] = milliseconds(page) / milliseconds(floor);
}
BENCHMARK(BM_LoadAgainstFloor)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
