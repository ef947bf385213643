#pragma once

#include <memory>

#include "ui/View.h"

namespace booking {

// The rows of an order form stacked top to bottom with 1-point gaps, in which the grey behind
// shows. A hidden row takes no place, so the next one sits directly under the one before it; the
// stack is as high as its visible rows.
//
//   auto stack = FormRowStack::create(width);
//   stack->addRow(riderRow);
//   stack->addRow(approverRow);   // hidden where the company needs no approval
//   stack->restack();             // after a row was shown or hidden
class FormRowStack : public ui::View {
  public:
    static constexpr double kGap = 1;

    static std::shared_ptr<FormRowStack> create(double width);

    void addRow(const std::shared_ptr<ui::View>& row);
    // Puts `row` directly above `below`, one of the stack's rows.
    void insertRow(const std::shared_ptr<ui::View>& row, const ui::View& below);
    // Puts every visible row under the previous one and fits the stack's height to them.
    void restack();

  protected:
    explicit FormRowStack(double width);
};

}  // namespace booking
