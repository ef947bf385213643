#pragma once

#include <memory>

#include "models/OrderDetailModel.h"
#include "ui/Label.h"
#include "ui/ScrollView.h"
#include "ui/ViewController.h"

namespace fees {

// What the two editions' fee screens ("费用明细") share: an order's fees as its detail screen
// handed them over, without a request. Each appearance builds the page afresh from `detailModel`:
// for an order of a known service type, the total "总费用¥" of its amount at the top of a white
// area that reaches the bottom of the screen; an unknown type leaves the grey page empty. The fee
// panels of each service type come with the fee display itself. The back button pops the screen.
class FeeBreakdownController : public ui::ViewController {
  public:
    // The order whose fees are shown, set by the detail screen before the push.
    models::OrderDetailModel detailModel;

    // The page of the latest build and its total line (absent for an unknown service type).
    const std::shared_ptr<ui::ScrollView>& page() const { return page_; }
    const std::shared_ptr<ui::Label>& totalLabel() const { return totalLabel_; }

    // Whether the fee display knows the service type's panels: the texts of the order types.
    static bool knowsServiceType(const models::Text& serviceType);

  protected:
    FeeBreakdownController();

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidLayoutSubviews() override;

  private:
    void createView();
    void addTotalLine();

    std::shared_ptr<ui::ScrollView> page_;
    std::shared_ptr<ui::View> totalArea_;
    std::shared_ptr<ui::Label> totalLabel_;
};

}  // namespace fees
