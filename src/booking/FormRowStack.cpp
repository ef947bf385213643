/*
 * Lays out rows vertically. `addRow` and `insertRow` record each row's gap by its pointer and add
 * the view. `restack` then recomputes every visible row's top, and the stack's height, from the
 * subview order.
 */
#include "booking/FormRowStack.h"

namespace booking {

std::shared_ptr<FormRowStack> FormRowStack::create(double width) {
    return std::shared_ptr<FormRowStack>(new FormRowStack(width));
}

FormRowStack::FormRowStack(double width) : ui::View({0, 0, width, 0}) {}

void FormRowStack::addRow(const std::shared_ptr<ui::View>& row, double gapAbove) {
    gaps_[row.get()] = gapAbove;
    addSubview(row);
    restack();
}

void FormRowStack::insertRow(const std::shared_ptr<ui::View>& row, const ui::View& below,
                             double gapAbove) {
    gaps_[row.get()] = gapAbove;
    // Being earlier in subview order means being met earlier by `restack`, so the new row is laid
    // out just above `below`.
    insertSubviewBelow(row, below);
    restack();
}

double FormRowStack::gapAbove(const ui::View& row) const {
    auto found = gaps_.find(&row);
    // A row that was never registered gets the 1-point default gap.
    return found == gaps_.end() ? kGap : found->second;
}

void FormRowStack::restack() {
    double top = 0;
    bool first = true;
    for (const auto& row : subviews()) {
        if (row->isHidden()) {
            continue;
        }
        if (!first) {
            // Example: rows of 44, hidden, 44, with the third's gap 10, get tops 0 and 54 and a
            // stack height of 98.
            top += gapAbove(*row);
        }
        first = false;
        auto frame = row->frame();
        row->setFrame({frame.x(), top, frame.width(), frame.height()});
        top += frame.height();
    }
    auto frame = this->frame();
    setFrame({frame.x(), frame.y(), frame.width(), top});
}

}  // namespace booking
