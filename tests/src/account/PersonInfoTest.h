/*
 * Provides the shared fixture, paths and profiles for the personal-user information screen tests.
 * SetUp clears the web image cache and puts a personal user with PU_ID 31 and lrId 77 on the
 * delegate. It then starts the side-menu session with the personal root and the menu. `open`
 * queues the profile answer before it creates the screen and opens it from the menu, so the answer
 * is waiting when the screen asks for it. The other helpers read what the screen shows, queue a
 * save before tapping, read back the last save as sent or as logged, type into fields, and dismiss
 * the failure alert.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "SideMenuTest.h"
#include "account/ChangeViewController.h"
#include "account/LoginViewController.h"
#include "account/MenuController.h"
#include "app/HomeNavigation.h"
#include "booking_personal/MainRootController.h"
#include "foundation/LogCapture.h"
#include "net/ZOTAHttp.h"
#include "ui/FirstResponder.h"
#include "ui/Image.h"
#include "ui/ImagePickerController.h"
#include "ui/Window.h"
#include "webimage/WebImage.h"

#include "account/PersonInfoController.h"

namespace account_test {

// These service paths key both the scripted answers and the recorded requests.
inline constexpr const char* kInfoPath = "PersonalUser/UserInfo";
inline constexpr const char* kSavePath = "PersonalUser/UpdatePersonalUser";
inline constexpr const char* kSignOutPath = "PersonalUser/SignOut";
inline constexpr const char* kUploadPath = "PersonalUser/SaveFile";

// kFullProfile fills every field except the photo. kNullProfile sets all six fields to null.
inline constexpr const char* kFullProfile = R"({"PU_NAME": "陈静", "PU_PHONE": "13900000002",
    "PU_AGEGROUP": 4, "PU_MAILBOX": "chenjing@example.com", "PU_PHOTO": null, "PU_SEX": 2})";
inline constexpr const char* kNullProfile =
    R"({"PU_NAME": null, "PU_PHONE": null, "PU_AGEGROUP": null,
    "PU_MAILBOX": null, "PU_PHOTO": null, "PU_SEX": null})";
// A save answer with Code 1, which the tests treat as success.
inline constexpr const char* kSaved = R"({"Code": 1, "Message": "个人信息修改成功"})";

// What the screen shows of the profile.
struct Shown {
    std::string name, phone, age, email;
    bool boyChosen = false;
    bool girlChosen = false;
    bool operator==(const Shown&) const = default;
};

// Lets gtest print a Shown value in its failure messages.
inline void PrintTo(const Shown& s, std::ostream* os) {
    *os << "{" << s.name << ", " << s.phone << ", " << s.age << ", " << s.email
        << ", boy=" << s.boyChosen << ", girl=" << s.girlChosen << "}";
}

inline bool chosen(const ui::Button& button) {
    // A sex button counts as chosen only if it has an image and that image is named "btn_circle2".
    // A button with no image counts as not chosen.
    return button.image() && button.image()->name() == "btn_circle2";
}

class PersonInfoControllerTest : public account_test::SideMenuTest {
  protected:
    void SetUp() override {
        SideMenuTest::SetUp();
        // The cache is cleared in both SetUp and TearDown. Otherwise a picture loaded in one test
        // could satisfy another test's request checks.
        webimage::WebImage::clearCache();
        auto user = std::make_shared<models::UserModel>();
        user->PU_ID = "31";
        user->lrId = "77";
        harness.delegate()->userPersonModel = user;
        start(booking_personal::MainRootController::create(), account::MenuController::create());
    }

    void TearDown() override { webimage::WebImage::clearCache(); }

    // Opens a new screen as the personal menu does; `profile` answers its profile request.
    void open(const std::optional<std::string>& profile) {
        // With nullopt nothing is queued, so the screen's profile request finds no scripted
        // answer.
        if (profile) {
            harness.answer(kInfoPath, *profile);
        }
        screen = account::PersonInfoController::create();
        app::HomeNavigation::openFromMenu(*menu, screen);
        // Settling lets the profile request and its answer finish before the test looks at the
        // screen.
        harness.driver().settle();
    }

    Shown shown() const {
        return {screen->name->text(),      screen->tellphone->text(), screen->ageField->text(),
                screen->emailName->text(), chosen(*screen->sexboy),   chosen(*screen->sexgirl)};
    }

    // Taps "修改" with `answer` queued for the save (and `reload` for the profile asked again).
    void save(const std::string& answer, const std::optional<std::string>& reload = {}) {
        // Both answers are queued before the tap, because the save, and any profile request that
        // follows it, are sent in response to the tap.
        harness.answer(kSavePath, answer);
        if (reload) {
            harness.answer(kInfoPath, *reload);
        }
        ASSERT_TRUE(harness.driver().tapText("修改"));
    }

    std::optional<std::string> sent(const std::string& key) {
        auto requests = harness.transport().requestsTo(kSavePath);
        // Returns the value of `key` in the latest save request. It gives nullopt when no save was
        // sent, and whatever `parameter` gives when the key is absent.
        return requests.empty() ? std::nullopt : requests.back().parameter(key);
    }

    // The last save's parameters as the screen logged them: in order, with their types.
    static nlohmann::ordered_json loggedSave(const foundation::LogCapture& log) {
        auto lines = log.lines();
        // The search runs from the newest line backwards, so the last logged save wins. Such a
        // line is recognised by starting with {"PU_ID". When there is none, a JSON null is
        // returned.
        for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
            if (line->starts_with(R"({"PU_ID")")) {
                return nlohmann::ordered_json::parse(*line);
            }
        }
        return nullptr;
    }

    void typeInto(const std::string& id, const std::string& text) {
        ASSERT_TRUE(harness.driver().tap(uitest::Selector::byId(id)));
        // The field is erased first, so it ends up holding only `text`.
        ASSERT_TRUE(harness.driver().eraseText());
        ASSERT_TRUE(harness.driver().typeText(text));
    }

    void expectFailureAlert(const std::string& message) {
        auto alerts = harness.driver().alerts();
        ASSERT_EQ(alerts.size(), 1u);
        EXPECT_EQ(alerts[0].title, "系统错误");
        EXPECT_EQ(alerts[0].message, message);
        EXPECT_EQ(alerts[0].buttons, std::vector<std::string>{"确定"});
        // The alert is dismissed with its single button, so later checks see no alert. A failed
        // ASSERT here returns only from this helper.
        ASSERT_TRUE(harness.driver().pressAlertButton("确定"));
    }

    // Gives the top edge of the screen view's frame.
    double viewTop() const { return screen->view()->frame().minY(); }

    std::shared_ptr<account::PersonInfoController> screen;
};

}  // namespace account_test
