/*
 * Builds a city header with a right-aligned "已下载" label and a green-outlined button. A tap on the
 * button calls downblock with that button. Both are laid out to end 10 points from the right edge.
 */
#include "places/ShiView.h"

#include "common/Theme.h"
#include "places/OfflineViewCell.h"

namespace places {

std::shared_ptr<ShiView> ShiView::create(const ui::Rect& frame) {
    auto view = std::shared_ptr<ShiView>(new ShiView(frame));
    view->build();
    return view;
}

ShiView::ShiView(const ui::Rect& frame)
    : OfflineHeaderView(frame), lblDownLoad(ui::Label::create()), downButn(ui::Button::create()) {}

void ShiView::build() {
    OfflineHeaderView::build();
    lblDownLoad->setText("已下载");
    lblDownLoad->setFont(ui::Font::system(15));
    lblDownLoad->setTextColor(common::Theme::detailText());
    lblDownLoad->setTextAlignment(ui::TextAlignment::Right);
    addSubview(lblDownLoad);
    downButn->titleLabel().setFont(ui::Font::system(15));
    OfflineViewCell::outline(*downButn, common::Theme::green());
    addSubview(downButn);
    // The button's handler holds the view weakly, so the view owning the button makes no cycle,
    // and a late tap on a freed view is ignored.
    std::weak_ptr<ShiView> weak = std::static_pointer_cast<ShiView>(shared_from_this());
    downButn->addTarget(ui::ControlEvent::TouchUpInside, [weak](ui::Control&) {
        if (auto self = weak.lock()) {
            self->downClick();
        }
    });
}

void ShiView::layoutSubviews() {
    OfflineHeaderView::layoutSubviews();
    const double width = bounds().width();
    // On a 320-wide header the label spans x 210 to 310 and the button spans x 260 to 310.
    lblDownLoad->setFrame({width - 110, 7, 100, 30});
    downButn->setFrame({width - 60, 7, 50, 30});
}

void ShiView::downClick() {
    if (downblock) {
        // The handler is copied before the call, so it can replace or clear downblock without
        // destroying the function that is running.
        auto block = downblock;
        block(*downButn);
    }
}

}  // namespace places
