// Painting speed and launch time of the rendering library.
//
// BM_PaintLoginScreen, BM_PaintFormScreen and BM_PaintMenuScreen paint representative screens at
// scale 2 again and again into one bitmap, as the shell does for each changed frame; a frame
// should take well under 8 ms.
//
// BM_LaunchToFirstFrame starts this program anew to launch the application to its login screen
// and paint it once into a PNG, and BM_LaunchPangoLine starts it to paint a single line of Pango
// text into a PNG: the difference is what the platform layer adds to a bare Pango program's start.

#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>

#include <pango/pangocairo.h>

#include "BenchScreen.h"
#include "render/CairoHandles.h"
#include "render/Renderer.h"

extern char** environ;

namespace {

constexpr const char* kPaintScreenMode = "--paint-screen-once";
constexpr const char* kPaintLineMode = "--paint-pango-line-once";

std::string outputPath(const char* name) {
    return (std::filesystem::temp_directory_path() / name).string();
}

int paintScreenOnce() {
    render::Renderer::installPlatformServices();
    auto screen = bench::makeLoginScreen();
    return render::Renderer().renderToPNG(*screen, outputPath("ondrel-bench-screen.png")) ? 0 : 1;
}

// The smallest program that shows text: one Pango line on a screen-sized cairo surface, saved
// as PNG.
int paintPangoLineOnce() {
    // The same picture size as the screen's, so that both pay the same PNG encoding.
    render::CairoSurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 640, 1136));
    render::CairoContextPtr cr(cairo_create(surface.get()));
    cairo_set_source_rgb(cr.get(), 1, 1, 1);
    cairo_paint(cr.get());
    cairo_set_source_rgb(cr.get(), 0, 0, 0);
    render::GObjectPtr<PangoLayout> layout(pango_cairo_create_layout(cr.get()));
    std::unique_ptr<PangoFontDescription, render::CDeleter<pango_font_description_free>> font(
        pango_font_description_from_string("WenQuanYi Micro Hei 28px"));
    pango_layout_set_font_description(layout.get(), font.get());
    pango_layout_set_text(layout.get(), "企业用户登录 Login", -1);
    pango_cairo_show_layout(cr.get(), layout.get());
    std::string path = outputPath("ondrel-bench-line.png");
    return cairo_surface_write_to_png(surface.get(), path.c_str()) == CAIRO_STATUS_SUCCESS ? 0 : 1;
}

// Runs this program in `mode` and waits for it; false when it could not run or failed.
bool runSelf(const char* mode) {
    std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    char* argv[] = {self.data(), const_cast<char*>(mode), nullptr};
    pid_t child = 0;
    if (posix_spawn(&child, self.c_str(), nullptr, nullptr, argv, environ) != 0) {
        return false;
    }
    int status = 0;
    return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void launchBenchmark(benchmark::State& state, const char* mode) {
    for (auto _ : state) {
        if (!runSelf(mode)) {
            state.SkipWithError("the child program failed");
            return;
        }
    }
}

void BM_LaunchToFirstFrame(benchmark::State& state) {
    launchBenchmark(state, kPaintScreenMode);
}
void BM_LaunchPangoLine(benchmark::State& state) {
    launchBenchmark(state, kPaintLineMode);
}

void paintBenchmark(benchmark::State& state, std::shared_ptr<ui::Window> (*makeScreen)()) {
    render::Renderer::installPlatformServices();
    auto screen = makeScreen();
    render::Renderer renderer;
    render::Bitmap frame(renderer.pixelWidth(*screen), renderer.pixelHeight(*screen));
    for (auto _ : state) {
        renderer.renderInto(*screen, frame);
        benchmark::DoNotOptimize(frame.data());
    }
}

void BM_PaintLoginScreen(benchmark::State& state) {
    paintBenchmark(state, bench::makeLoginScreen);
}
void BM_PaintFormScreen(benchmark::State& state) {
    paintBenchmark(state, bench::makeFormScreen);
}
void BM_PaintMenuScreen(benchmark::State& state) {
    paintBenchmark(state, bench::makeMenuScreen);
}

}  // namespace

BENCHMARK(BM_PaintLoginScreen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintFormScreen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintMenuScreen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LaunchToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_LaunchPangoLine)->Unit(benchmark::kMillisecond)->Iterations(20);

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], kPaintScreenMode) == 0) {
        return paintScreenOnce();
    }
    if (argc == 2 && std::strcmp(argv[1], kPaintLineMode) == 0) {
        return paintPangoLineOnce();
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
