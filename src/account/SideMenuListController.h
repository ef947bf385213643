#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "http/Error.h"
#include "net/ZOTAHttp.h"
#include "ui/TableView.h"
#include "ui/TableViewDataSource.h"
#include "ui/TableViewDelegate.h"
#include "ui/ViewController.h"

namespace account {

// What the two editions' side menus share: the "bg_menu" artwork behind a table of three
// sections (a header row, a second row of each edition's own, then the menu rows), the
// statistics request under a progress indicator over the menu's own view with the "系统错误"
// alert on failure, the session guard before every tap, and the opening of a destination as the
// side-menu container's content.
class SideMenuListController : public ui::ViewController,
                               public ui::TableViewDataSource,
                               public ui::TableViewDelegate {
  public:
    // A row of the menu's last section: its icon, its title and the screen it opens.
    struct MenuEntry {
        std::string image;
        std::string title;
        std::function<std::shared_ptr<ui::ViewController>()> makeDestination;
    };

    int numberOfSections(ui::TableView&) override { return 3; }
    int numberOfRows(ui::TableView&, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& table,
                                                  const ui::IndexPath& path) override;
    std::optional<double> heightForRow(ui::TableView&, const ui::IndexPath& path) override;
    void didSelectRow(ui::TableView&, const ui::IndexPath& path) override;

  protected:
    static constexpr int kMenuSection = 2;

    // The table ends `tableHeightLess` points above the screen's height, measured from its top
    // at 20.
    explicit SideMenuListController(double tableHeightLess);

    void viewDidLoad() override;

    const std::shared_ptr<ui::TableView>& menuTable() const { return table_; }

    // What each edition adds.
    virtual void registerCells(ui::TableView& table) = 0;
    virtual std::vector<MenuEntry> menuEntries() const = 0;
    // The cell and height of the single row of section 0 or 1.
    virtual std::shared_ptr<ui::TableViewCell> topCell(ui::TableView& table, int section) = 0;
    virtual double topRowHeight(int section) const = 0;
    // The session guard of the edition's login record.
    virtual void runSessionGuard() const = 0;
    // The screen that a tap on the row of section 0 or 1 opens, or nullptr for none.
    virtual std::shared_ptr<ui::ViewController> topDestination(int section) = 0;

    // Makes the destination the root of a new navigation stack, shows that as the container's
    // content and hides the menu.
    void open(std::shared_ptr<ui::ViewController> destination);

    // GET `path` under a progress indicator over the menu's view. A dictionary answer goes to
    // `apply`, then the table reloads; a failure or an answer that is no dictionary shows the
    // alert and changes nothing.
    void requestStatistics(const std::string& path, const net::Parameters& parameters,
                           std::function<void(const net::Json&)> apply);
    // The same answer handling, for requests under another indicator.
    void applyAnswer(const std::optional<net::Json>& answer,
                     const std::function<void(const net::Json&)>& apply);

  private:
    std::shared_ptr<ui::TableViewCell> menuCell(ui::TableView& table, int row) const;

    double tableHeightLess_;
    std::shared_ptr<ui::TableView> table_;
};

}  // namespace account
