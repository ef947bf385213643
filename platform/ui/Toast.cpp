/*
 * Shows a short message in a rounded dark box added to a given view and removed by the main run
 * loop after a delay. A weak pointer at file scope tracks the toast on screen, so each new toast
 * first removes the one before it. sizeToContent sizes the box to an optional custom view stacked
 * above the text, and textRect places the text below that view. The toast takes no touches.
 */
#include "ui/Toast.h"

#include <algorithm>
#include <cmath>

#include "foundation/RunLoop.h"

namespace ui {

namespace {
constexpr double kPadding = 10;
constexpr double kCornerRadius = 10;
constexpr double kMaxWidthShare = 0.8;
const Color kBackground = Color::black(0.8);
const TextStyle kTextStyle{Font::system(16), Color::white(), TextAlignment::Center, 0,
                           LineBreakMode::WordWrap};

// The toast on screen: there is one at a time, as on the phone.
std::weak_ptr<Toast>& shownToast() {
    static std::weak_ptr<Toast> shown;
    return shown;
}
}  // namespace

std::shared_ptr<Toast> Toast::show(View& view, const std::string& text, Point center,
                                   double duration, std::shared_ptr<View> customView) {
    // A NaN, infinite or negative duration falls back to the default.
    if (!std::isfinite(duration) || duration < 0) {
        duration = kDefaultDuration;
    }
    std::shared_ptr<Toast> toast(new Toast(text, std::move(customView), duration));
    if (toast->customView_) {
        toast->addSubview(toast->customView_);
    }
    // The box is at most 80% of the host's width: a host 400 wide gives 320, leaving 300 for the
    // text.
    toast->sizeToContent(view.bounds().width() * kMaxWidthShare);
    toast->setCenter(center);
    // A new message replaces the one still showing rather than being drawn over it.
    if (auto previous = shownToast().lock()) {
        previous->removeFromSuperview();
    }
    shownToast() = toast;
    view.addSubview(toast);
    // The timer holds only a weak pointer, so it does not extend the toast's life, and it removes
    // only its own toast.
    foundation::RunLoop::main().postAfter(duration, [weak = std::weak_ptr<Toast>(toast)] {
        if (auto shown = weak.lock()) {
            shown->removeFromSuperview();
        }
    });
    return toast;
}

Toast::Toast(std::string text, std::shared_ptr<View> customView, double duration)
    : text_(std::move(text)), customView_(std::move(customView)), duration_(duration) {
    setBackgroundColor(kBackground);
    setCornerRadius(kCornerRadius);
    setUserInteractionEnabled(false);
}

void Toast::sizeToContent(double maxWidth) {
    double textLimit = std::max(0.0, maxWidth - 2 * kPadding);
    Size textSize =
        text_.empty() ? Size{} : TextMeasurer::current().measure(text_, kTextStyle, textLimit);
    Size custom = customView_ ? customView_->frame().size : Size{};
    // The gap between the custom view and the text is added only when both have height.
    double gap = custom.height > 0 && textSize.height > 0 ? kPadding : 0;
    // Example: text 100×20 and custom view 40×40 give a box 120 wide and 40 + 10 + 20 + 20 = 90
    // high.
    double width = std::max(textSize.width, custom.width) + 2 * kPadding;
    double height = custom.height + gap + textSize.height + 2 * kPadding;
    setFrame({frame().origin, {width, height}});
    if (customView_) {
        // The custom view is centred horizontally at the top padding.
        customView_->setFrame({(width - custom.width) / 2, kPadding, custom.width, custom.height});
    }
}

Rect Toast::textRect() const {
    double top = kPadding;
    if (customView_ && customView_->frame().height() > 0) {
        // The text starts one padding below the custom view, matching the gap sizeToContent left.
        top = customView_->frame().maxY() + kPadding;
    }
    return {kPadding, top, bounds().width() - 2 * kPadding, bounds().height() - top - kPadding};
}

void Toast::draw(Canvas& canvas) {
    if (!text_.empty()) {
        canvas.drawText(text_, textRect(), kTextStyle);
    }
}

}  // namespace ui
