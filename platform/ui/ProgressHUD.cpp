/*
 * Draws a rounded dark box centred in the HUD's bounds, holding a spinner or a progress bar and an
 * optional one-line label below it. The static helpers find the host view (a window's overlay
 * layer, or else the view itself) and create, find or hide HUDs among its subviews. The newest HUD
 * is the last such subview. show sizes the HUD to its superview before unhiding it, and hide also
 * removes it when that flag is set. Each setter repaints only when the value really changes.
 */
#include "ui/ProgressHUD.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "foundation/RunLoop.h"
#include "ui/Window.h"

namespace ui {

namespace {
constexpr double kBoxMinSide = 100;
constexpr double kBoxPadding = 20;
constexpr double kBoxCornerRadius = 10;
constexpr double kMarkSide = 37;
constexpr double kLabelGap = 8;
constexpr int kSpokes = 12;
constexpr double kSpokesPerSecond = 12;
const Color kBoxColor = Color::black(0.8);
const TextStyle kLabelStyle{Font::boldSystem(16), Color::white(), TextAlignment::Center, 1,
                            LineBreakMode::TruncateTail};
}  // namespace

std::shared_ptr<ProgressHUD> ProgressHUD::create() {
    return std::shared_ptr<ProgressHUD>(new ProgressHUD());
}

ProgressHUD::ProgressHUD() {
    // Starting hidden keeps a HUD added by hand invisible until show.
    setHidden(true);
}

View& ProgressHUD::hostOf(View& view) {
    // Showing and lookup both go through this, so showAddedTo and hudFor on the same window meet
    // the same overlay view.
    if (auto* window = dynamic_cast<Window*>(&view)) {
        return *window->overlayLayer();
    }
    return view;
}

std::shared_ptr<ProgressHUD> ProgressHUD::showAddedTo(View& view, bool animated) {
    auto hud = create();
    hud->setRemovesFromSuperviewOnHide(true);
    hostOf(view).addSubview(hud);
    hud->show(animated);
    return hud;
}

std::shared_ptr<ProgressHUD> ProgressHUD::hudFor(View& view) {
    const auto& candidates = hostOf(view).subviews();
    // Walking from the back finds the last-added HUD, which is drawn on top of the others.
    for (auto it = candidates.rbegin(); it != candidates.rend(); ++it) {
        if (auto hud = std::dynamic_pointer_cast<ProgressHUD>(*it)) {
            return hud;
        }
    }
    return nullptr;
}

bool ProgressHUD::hideFor(View& view, bool animated) {
    auto hud = hudFor(view);
    if (!hud) {
        return false;
    }
    // The flag is set here as well, so a HUD added by hand with the flag off is still removed.
    hud->setRemovesFromSuperviewOnHide(true);
    hud->hide(animated);
    return true;
}

void ProgressHUD::show(bool /*animated*/) {
    // Takes the superview's bounds at the moment of showing; with no superview the frame stays as
    // it was.
    coverSuperview();
    setHidden(false);
}

void ProgressHUD::hide(bool /*animated*/) {
    setHidden(true);
    if (removeOnHide_) {
        removeFromSuperview();
    }
}

void ProgressHUD::coverSuperview() {
    if (auto parent = superview()) {
        setFrame(parent->bounds());
    }
}

void ProgressHUD::setMode(Mode mode) {
    if (mode == mode_) {
        return;
    }
    mode_ = mode;
    setNeedsDisplay();
}

void ProgressHUD::setLabelText(const std::string& text) {
    if (text == labelText_) {
        return;
    }
    labelText_ = text;
    setNeedsDisplay();
}

void ProgressHUD::setProgress(double progress) {
    // NaN and infinities become 0, and other values are clamped: 1.5 becomes 1 and -0.2 becomes 0.
    // Comparing after the clamp skips the repaint when the result is unchanged.
    progress = std::isfinite(progress) ? std::clamp(progress, 0.0, 1.0) : 0.0;
    if (progress == progress_) {
        return;
    }
    progress_ = progress;
    setNeedsDisplay();
}

Rect ProgressHUD::boxRect() const {
    Size text =
        labelText_.empty() ? Size{} : TextMeasurer::current().measure(labelText_, kLabelStyle, 0);
    // Text width plus 40, at least 100 and at most the HUD's width: text 150 wide gives 190, and
    // text 30 wide gives 100.
    double width = std::clamp(text.width + 2 * kBoxPadding, kBoxMinSide, bounds().width());
    // Without text: 37 + 40 = 77, which is raised to 100. With text 20 high: 77 + 8 + 20 = 105.
    double height = kMarkSide + 2 * kBoxPadding + (text.height > 0 ? kLabelGap + text.height : 0);
    height = std::max(height, kBoxMinSide);
    Point center = bounds().center();
    return {center.x - width / 2, center.y - height / 2, width, height};
}

void ProgressHUD::draw(Canvas& canvas) {
    Rect box = boxRect();
    canvas.fillRect(box, kBoxColor, kBoxCornerRadius);
    Rect mark{box.midX() - kMarkSide / 2, box.minY() + kBoxPadding, kMarkSide, kMarkSide};
    if (mode_ == Mode::Determinate) {
        // The bar is twice the mark's width (74 by 8) and centred on the mark.
        drawProgressBar(canvas, {mark.minX() - kMarkSide / 2, mark.midY() - 4, kMarkSide * 2, 8});
    } else {
        drawSpinner(canvas, mark.center());
    }
    if (!labelText_.empty()) {
        double top = mark.maxY() + kLabelGap;
        // The label fills the space from below the mark to the bottom padding: for a box 105 high,
        // top is 65 below the box's top and the height is 105 - 65 - 20 = 20.
        canvas.drawText(labelText_, {box.minX(), top, box.width(), box.maxY() - top - kBoxPadding},
                        kLabelStyle);
    }
}

void ProgressHUD::drawSpinner(Canvas& canvas, Point center) const {
    // The brightest spoke moves with the clock, so every repaint shows the mark turned on.
    int lead = static_cast<int>(foundation::RunLoop::main().now() * kSpokesPerSecond) % kSpokes;
    for (int spoke = 0; spoke < kSpokes; ++spoke) {
        double angle = 2 * std::numbers::pi * spoke / kSpokes;
        double dx = std::cos(angle);
        double dy = std::sin(angle);
        // Age counts back from the lead. With lead 6, spoke 4 has age 2 and alpha 0.86, and spoke
        // 7 has age 11 and alpha 0.23.
        int age = (lead - spoke + kSpokes) % kSpokes;
        Color color = Color::white(1.0 - 0.07 * age);
        // Each spoke runs outward from 9 to 17 points from the centre and is 3 points wide.
        canvas.drawLine({center.x + dx * 9, center.y + dy * 9},
                        {center.x + dx * 17, center.y + dy * 17}, color, 3);
    }
}

void ProgressHUD::drawProgressBar(Canvas& canvas, const Rect& bar) const {
    canvas.strokeRect(bar, Color::white(), 1, bar.height() / 2);
    // At progress 0 the filled part is empty, so it is skipped.
    Rect done{bar.minX(), bar.minY(), bar.width() * progress_, bar.height()};
    if (!done.isEmpty()) {
        canvas.fillRect(done, Color::white(), bar.height() / 2);
    }
}

}  // namespace ui
