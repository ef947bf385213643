#pragma once

#include <memory>
#include <vector>

#include "common/Page.h"
#include "common/ServiceCall.h"
#include "models/CounctModel.h"
#include "ui/RefreshFooter.h"
#include "ui/TableView.h"
#include "ui/TableViewDataSource.h"
#include "ui/TableViewDelegate.h"
#include "ui/ViewController.h"
#include "wallet/ChooiceDisCountControllerDelegate.h"

namespace wallet {

// The coupons ("优惠券") that the service offers for one personal order, ten a page; the footer
// loads the next page at the end of the list. A tap on a coupon hands it to the delegate and pops
// the chooser; back pops it without a choice. Each appearance lists the coupons afresh. The rows
// show the face value and the coupon's type; the full coupon row comes with the wallet's coupon
// list.
//
// Usage, from the screen of a finished order:
//     auto chooser = wallet::ChooiceDisCountController::create();
//     chooser->delegate = sharedAs<OrderDetailPersonController>();
//     chooser->oid = oId;
//     navigationController()->push(chooser, true);
class ChooiceDisCountController : public ui::ViewController,
                                  public ui::TableViewDataSource,
                                  public ui::TableViewDelegate {
  public:
    static constexpr const char* kPath = "PersonalOrder/GetPreferentialVolumeByOId";

    static std::shared_ptr<ChooiceDisCountController> create() {
        return make<ChooiceDisCountController>();
    }

    std::weak_ptr<ChooiceDisCountControllerDelegate> delegate;
    // The order's id; without one the key is left out and the service refuses the list.
    models::Number oid;

    const std::shared_ptr<ui::TableView>& tbview() const { return tbview_; }
    const std::vector<models::CounctModel>& dataArray() const { return page_.rows(); }

    int numberOfRows(ui::TableView& table, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& table,
                                                  const ui::IndexPath& path) override;
    void didSelectRow(ui::TableView& table, const ui::IndexPath& path) override;

  protected:
    ChooiceDisCountController();

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidLayoutSubviews() override;

  private:
    void getRequestload();
    void pageAnswered(const common::ServiceCall::Answer& answer);
    void pageFailed(const http::Error& error);

    std::shared_ptr<ui::TableView> tbview_;
    std::shared_ptr<ui::RefreshFooter> footer_;
    common::Page<models::CounctModel> page_;
};

}  // namespace wallet
