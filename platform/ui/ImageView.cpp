#include "ui/ImageView.h"

namespace ui {

namespace {

std::shared_ptr<const Image> orEmpty(std::shared_ptr<const Image> image) {
    return image ? std::move(image) : Image::empty();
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

const Image& ImageView::displayedImage() const {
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
    canvas.clip(bounds(), 0);
    canvas.drawImage(image, target);
    canvas.restore();
}

}  // namespace ui
