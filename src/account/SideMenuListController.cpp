/*
 * Builds the side menu's table over full-screen artwork and serves as its own data source and
 * delegate: sections 0 and 1 hold one row each, whose cell, height and destination the edition
 * supplies, and section 2 lists menuEntries(). A tap runs the session guard, then passes any
 * destination to HomeNavigation. Statistics answers pass through applyAnswer, which lets the
 * edition's callback update its state before the table reloads, so the reload shows the new
 * figures.
 */
#include "account/SideMenuListController.h"

#include "app/HomeNavigation.h"
#include "common/FastTwoTableCell.h"
#include "common/SmartUI.h"
#include "requests/ServiceCall.h"
#include "ui/Application.h"
#include "ui/Image.h"
#include "ui/ImageView.h"

namespace account {

namespace {
constexpr const char* kMenuCellIdentifier = "FastTwoTableCell";
constexpr double kTableTop = 20;
constexpr double kMenuRowHeight = 44;
constexpr const char* kFailureTitle = "系统错误";
}  // namespace

SideMenuListController::SideMenuListController(double tableHeightLess)
    : tableHeightLess_(tableHeightLess) {}

void SideMenuListController::viewDidLoad() {
    ui::Rect screen = ui::Application::shared().mainScreenBounds();
    auto backdrop = ui::ImageView::create(ui::Image::named("bg_menu"));
    backdrop->setFrame(screen);
    view()->addSubview(backdrop);

    // The table starts 20 points down and is half the screen's width plus 70 wide: on a 320-point
    // screen, 230 points.
    table_ = ui::TableView::create(
        {0, kTableTop, screen.width() / 2 + 70, screen.height() - tableHeightLess_});
    // The artwork shows through the table and its rows.
    table_->setBackgroundColor(ui::Color::clear());
    table_->setSeparatorColor(ui::Color::white(0.2));
    table_->setTableFooterView(ui::View::create());
    // Both are handed over as weak references, so the table never owns the controller that owns
    // it.
    table_->setDataSource(
        std::weak_ptr<ui::TableViewDataSource>(sharedAs<SideMenuListController>()));
    table_->setDelegate(std::weak_ptr<ui::TableViewDelegate>(sharedAs<SideMenuListController>()));
    table_->registerCell(kMenuCellIdentifier, [](const std::string& identifier) {
        return common::FastTwoTableCell::create(identifier);
    });
    // Each edition registers its own cells here, before the table is shown and first asked for
    // rows.
    registerCells(*table_);
    view()->addSubview(table_);
}

int SideMenuListController::numberOfRows(ui::TableView&, int section) {
    // Sections 0 and 1 always have one row; section 2 has as many as menuEntries() returns at that
    // moment.
    return section == kMenuSection ? static_cast<int>(menuEntries().size()) : 1;
}

std::shared_ptr<ui::TableViewCell> SideMenuListController::cellForRow(ui::TableView& table,
                                                                      const ui::IndexPath& path) {
    return path.section == kMenuSection ? menuCell(table, path.row) : topCell(table, path.section);
}

std::shared_ptr<ui::TableViewCell> SideMenuListController::menuCell(ui::TableView& table,
                                                                    int row) const {
    auto cell = std::static_pointer_cast<common::FastTwoTableCell>(
        table.dequeueReusableCell(kMenuCellIdentifier));
    // menuEntries() is asked anew for each cell; a row outside the list returns the dequeued cell
    // unconfigured.
    auto entries = menuEntries();
    if (row < 0 || row >= static_cast<int>(entries.size())) {
        return cell;
    }
    cell->setBackgroundColor(ui::Color::clear());
    cell->setAccessoryType(ui::TableViewCellAccessoryType::DisclosureIndicator);
    cell->img->setImage(ui::Image::named(entries[row].image));
    cell->messagelabel->setText(entries[row].title);
    cell->messagelabel->setTextColor(ui::Color::white());
    return cell;
}

std::optional<double> SideMenuListController::heightForRow(ui::TableView&,
                                                           const ui::IndexPath& path) {
    // Menu rows are 44 points; the single rows of sections 0 and 1 take the edition's height.
    return path.section == kMenuSection ? kMenuRowHeight : topRowHeight(path.section);
}

void SideMenuListController::didSelectRow(ui::TableView&, const ui::IndexPath& path) {
    // The guard runs whatever the row, even one that opens nothing.
    runSessionGuard();
    // Sections 0 and 1 open the edition's destination; a nullptr from topDestination is dropped by
    // open.
    if (path.section != kMenuSection) {
        open(topDestination(path.section));
        return;
    }
    auto entries = menuEntries();
    // The row is checked against a fresh list, so an index outside it opens nothing.
    if (path.row >= 0 && path.row < static_cast<int>(entries.size())) {
        open(entries[path.row].makeDestination());
    }
}

void SideMenuListController::open(std::shared_ptr<ui::ViewController> destination) {
    // A null destination opens nothing and leaves the menu showing.
    if (destination) {
        app::HomeNavigation::openFromMenu(*this, std::move(destination));
    }
}

void SideMenuListController::requestStatistics(const std::string& path,
                                               const net::Parameters& parameters,
                                               std::function<void(const net::Json&)> apply) {
    // The reply is handed back with the menu as an argument, and applyAnswer decides between apply
    // and the alert.
    requests::ServiceCall::get(path, parameters)
        .busy(requests::ServiceCall::Busy::OnView)
        .failureAlert(kFailureTitle)
        .send(*this, [apply = std::move(apply)](SideMenuListController& menu,
                                                const std::optional<net::Json>& answer) {
            menu.applyAnswer(answer, apply);
        });
}

void SideMenuListController::applyAnswer(const std::optional<net::Json>& answer,
                                         const std::function<void(const net::Json&)>& apply) {
    if (!answer || !answer->is_object()) {
        // Nothing readable came back: say so, and keep what the menu shows.
        common::SmartUI::showAlertTitle_Message_delegate(kFailureTitle, std::nullopt);
        return;
    }
    // The edition's callback stores the figures first, so the reload that follows reads them;
    // before the view loads there is no table to reload.
    apply(*answer);
    if (table_) {
        table_->reloadData();
    }
}

}  // namespace account
