#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/Label.h"
#include "ui/View.h"

namespace booking {

// The white columns of unit fees under the level pager: one column a fee, its title over its
// unit in the upper half and its value in the lower half, "0" until an estimate arrives and
// again when the estimate no longer holds.
//
//   auto fees = FeeColumns::create({10, top, width - 20, 100}, FeeColumns::onCallColumns());
//   fees->setValues({amount.BaseFee, amount.OvertimeFee, amount.OvermileFee});
//   fees->reset();
class FeeColumns : public ui::View {
  public:
    struct Column {
        std::string title;
        std::string unit;
    };

    // "基础费", "超时费" per minute and "超里程费" of the on-call form.
    static std::vector<Column> onCallColumns();
    // The same with the overtime per hour, as the forms booked ahead price it.
    static std::vector<Column> hourlyColumns();
    // The hourly columns and "返空费", of the forms that charge the empty return.
    static std::vector<Column> withEmptyReturnColumns();

    static std::shared_ptr<FeeColumns> create(const ui::Rect& frame, std::vector<Column> columns);

    // The values, one a column in order; an absent value shows empty.
    void setValues(const std::vector<std::optional<std::string>>& values);
    void reset();
    const std::vector<std::shared_ptr<ui::Label>>& valueLabels() const { return values_; }

  protected:
    explicit FeeColumns(const ui::Rect& frame);

  private:
    void addColumn(const Column& column, int index, double columnWidth);
    void addLines(std::size_t columns, double columnWidth);

    std::vector<std::shared_ptr<ui::Label>> values_;
};

}  // namespace booking
