#pragma once

#include <cstdint>
#include <memory>

#include "ui/ContentMode.h"
#include "ui/Image.h"
#include "ui/View.h"

namespace ui {

// Shows an image, or its highlighted image while highlighted. Takes no touches unless told to,
// so taps reach the view underneath (a button's image, a cell's icon).
class ImageView : public View {
  public:
    static std::shared_ptr<ImageView> create(const Rect& frame = {});
    static std::shared_ptr<ImageView> create(std::shared_ptr<const Image> image);

    // Never nullptr: setting nullptr stores the empty image.
    const std::shared_ptr<const Image>& image() const { return image_; }
    void setImage(std::shared_ptr<const Image> image);
    // Counts the calls of setImage, the same image again included. Work that sets the image
    // later (a download) notes it when it starts and gives way when it has changed: the image
    // set last wins.
    std::uint64_t imageRevision() const { return imageRevision_; }
    const std::shared_ptr<const Image>& highlightedImage() const { return highlightedImage_; }
    void setHighlightedImage(std::shared_ptr<const Image> image);
    bool isHighlighted() const { return highlighted_; }
    void setHighlighted(bool highlighted);
    ContentMode contentMode() const { return contentMode_; }
    void setContentMode(ContentMode mode);

    // The image being shown now: the highlighted one while highlighted, when there is one.
    const Image& displayedImage() const;

    std::string className() const override { return "UIImageView"; }
    Size sizeThatFits(Size limit) const override;
    void draw(Canvas& canvas) override;

  protected:
    explicit ImageView(const Rect& frame);

  private:
    std::shared_ptr<const Image> image_;
    std::shared_ptr<const Image> highlightedImage_;
    std::uint64_t imageRevision_ = 0;
    bool highlighted_ = false;
    ContentMode contentMode_ = ContentMode::ScaleToFill;
};

}  // namespace ui
