#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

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

    // Frame animation: the images shown in turn, one round taking `animationDuration` seconds
    // (by default a thirtieth of a second per image), `animationRepeatCount` rounds (0: without
    // end). The frame shown is derived from the run loop's clock when painting, so no timer runs;
    // once the rounds are over the view shows its image again.
    const std::vector<std::shared_ptr<const Image>>& animationImages() const {
        return animationImages_;
    }
    void setAnimationImages(std::vector<std::shared_ptr<const Image>> images);
    double animationDuration() const;
    void setAnimationDuration(double seconds);
    int animationRepeatCount() const { return animationRepeatCount_; }
    void setAnimationRepeatCount(int count);
    void startAnimating();
    void stopAnimating();
    bool isAnimating() const;

    // The image being shown now: the animation's frame while it plays, else the highlighted
    // image while highlighted, when there is one.
    const Image& displayedImage() const;

    std::string className() const override { return "UIImageView"; }
    Size sizeThatFits(Size limit) const override;
    void draw(Canvas& canvas) override;

  protected:
    explicit ImageView(const Rect& frame);

  private:
    // The run-loop time at which the animation stops; none when it never does.
    std::optional<double> animationEnd() const;
    void noteAnimation() const;

    std::shared_ptr<const Image> image_;
    std::shared_ptr<const Image> highlightedImage_;
    std::uint64_t imageRevision_ = 0;
    bool highlighted_ = false;
    ContentMode contentMode_ = ContentMode::ScaleToFill;
    std::vector<std::shared_ptr<const Image>> animationImages_;
    double animationDuration_ = 0;
    int animationRepeatCount_ = 0;
    std::optional<double> animationStart_;
};

}  // namespace ui
