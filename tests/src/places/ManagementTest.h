/*
 * Fixture template for management screens: SetUp launches the harness, and `open` scripts the
 * first address answer, creates `Screen` and makes it the root of a new navigation controller in
 * the window. After `open`, helpers drive the screen and read back what it did: rows of a table,
 * parameters of the last request to a path, and alerts. `screen` and `stack` stay null until
 * `open` runs, so every helper that touches them needs `open` first. Requests go through the
 * harness's scripted transport, so each answer must be queued before the action that sends its
 * request.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/PersonViewCell.h"
#include "http/ScriptedAnswer.h"
#include "support/AppHarness.h"
#include "ui/NavigationController.h"
#include "ui/TableView.h"
#include "ui/TableViewCell.h"
#include "ui/Window.h"

namespace places_test {

inline constexpr const char* kGuardPath = "Customer/WhetherQuit";

// A management screen opened as the root of its own navigation stack, as the side menu makes
// it, with the service answered from a script.
template <class Screen>
class ManagementTest : public ::testing::Test {
  protected:
    void SetUp() override { harness.launch(); }

    // Opens the screen; `addresses` answers its first address load.
    void open(const char* addressPath, const std::string& addresses) {
        // The answer is queued before the screen exists so that the address load it starts while
        // opening finds it; the final settle lets that load finish.
        harness.answer(addressPath, addresses);
        screen = Screen::create();
        stack = ui::NavigationController::create(screen);
        harness.driver().window().setRootViewController(stack);
        harness.driver().settle();
    }

    void choose(const std::string& segment) {
        // A fatal assertion in a void helper returns only from the helper, so the calling test
        // goes on after a failed tap.
        ASSERT_TRUE(harness.driver().tapText(segment));
        harness.driver().settle();
    }

    // The texts of the rows the table shows: titles of address rows, "name phone" of contacts.
    std::vector<std::string> rows(ui::TableView& table) {
        harness.driver().settle();
        std::vector<std::string> shown;
        // Only section 0 is read.
        for (int row = 0; row < table.numberOfRows(0); ++row) {
            auto cell = table.cellForRow({0, row});
            // A missing cell still adds "?", so the vector's size always equals the table's row
            // count.
            shown.push_back(cell ? rowText(*cell) : "?");
        }
        return shown;
    }

    void failNext(const std::string& path) {
        harness.transport().enqueue(
            path, http::ScriptedAnswer::fail(http::Error(http::ErrorCode::CannotConnect)));
    }

    std::optional<std::string> sent(const std::string& path, const std::string& key) {
        auto requests = harness.transport().requestsTo(path);
        // Only the most recent request to `path` is read; with no request at all the result is
        // empty.
        return requests.empty() ? std::nullopt : requests.back().parameter(key);
    }

    std::vector<std::string> alertMessages() {
        std::vector<std::string> messages;
        for (const auto& alert : harness.driver().alerts()) {
            // Title and message are joined as "title|message" so a test can compare both in one
            // string.
            messages.push_back(alert.title + "|" + alert.message);
        }
        return messages;
    }

    void dismissAlerts() {
        // Each pass presses the first button of the topmost alert, so alerts raised by an earlier
        // press are dismissed too; an alert without buttons ends the loop through the assertion.
        while (!harness.driver().alerts().empty()) {
            auto buttons = harness.driver().alerts().back().buttons;
            ASSERT_FALSE(buttons.empty());
            ASSERT_TRUE(harness.driver().pressAlertButton(buttons.front()));
        }
    }

    static std::string rowText(ui::TableViewCell& cell) {
        // Contact rows are `PersonViewCell`s and read as their two labels joined by a space; any
        // other cell reads as its text label.
        if (auto contact = dynamic_cast<common::PersonViewCell*>(&cell)) {
            return contact->titlabel->text() + " " + contact->rigtitlabel->text();
        }
        return cell.textLabel()->text();
    }

    testsupport::AppHarness harness;
    std::shared_ptr<Screen> screen;
    std::shared_ptr<ui::NavigationController> stack;
};

}  // namespace places_test
