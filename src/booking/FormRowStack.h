#pragma once

#include <memory>
#include <unordered_map>

#include "ui/View.h"

namespace booking {

// The rows of an order form stacked top to bottom, each with its own gap above it (1 point
// unless the row says otherwise), in which the grey behind shows. A hidden row takes no place
// and no gap, so the next one sits under the one before it with its own gap; the first visible
// row sits at the top. The stack is as high as its visible rows and their gaps.
//
//   auto stack = FormRowStack::create(width);
//   stack->addRow(riderRow);
//   stack->addRow(approverRow);    // hidden where the company needs no approval
//   stack->addRow(timeRow, 10);    // a wider gap above the time
//   stack->restack();              // after a row was shown or hidden
class FormRowStack : public ui::View {
  public:
    static constexpr double kGap = 1;

    static std::shared_ptr<FormRowStack> create(double width);

    void addRow(const std::shared_ptr<ui::View>& row, double gapAbove = kGap);
    // Puts `row` directly above `below`, one of the stack's rows.
    void insertRow(const std::shared_ptr<ui::View>& row, const ui::View& below,
                   double gapAbove = kGap);
    // Puts every visible row under the previous one and fits the stack's height to them.
    void restack();

  protected:
    explicit FormRowStack(double width);

    double gapAbove(const ui::View& row) const;

  private:
    std::unordered_map<const ui::View*, double> gaps_;
};

}  // namespace booking
