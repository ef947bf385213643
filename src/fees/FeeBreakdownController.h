#pragma once

#include <memory>
#include <vector>

#include "fees/FeeCard.h"
#include "models/OrderDetailModel.h"
#include "ui/Label.h"
#include "ui/ScrollView.h"
#include "ui/ViewController.h"

namespace fees {

// What the two editions' fee screens ("费用明细") share: how an order's total is made up, from the
// order its detail screen handed over, without a request. Each appearance builds the page afresh
// from `detailModel`: the fee cards of its service type in a column (metered trips their base
// fee and surcharges, fixed-price trips their agreement), the edition's own closing card flush
// under them, and 8 pt lower a white area down to the bottom of the screen with the total
// "总费用¥" of the order's amount. An unknown service type leaves the grey page empty. A column
// taller than the screen scrolls, so the total can always be read. The back button pops.
class FeeBreakdownController : public ui::ViewController {
  public:
    // The order whose fees are shown, set by the detail screen before the push.
    models::OrderDetailModel detailModel;

    // The page of the latest build, its cards from the top, and its total line (absent for an
    // unknown service type).
    const std::shared_ptr<ui::ScrollView>& page() const { return page_; }
    const std::vector<std::shared_ptr<FeeCard>>& cards() const { return cards_; }
    const std::shared_ptr<ui::Label>& totalLabel() const { return totalLabel_; }

  protected:
    FeeBreakdownController();

    // The edition's card under the service type's cards, with no gap; none by default.
    virtual std::shared_ptr<FeeCard> makeClosingCard() const { return nullptr; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidLayoutSubviews() override;

  private:
    void createView();
    void addCard(const std::shared_ptr<FeeCard>& card, double gapAbove);
    void addTotalLine();
    // Places the cards down the page and answers where the column ends.
    double layoutColumn(double width);

    std::shared_ptr<ui::ScrollView> page_;
    std::vector<std::shared_ptr<FeeCard>> cards_;
    std::vector<double> gapsAbove_;
    std::shared_ptr<ui::View> totalArea_;
    std::shared_ptr<ui::Label> totalLabel_;
};

}  // namespace fees
