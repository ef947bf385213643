/*
 * Shows a section's title in a bold dark grey label, inset 15 points from each side.
 */
#include "ui/SectionTitleView.h"

namespace ui {

namespace {

constexpr double kTextInset = 15;

}  // namespace

std::shared_ptr<SectionTitleView> SectionTitleView::create(const std::string& title) {
    auto view = std::shared_ptr<SectionTitleView>(new SectionTitleView());
    // The label is added after construction, once the view has a shared owner.
    view->label_->setText(title);
    view->addSubview(view->label_);
    return view;
}

SectionTitleView::SectionTitleView() : label_(Label::create()) {
    label_->setFont(Font::boldSystem(14));
    label_->setTextColor(Color::darkGray());
}

void SectionTitleView::layoutSubviews() {
    label_->setFrame(bounds().inset({0, kTextInset, 0, kTextInset}));
}

}  // namespace ui
