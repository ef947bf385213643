#include "booking/FormRowStack.h"

namespace booking {

std::shared_ptr<FormRowStack> FormRowStack::create(double width) {
    return std::shared_ptr<FormRowStack>(new FormRowStack(width));
}

FormRowStack::FormRowStack(double width) : ui::View({0, 0, width, 0}) {}

void FormRowStack::addRow(const std::shared_ptr<ui::View>& row) {
    addSubview(row);
    restack();
}

void FormRowStack::insertRow(const std::shared_ptr<ui::View>& row, const ui::View& below) {
    insertSubviewBelow(row, below);
    restack();
}

void FormRowStack::restack() {
    double top = 0;
    for (const auto& row : subviews()) {
        if (row->isHidden()) {
            continue;
        }
        auto frame = row->frame();
        row->setFrame({frame.x(), top, frame.width(), frame.height()});
        top += frame.height() + kGap;
    }
    auto frame = this->frame();
    setFrame({frame.x(), frame.y(), frame.width(), top > 0 ? top - kGap : 0});
}

}  // namespace booking
