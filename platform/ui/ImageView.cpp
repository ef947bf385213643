/*
 * Shows one image, a highlighted alternative or a clock-driven sequence of frames, choosing among
 * them afresh each time it is drawn or measured. Animation keeps only a start time, and the
 * current frame is derived from the run-loop clock. Every change to the frames, duration, repeat
 * count or running state reports the animation's end to the Animator: 0 when stopped and -1 when
 * endless. Null images are stored as the shared empty image, so the drawing code never meets
 * nullptr.
 */
#include "ui/ImageView.h"

#include <cmath>

#include "foundation/RunLoop.h"
#include "ui/Animator.h"

namespace ui {

namespace {

std::shared_ptr<const Image> orEmpty(std::shared_ptr<const Image> image) {
    return image ? std::move(image) : Image::empty();
}

// The phone's default: thirty frames a second.
constexpr double kDefaultFrameSeconds = 1.0 / 30;
// Keeps a frame boundary that the clock reaches exactly from falling to the frame before.
constexpr double kClockTolerance = 1e-9;

double clockNow() {
    return foundation::RunLoop::main().now();
}

}  // namespace

std::shared_ptr<ImageView> ImageView::create(const Rect& frame) {
    return std::shared_ptr<ImageView>(new ImageView(frame));
}

std::shared_ptr<ImageView> ImageView::create(std::shared_ptr<const Image> image) {
    auto view = create(Rect{{0, 0}, image ? image->size() : Size{}});
    view->setImage(std::move(image));
    return view;
}

ImageView::ImageView(const Rect& frame)
    : View(frame), image_(Image::empty()), highlightedImage_(Image::empty()) {
    setUserInteractionEnabled(false);
}

void ImageView::setImage(std::shared_ptr<const Image> image) {
    // Counted even when nothing changes: setting the image shown is still the latest word on it.
    ++imageRevision_;
    image = orEmpty(std::move(image));
    // Images are compared by pointer, so a different Image object with the same content still
    // counts as a change.
    if (image == image_) {
        return;
    }
    image_ = std::move(image);
    setNeedsDisplay();
}

void ImageView::setHighlightedImage(std::shared_ptr<const Image> image) {
    image = orEmpty(std::move(image));
    if (image == highlightedImage_) {
        return;
    }
    highlightedImage_ = std::move(image);
    setNeedsDisplay();
}

void ImageView::setHighlighted(bool highlighted) {
    if (highlighted == highlighted_) {
        return;
    }
    highlighted_ = highlighted;
    setNeedsDisplay();
}

void ImageView::setContentMode(ContentMode mode) {
    if (mode == contentMode_) {
        return;
    }
    contentMode_ = mode;
    setNeedsDisplay();
}

void ImageView::setAnimationImages(std::vector<std::shared_ptr<const Image>> images) {
    animationImages_.clear();
    for (auto& image : images) {
        animationImages_.push_back(orEmpty(std::move(image)));
    }
    // Emptying the frames also ends any running animation.
    if (animationImages_.empty()) {
        stopAnimating();
    }
    noteAnimation();
    setNeedsDisplay();
}

double ImageView::animationDuration() const {
    if (animationDuration_ > 0) {
        return animationDuration_;
    }
    // With no duration set, each frame lasts a thirtieth of a second, so 6 frames play over 0.2 s.
    return kDefaultFrameSeconds * static_cast<double>(animationImages_.size());
}

void ImageView::setAnimationDuration(double seconds) {
    animationDuration_ = std::max(seconds, 0.0);
    noteAnimation();
}

void ImageView::setAnimationRepeatCount(int count) {
    animationRepeatCount_ = std::max(count, 0);
    noteAnimation();
}

void ImageView::startAnimating() {
    if (animationImages_.empty() || isAnimating()) {
        return;
    }
    animationStart_ = clockNow();
    noteAnimation();
    setNeedsDisplay();
}

void ImageView::stopAnimating() {
    if (!animationStart_) {
        return;
    }
    animationStart_.reset();
    noteAnimation();
    setNeedsDisplay();
}

std::optional<double> ImageView::animationEnd() const {
    // A repeat count of 0 means repeat forever, so there is no end.
    if (!animationStart_ || animationRepeatCount_ == 0) {
        return std::nullopt;
    }
    return *animationStart_ + animationDuration() * animationRepeatCount_;
}

bool ImageView::isAnimating() const {
    // A start time alone is not enough. Finished repeats, missing frames or a zero duration all
    // count as not animating, and the view then falls back to the still image.
    if (!animationStart_ || animationImages_.empty() || animationDuration() <= 0) {
        return false;
    }
    auto end = animationEnd();
    return !end || clockNow() < *end;
}

void ImageView::noteAnimation() const {
    if (!animationStart_) {
        Animator::noteClockDrivenView(*this, 0);
        return;
    }
    Animator::noteClockDrivenView(*this, animationEnd().value_or(-1));
}

const Image& ImageView::displayedImage() const {
    if (isAnimating()) {
        double frameSeconds = animationDuration() / static_cast<double>(animationImages_.size());
        double elapsed = clockNow() - *animationStart_;
        // For example, 4 frames over 0.4 s give 0.1 s per frame. At 0.25 s elapsed the frame is 2,
        // and later cycles wrap through the modulo.
        auto frame = static_cast<std::size_t>(std::floor(elapsed / frameSeconds + kClockTolerance));
        return *animationImages_[frame % animationImages_.size()];
    }
    // The highlighted image is used only when one has been set; otherwise highlighting shows the
    // normal image.
    if (highlighted_ && !highlightedImage_->isEmpty()) {
        return *highlightedImage_;
    }
    return *image_;
}

Size ImageView::sizeThatFits(Size) const {
    return displayedImage().size();
}

void ImageView::draw(Canvas& canvas) {
    const Image& image = displayedImage();
    if (image.isEmpty()) {
        return;
    }
    Rect target = placeContent(contentMode_, image.size(), bounds());
    canvas.save();
    // Clipping to the bounds keeps content placed larger than the view from drawing outside it.
    canvas.clip(bounds(), 0);
    canvas.drawImage(image, target);
    canvas.restore();
}

}  // namespace ui
