#pragma once

#include <memory>
#include <vector>

#include "account/SideMenuListController.h"

namespace account {

// The enterprise side menu: who is logged in, the customer's order statistics (asked again on
// every appearance, after the session guard) and five rows to the customer's trips, common
// management, billing rules, the about screen and the offline maps. The head row opens the
// personal information; the statistics row opens nothing.
class LeftViewController : public SideMenuListController {
  public:
    static std::shared_ptr<LeftViewController> create() { return make<LeftViewController>(); }

    const std::shared_ptr<ui::TableView>& tbview() const { return menuTable(); }

    // The guard, then the statistics request.
    void loadGetData();

  protected:
    LeftViewController();

    void viewWillAppear(bool animated) override;

    void registerCells(ui::TableView& table) override;
    std::vector<MenuEntry> menuEntries() const override;
    std::shared_ptr<ui::TableViewCell> topCell(ui::TableView& table, int section) override;
    double topRowHeight(int section) const override;
    void runSessionGuard() const override;
    std::shared_ptr<ui::ViewController> topDestination(int section) override;

  private:
    std::shared_ptr<ui::TableViewCell> headCell(ui::TableView& table) const;
    std::shared_ptr<ui::TableViewCell> statisticsCell(ui::TableView& table) const;
    void applyStatistics(const net::Json& answer);

    // The statistics of the last successful answer; zero until then.
    int VH_COUNT = 0;
    int VHM_COUNT = 0;
    double VH_AMOUNT = 0;
    double VHM_AMOUNT = 0;
    int VH_CancelCount = 0;
    int VHM_CancelCount = 0;
};

}  // namespace account
