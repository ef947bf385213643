/*
 * Builds a province header that adds an arrow image at its right edge and a tap recognizer over
 * the whole view. Each tap switches the record's cityType between 0 and 1 and then runs
 * isKaiqiBlock. The view must come from create, because build needs a shared_ptr to already own
 * it.
 */
#include "places/ShengView.h"

#include "ui/Image.h"

namespace places {

std::shared_ptr<ShengView> ShengView::create(const ui::Rect& frame) {
    // build runs only after the shared_ptr owns the view, since it calls shared_from_this.
    auto view = std::shared_ptr<ShengView>(new ShengView(frame));
    view->build();
    return view;
}

ShengView::ShengView(const ui::Rect& frame)
    : OfflineHeaderView(frame), rightImgView(ui::ImageView::create()) {}

void ShengView::build() {
    OfflineHeaderView::build();
    rightImgView->setImage(ui::Image::named("btn_puii_down"));
    addSubview(rightImgView);
    // The recognizer holds the view weakly, so the view owning the recognizer makes no cycle, and
    // a tap after the view is gone does nothing.
    std::weak_ptr<ShengView> weak = std::static_pointer_cast<ShengView>(shared_from_this());
    tap = ui::TapGestureRecognizer::create([weak](ui::TapGestureRecognizer& /*tap*/) {
        if (auto self = weak.lock()) {
            self->tapClicks();
        }
    });
    setUserInteractionEnabled(true);
    addGestureRecognizer(tap);
}

void ShengView::layoutSubviews() {
    OfflineHeaderView::layoutSubviews();
    // Places the 30×30 image 20 points in from the right edge: on a 320-wide header its x is 270.
    rightImgView->setFrame({bounds().width() - 50, 7, 30, 30});
}

void ShengView::updateShengViewWithRecord(std::shared_ptr<mapkit::OfflineCity> record) {
    model = std::move(record);
    if (model) {
        lblName->setText(model->cityName);
    }
}

void ShengView::tapClicks() {
    if (model) {
        // 0 becomes 1, and any other value becomes 0.
        model->cityType = model->cityType == 0 ? 1 : 0;
    }
    if (isKaiqiBlock) {
        // A copy: the block reloads the list, which lets this header go.
        auto block = isKaiqiBlock;
        block();
    }
}

}  // namespace places
