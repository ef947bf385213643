#pragma once

#include <memory>
#include <vector>

#include "fees/FeeRow.h"
#include "models/OrderDetailModel.h"
#include "ui/Label.h"
#include "ui/View.h"

namespace fees {

// A white card of the fee column: a few fee rows, each one row unit high, the fee's caption on
// the left and its amount on the right, with a thin grey rule between rows. A card is made
// empty; `reloadDataText` builds its rows from an order and the screen gives it its frame: the
// width of the screen and one row unit for each row. The rules take a point each beyond that, so
// the last row runs that many points past the card's bottom, unclipped.
class FeeCard : public ui::View {
  public:
    // The height of one fee row: 48 pt on a 568-pt screen, taller on shorter screens and shorter
    // on taller ones (27264 ÷ the main screen's height, unrounded).
    static double rowUnit();

    // Builds the rows for `order` and writes its texts into them. A second call replaces the
    // rows of the first.
    void reloadDataText(const models::OrderDetailModel& order);

    std::size_t rowCount() const { return titles_.size(); }
    // The height the screens give the card: one row unit a row.
    double rowsHeight() const { return static_cast<double>(rowCount()) * rowUnit(); }
    // The captions and values of the latest build, top to bottom.
    const std::vector<std::shared_ptr<ui::Label>>& titleLabels() const { return titles_; }
    const std::vector<std::shared_ptr<ui::Label>>& valueLabels() const { return values_; }

  protected:
    // Where a row's caption ends and its value begins.
    enum class CaptionColumn {
        Fixed,         // 70 pt of caption
        ScreenScaled,  // 70 pt on a 320-pt-wide screen, wider on wider screens
        HalfWidth,     // captions in the left half, values in the right
    };
    // Where the rules go: between the rows, or above each row (a one-row card flush under
    // another, whose rule then separates the two).
    enum class Rules { BetweenRows, AboveEachRow };

    FeeCard(CaptionColumn column, Rules rules) : column_(column), rules_(rules) {}

    // The card's rows for this order, top to bottom.
    virtual std::vector<FeeRow> rowsFor(const models::OrderDetailModel& order) const = 0;

    void layoutSubviews() override;

  private:
    void createLabel(const std::vector<FeeRow>& rows);
    double captionWidth() const;
    bool hasRuleAbove(std::size_t row) const;

    CaptionColumn column_;
    Rules rules_;
    std::vector<std::shared_ptr<ui::Label>> titles_;
    std::vector<std::shared_ptr<ui::Label>> values_;
    std::vector<std::shared_ptr<ui::Label>> lines_;
};

}  // namespace fees
