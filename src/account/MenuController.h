#pragma once

#include <memory>
#include <string>
#include <vector>

#include "account/MunePersonCellDelegate.h"
#include "account/SideMenuListController.h"
#include "models/MenuModel.h"

namespace account {

// The personal side menu: a header with the customer's name, phone, avatar and order statistics
// (its tap area opens the personal information), the balance row that leads to recharging, and
// seven rows to the trips, common management, account, coupons (with their number), billing
// rules, offline maps and the about screen. Every appearance asks for the statistics and the
// coupon count again; every row tap runs the session guard first.
class MenuController : public SideMenuListController, public MunePersonCellDelegate {
  public:
    static std::shared_ptr<MenuController> create() { return make<MenuController>(); }

    const std::shared_ptr<ui::TableView>& muneTbview() const { return menuTable(); }
    // The statistics of the last successful answer; empty until then.
    const models::MenuModel& menumodel() const { return menumodel_; }
    // The coupons row's text: empty until the first count arrives.
    const std::string& couponsCount() const { return couponsCount_; }

    void loadGetData();
    void coupnsRequestData();

    void enterPersonCernInfor() override;

  protected:
    // The table ends 20 points above the screen's height, measured from its top at 20.
    MenuController() : SideMenuListController(20) {}

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void registerCells(ui::TableView& table) override;
    std::vector<MenuEntry> menuEntries() const override;
    std::shared_ptr<ui::TableViewCell> topCell(ui::TableView& table, int section) override;
    double topRowHeight(int section) const override;
    void runSessionGuard() const override;
    std::shared_ptr<ui::ViewController> topDestination(int section) override;

  private:
    std::shared_ptr<ui::TableViewCell> headerCell(ui::TableView& table);
    std::shared_ptr<ui::TableViewCell> balanceCell(ui::TableView& table) const;
    std::string userBalance() const;
    void applyCouponCount(const net::Json& answer);

    models::MenuModel menumodel_;
    std::string couponsCount_;
};

}  // namespace account
