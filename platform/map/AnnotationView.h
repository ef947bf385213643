#pragma once

#include <memory>
#include <string>

#include "map/Annotation.h"
#include "ui/Image.h"
#include "ui/View.h"

namespace mapkit {

enum class PinColor { Red, Green, Purple };

// The view that marks an annotation on a map: its image centred on the coordinate, or, without
// an image, a drawn pin of its colour whose tip is on the coordinate. The map places it; a
// delegate makes it and sets how it looks.
//
//   auto view = map.dequeueReusableAnnotationView("myAnnotation");
//   if (!view) view = mapkit::AnnotationView::create(annotation, "myAnnotation");
//   view->setImage(ui::Image::named("img_car_new"));
//   view->setAnimatesDrop(true);
class AnnotationView : public ui::View {
  public:
    // The size of the drawn pin, in points.
    static constexpr ui::Size kPinSize{18, 30};

    static std::shared_ptr<AnnotationView> create(std::shared_ptr<Annotation> annotation,
                                                  std::string reuseIdentifier);

    const std::string& reuseIdentifier() const { return reuseIdentifier_; }
    std::shared_ptr<Annotation> annotation() const { return annotation_; }
    // A reused view is given the annotation it marks next.
    void setAnnotation(std::shared_ptr<Annotation> annotation);

    // The picture of the mark; empty or null: the drawn pin. The view takes the image's size.
    void setImage(std::shared_ptr<const ui::Image> image);
    const std::shared_ptr<const ui::Image>& image() const { return image_; }
    void setPinColor(PinColor color);
    PinColor pinColor() const { return pinColor_; }
    // The mark falls onto its place when it first appears in the window.
    void setAnimatesDrop(bool drops) { animatesDrop_ = drops; }
    bool animatesDrop() const { return animatesDrop_; }
    // Kept for the delegate's sake; this map shows no callout bubbles.
    void setCanShowCallout(bool shows) { canShowCallout_ = shows; }
    bool canShowCallout() const { return canShowCallout_; }
    // Moves the view from its place, in points (positive: right and down).
    void setCenterOffset(ui::Point offset);
    ui::Point centerOffset() const { return centerOffset_; }

    // The point of the view's bounds that lies on the coordinate (before the centre offset).
    virtual ui::Point anchor() const;
    // The view's frame when its coordinate appears at `point` of the map.
    ui::Rect frameAt(ui::Point point) const;
    // When the drop began on the run loop's clock; the map starts it when the view is added.
    void beginDrop(double now);

    std::string className() const override { return "MapAnnotationView"; }
    void draw(ui::Canvas& canvas) override;

  protected:
    AnnotationView(std::shared_ptr<Annotation> annotation, std::string reuseIdentifier);

    // How far above its place the mark is drawn at this moment of its drop.
    double dropLift(const ui::Canvas& canvas);

  private:
    void drawPin(ui::Canvas& canvas, double lift) const;
    void sizeToContent();

    std::shared_ptr<Annotation> annotation_;
    std::string reuseIdentifier_;
    std::shared_ptr<const ui::Image> image_;
    PinColor pinColor_ = PinColor::Red;
    bool animatesDrop_ = false;
    bool canShowCallout_ = false;
    ui::Point centerOffset_;
    double dropStartedAt_ = -1;
};

}  // namespace mapkit
