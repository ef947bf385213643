#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "places/ContactChooserController.h"
#include "ui/NavigationController.h"

namespace booking_test {

// A contact chooser of either edition pushed on a home stack, on top of an order-form fixture
// (`Base`, which holds the harness and the home), with what a test does on it: type into its
// fields and read the contacts it lists.
template <class Chooser, class Base>
class ContactChooserFixture : public Base {
  protected:
    // Pushes `made` with the contacts of `path` answered as `contacts` (none: a failure or a
    // hold the test queued itself); its own indicator shows until the answer is delivered.
    void showChooser(std::shared_ptr<Chooser> made, const char* path, const char* contacts) {
        this->home = ui::NavigationController::create(ui::ViewController::create());
        this->driver().window().setRootViewController(this->home);
        this->driver().settle();
        chooser = std::move(made);
        if (contacts) {
            this->harness.answer(path, contacts);
        }
        this->home->push(chooser, false);
        this->driver().settle();
        EXPECT_TRUE(this->driver().isProgressShownOn(*chooser->view()));
        this->deliver();
        EXPECT_FALSE(this->driver().isProgressShownOn(*chooser->view()));
    }

    void type(ui::TextField& field, const std::string& text) {
        ASSERT_TRUE(this->driver().tapView(field));
        this->driver().eraseText();
        this->driver().typeText(text);
    }

    std::vector<std::string> listedNames() const {
        std::vector<std::string> names;
        for (const auto& contact : chooser->dataArr()) {
            names.push_back(contact.FC_USERNAME.value_or(""));
        }
        return names;
    }

    std::shared_ptr<Chooser> chooser;
};

}  // namespace booking_test
