#pragma once

#include <functional>
#include <memory>

#include "map/OfflineTypes.h"
#include "places/OfflineHeaderView.h"
#include "ui/ImageView.h"
#include "ui/TapGestureRecognizer.h"

namespace places {

// The header of a province in the offered-city list. A tap flips the province's expanded flag
// (kept in its record's type field) and then runs `isKaiqiBlock`, which shows or hides its cities.
class ShengView : public OfflineHeaderView {
  public:
    static std::shared_ptr<ShengView> create(const ui::Rect& frame);

    std::shared_ptr<ui::ImageView> rightImgView;
    std::shared_ptr<ui::TapGestureRecognizer> tap;
    // The province's record itself (not a copy), so the flag flipped here is the list's.
    std::shared_ptr<mapkit::OfflineCity> model;
    std::function<void()> isKaiqiBlock;

    void updateShengViewWithRecord(std::shared_ptr<mapkit::OfflineCity> record);
    void tapClicks();

  protected:
    explicit ShengView(const ui::Rect& frame);

    void build() override;
    void layoutSubviews() override;
};

}  // namespace places
