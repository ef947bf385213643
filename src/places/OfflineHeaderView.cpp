/*
 * Fills the header band: a white background, a 16-point name label in a fixed frame at the left
 * and a 1-point grey line at the bottom.
 */
#include "places/OfflineHeaderView.h"

namespace places {

OfflineHeaderView::OfflineHeaderView(const ui::Rect& frame)
    : View(frame), lblName(ui::Label::create()), line_(ui::View::create()) {}

void OfflineHeaderView::build() {
    setBackgroundColor(ui::Color::white());
    lblName->setFont(ui::Font::system(16));
    addSubview(lblName);
    line_->setBackgroundColor(ui::Color::rgb(204, 204, 204));
    addSubview(line_);
}

void OfflineHeaderView::layoutSubviews() {
    View::layoutSubviews();
    lblName->setFrame({10, 4, 150, 30});
    // The line is placed from kHeight, not from the bounds: at 44 it sits at y 43 whatever height
    // the header actually has.
    line_->setFrame({0, kHeight - 1, bounds().width(), 1});
}

}  // namespace places
