#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/AppDelegate.h"
#include "common/ScreenChrome.h"
#include "models/User.h"
#include "models/UserModel.h"
#include "support/AppHarness.h"
#include "ui/NavigationController.h"
#include "ui/ViewController.h"

namespace test_places {

// A logged-in session of both editions with an opener screen on a navigation stack, onto which
// a test pushes the picker as the forms do.
class PickerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        harness.launch();
        auto user = std::make_shared<models::User>();
        user->C_ID = 7;
        user->CT_ID = "1";
        user->CT_NAME = "上海市";
        user->B_ID = "3";
        harness.delegate()->user = user;
        auto person = std::make_shared<models::UserModel>();
        person->PU_ID = "12";
        harness.delegate()->userPersonModel = person;
        opener = ui::ViewController::create();
        home = ui::NavigationController::create(opener);
        // The forms' opaque green bar, which some pickers keep.
        common::ScreenChrome::styleGreenBar(*home->navigationBar());
        driver().window().setRootViewController(home);
        driver().settle();
    }

    void push(const std::shared_ptr<ui::ViewController>& picker) {
        home->push(picker, true);
        driver().settle();
    }

    // Whether the picker has left, and whether it went animated.
    bool openerOnTop() const { return home->topViewController() == opener; }
    bool leftAnimated() const { return home->lastTransitionAnimated(); }

    uitest::AppDriver& driver() { return harness.driver(); }

    testsupport::AppHarness harness;
    std::shared_ptr<ui::ViewController> opener;
    std::shared_ptr<ui::NavigationController> home;
};

}  // namespace test_places
