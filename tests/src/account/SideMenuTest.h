#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "http/ScriptedAnswer.h"
#include "support/AppHarness.h"
#include "ui/NavigationController.h"
#include "ui/SideMenuController.h"
#include "ui/TableView.h"

namespace account_test {

// A logged-in session as the login builds it: the edition's home inside the home navigation
// stack (kept as the login screen's `nav`) and the menu under test beside it in a side-menu
// container at the window's root. The session's user comes from the test before `start`.
class SideMenuTest : public ::testing::Test {
  protected:
    static constexpr const char* kGuardPath = "Customer/WhetherQuit";

    void SetUp() override {
        harness.launch();
        harness.answerHomeRequests();
    }

    void start(std::shared_ptr<ui::ViewController> homeScreen,
               std::shared_ptr<ui::ViewController> menuScreen) {
        home = ui::NavigationController::create(std::move(homeScreen));
        harness.delegate()->loginview->nav = home;
        menu = std::move(menuScreen);
        container = ui::SideMenuController::create(home, menu);
        harness.driver().window().setRootViewController(container);
        harness.driver().settle();
    }

    void openMenu() {
        container->presentLeftMenuViewController();
        harness.driver().settle();
    }
    void closeMenu() {
        container->hideMenuViewController();
        harness.driver().settle();
    }
    void reopenMenu() {
        closeMenu();
        openMenu();
    }

    template <class Cell>
    std::shared_ptr<Cell> cellAt(ui::TableView& table, int section, int row = 0) {
        harness.driver().settle();
        auto cell = std::dynamic_pointer_cast<Cell>(table.cellForRow({section, row}));
        EXPECT_TRUE(cell) << "no cell of the expected kind at " << section << "/" << row;
        return cell;
    }

    // The screen at the root of the container's content stack.
    std::shared_ptr<ui::ViewController> contentRoot() const {
        auto stack =
            std::dynamic_pointer_cast<ui::NavigationController>(container->contentViewController());
        return stack && !stack->viewControllers().empty() ? stack->viewControllers().front()
                                                          : nullptr;
    }

    bool menuProgressShown() { return harness.driver().isProgressShownOn(*menu->view()); }

    void failNext(const std::string& path, http::ErrorCode code = http::ErrorCode::CannotConnect) {
        harness.transport().enqueue(path, http::ScriptedAnswer::fail(http::Error(code)));
    }

    // The first request sent from position `from` on, as the transport recorded them.
    const http::RecordedRequest* requestAt(std::size_t from) {
        const auto& requests = harness.transport().requests();
        return from < requests.size() ? &requests[from] : nullptr;
    }
    std::size_t sentSoFar() { return harness.transport().requests().size(); }

    testsupport::AppHarness harness;
    std::shared_ptr<ui::NavigationController> home;
    std::shared_ptr<ui::ViewController> menu;
    std::shared_ptr<ui::SideMenuController> container;
};

}  // namespace account_test
