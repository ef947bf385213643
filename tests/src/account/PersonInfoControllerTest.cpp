/*
 * Tests for the personal information screen, using a fixture that opens the screen with a scripted
 * profile answer and saves with scripted answers. Opening sends the profile request with puid 31
 * and fills the name, phone, age group, e-mail and sex from it. A save sends the fields, then on
 * success asks for the profile again and shows a toast. Several tests hold responses on demand so
 * that the person's edits can happen before the profile arrives. They check that such edits
 * survive, and that null values or unknown codes neither fill the screen nor invent values in a
 * save. Other tests cover the sex buttons, the age list, raising the view while editing, and
 * failed saves and loads.
 */
#include <gtest/gtest.h>

#include "PersonInfoTest.h"
#include "ui/EditCommands.h"

// The personal information screen: its profile, its fields and saving them.
namespace {

using namespace account_test;

TEST_F(PersonInfoControllerTest, TheProfileFillsTheScreenAndASaveSendsItBackInOrderWithItsTypes) {
    // Holding responses lets the test see that the profile request is sent without showing the
    // busy indicator.
    harness.transport().setDelivery(http::ScriptedTransport::Delivery::OnDemand);
    open(kFullProfile);
    EXPECT_EQ(harness.lastParameters(kInfoPath), (http::Parameters{{"puid", "31"}}));
    EXPECT_FALSE(harness.driver().isBusyIndicatorShown());  // the profile loads without it
    harness.transport().deliverAll();
    harness.driver().settle();

    // Sex code 2 selects the girl button, and the age group 4 shows as "80后".
    EXPECT_EQ(shown(), (Shown{"陈静", "13900000002", "80后", "chenjing@example.com", false, true}));
    EXPECT_EQ(screen->ageArr,
              (std::vector<std::string>{"50后", "60后", "70后", "80后", "90后", "其他"}));
    EXPECT_EQ(screen->headImg->image()->name(), "icon_boy");

    foundation::LogCapture log;
    // The second argument is the profile answer for the reload that a stored save triggers.
    save(kSaved, kFullProfile);
    EXPECT_TRUE(harness.driver().isBusyIndicatorShown());
    harness.transport().deliverAll();
    harness.driver().settle();
    EXPECT_FALSE(harness.driver().isBusyIndicatorShown());

    // PU_AGEGROUP 4 is one more than the index of "80后" in ageArr, which is 3. PU_SEX 2 matches
    // the chosen girl button.
    EXPECT_EQ(harness.lastParameters(kSavePath),
              (http::Parameters{{"PU_ID", "31"},
                                {"FileData", ""},
                                {"PU_NAME", "陈静"},
                                {"PU_SEX", "2"},
                                {"PU_MAILBOX", "chenjing@example.com"},
                                {"PU_AGEGROUP", "4"}}));
    auto typed = loggedSave(log);
    ASSERT_TRUE(typed.is_object());
    // The logged request body keeps the sex as a JSON number, while the age group stays a string.
    EXPECT_EQ(typed["PU_SEX"], 2);  // a number, not a text
    EXPECT_EQ(typed["PU_AGEGROUP"], "4");
    EXPECT_EQ(typed["FileData"], "");

    // A stored save asks for the profile again and says so.
    EXPECT_EQ(harness.requestCount(kInfoPath), 2u);
    harness.transport().deliverAll();
    harness.driver().settle();
    // The success toast is expected only after the reloaded profile has been delivered and
    // settled.
    EXPECT_EQ(harness.driver().toasts(), std::vector<std::string>{"个人信息修改成功"});
}

// The profile answers after the person began on the screen: what the person changed stays, even
// in the field still being edited; what they only tapped or opened fills; and "修改" sends what
// the screen shows.
TEST_F(PersonInfoControllerTest, ALateProfileFillsWhatThePersonHasNotChanged) {
    // On-demand delivery keeps the profile back until each case's action has run.
    harness.transport().setDelivery(http::ScriptedTransport::Delivery::OnDemand);
    auto& driver = harness.driver();
    auto focus = [&](const char* id) { ASSERT_TRUE(driver.tap(uitest::Selector::byId(id))); };
    const Shown loaded{"陈静", "13900000002", "80后", "chenjing@example.com", false, true};
    // Each expected state is the loaded profile with just the field the action made the person's
    // own.
    auto loadedBut = [&](const std::function<void(Shown&)>& change) {
        Shown shown = loaded;
        change(shown);
        return shown;
    };
    struct Case {
        const char* what;
        std::function<void()> act;
        Shown expected;
    };
    const Case cases[] = {
        {"the name tapped, nothing typed", [&] { focus("name"); }, loaded},
        // Edits that change nothing make nothing the person's.
        {"an erase, a cut and an empty paste in the empty name",
         [&] {
             focus("name");
             ASSERT_TRUE(driver.eraseText());
             ASSERT_TRUE(ui::EditCommands::cut());
             driver.setClipboard("");
             ASSERT_TRUE(driver.pasteText());
         },
         loaded},
        {"the name typed",
         [&] {
             focus("name");
             ASSERT_TRUE(driver.typeText("陈晓静"));
         },
         loadedBut([](Shown& s) { s.name = "陈晓静"; })},
        {"the name pasted",
         [&] {
             focus("name");
             driver.setClipboard("陈晓静");
             ASSERT_TRUE(driver.pasteText());
         },
         loadedBut([](Shown& s) { s.name = "陈晓静"; })},
        // An emptied field is the person's choice, not a gap for the profile to fill.
        {"the name typed, then erased",
         [&] {
             focus("name");
             ASSERT_TRUE(driver.typeText("陈"));
             ASSERT_TRUE(driver.eraseText());
         },
         loadedBut([](Shown& s) { s.name = ""; })},
        {"the name typed, then cut",
         [&] {
             focus("name");
             ASSERT_TRUE(driver.typeText("陈"));
             ASSERT_TRUE(ui::EditCommands::cut());
         },
         loadedBut([](Shown& s) { s.name = ""; })},
        // An input method's composition is typing whose text has not reached the field yet.
        {"the name being composed",
         [&] {
             focus("name");
             // Marked text from an input method counts as an edit in progress, so the profile does
             // not fill the name. The sent name is empty because the composition never reached the
             // field.
             screen->name->setMarkedText("chen");
         },
         loadedBut([](Shown& s) { s.name = ""; })},
        {"the e-mail address tapped", [&] { focus("emailName"); }, loaded},
        {"the e-mail address typed",
         [&] {
             focus("emailName");
             ASSERT_TRUE(driver.typeText("j@example.com"));
         },
         loadedBut([](Shown& s) { s.email = "j@example.com"; })},
        {"男 chosen", [&] { ASSERT_TRUE(driver.tapText("男")); }, loadedBut([](Shown& s) {
             s.boyChosen = true;
             s.girlChosen = false;
         })},
        {"the age list opened, nothing chosen", [&] { focus("ageField"); }, loaded},
        {"an age group chosen",
         [&] {
             focus("ageField");
             ASSERT_TRUE(driver.selectRow(0, 1, screen->tableView.get()));
         },
         loadedBut([](Shown& s) { s.age = "60后"; })},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The profile is queued but held; the action runs on the empty screen, then delivering it
        // shows what the late answer may fill.
        open(kFullProfile);
        c.act();
        harness.transport().deliverAll();
        driver.settle();
        EXPECT_EQ(shown(), c.expected);

        // A Code 0 answer refuses the save, so no reload refills the screen and the sent
        // parameters are read as the screen left them.
        save(R"({"Code": 0, "Message": "稍后再试"})");
        harness.transport().deliverAll();
        driver.settle();
        EXPECT_EQ(sent("PU_NAME"), c.expected.name);
        EXPECT_EQ(sent("PU_MAILBOX"), c.expected.email);
        EXPECT_EQ(sent("PU_SEX"), c.expected.boyChosen ? "1" : "2");
        auto group = std::ranges::find(screen->ageArr, c.expected.age);
        // The expected group code is the position in ageArr plus one, so "60后" at index 1 is sent
        // as "2".
        EXPECT_EQ(sent("PU_AGEGROUP"), std::to_string(group - screen->ageArr.begin() + 1));
    }
}

// A cut or an erase changes a loaded name too: the profile asked again after a save leaves the
// name as the person made it.
TEST_F(PersonInfoControllerTest, ACutOrEraseOfTheLoadedNameHoldsAgainstTheProfileAskedAgain) {
    harness.transport().setDelivery(http::ScriptedTransport::Delivery::OnDemand);
    auto& driver = harness.driver();
    struct Case {
        const char* what;
        std::function<void()> edit;
        const char* name;
    };
    const Case cases[] = {
        {"cut", [] { ASSERT_TRUE(ui::EditCommands::cut()); }, ""},
        {"one character erased", [&] { ASSERT_TRUE(driver.eraseText(1)); }, "陈"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        open(kFullProfile);
        harness.transport().deliverAll();
        driver.settle();
        // Counting first shows that exactly one new profile request is pending after the save.
        std::size_t profiles = harness.requestCount(kInfoPath);
        save(kSaved, kFullProfile);
        harness.transport().deliverAll();  // the save's answer; the profile it asks for waits
        driver.settle();
        ASSERT_EQ(harness.requestCount(kInfoPath), profiles + 1);

        ASSERT_TRUE(driver.tap(uitest::Selector::byId("name")));
        c.edit();
        EXPECT_EQ(screen->name->text(), c.name);
        // Delivering the pending reload must not undo the edit made after the save.
        harness.transport().deliverAll();
        driver.settle();
        EXPECT_EQ(screen->name->text(), c.name);

        save(R"({"Code": 0, "Message": "稍后再试"})");
        harness.transport().deliverAll();
        driver.settle();
        EXPECT_EQ(sent("PU_NAME"), c.name);
    }
}

TEST_F(PersonInfoControllerTest, NullValuesLeaveWhatTheScreenShowedAndUnsetValuesAreSentUnset) {
    // A profile whose values are null leaves every field empty and the avatar on its placeholder.
    open(kNullProfile);
    EXPECT_EQ(shown(), Shown{});
    EXPECT_EQ(screen->headImg->image()->name(), "icon_boy");

    foundation::LogCapture log;
    save(kSaved, kFullProfile);
    // With no sex chosen the save sends "0"; with no age group the key is still sent, empty.
    EXPECT_EQ(sent("PU_SEX"), "0");
    EXPECT_EQ(sent("PU_AGEGROUP"), "");  // the key goes, empty: no group is invented
    auto typed = loggedSave(log);
    ASSERT_TRUE(typed.is_object());
    EXPECT_EQ(typed["PU_SEX"], 0);

    // The reload after the save fills the screen; a later all-null answer changes none of it.
    const Shown full{"陈静", "13900000002", "80后", "chenjing@example.com", false, true};
    EXPECT_EQ(shown(), full);
    // An all-null reload after the save must not clear what the earlier reload filled.
    save(kSaved, kNullProfile);
    EXPECT_EQ(shown(), full);
    save(R"({"Code": 0, "Message": "稍后再试"})");
    EXPECT_EQ(sent("PU_SEX"), "2");
    EXPECT_EQ(sent("PU_AGEGROUP"), "4");
}

TEST_F(PersonInfoControllerTest, OnlyKnownSexAndAgeCodesChooseAnything) {
    struct Case {
        const char* profile;
        bool boy, girl;
        const char* age;
        const char* sentSex;
        const char* sentAge;
    };
    // Sex 1 and 2 map to the boy and girl buttons. Age groups 1 to 6 map to ageArr, and digit
    // strings are accepted like numbers. Anything else chooses nothing and is sent as "0" and
    // empty.
    const Case cases[] = {
        {R"({"PU_SEX": 1, "PU_AGEGROUP": 1})", true, false, "50后", "1", "1"},
        {R"({"PU_SEX": 2, "PU_AGEGROUP": 6})", false, true, "其他", "2", "6"},
        {R"({"PU_SEX": "1", "PU_AGEGROUP": "5"})", true, false, "90后", "1", "5"},
        // Codes the screen does not know choose nothing, and nothing is invented for them.
        {R"({"PU_SEX": 0, "PU_AGEGROUP": 0})", false, false, "", "0", ""},
        {R"({"PU_SEX": 3, "PU_AGEGROUP": 7})", false, false, "", "0", ""},
        {R"({"PU_SEX": "女", "PU_AGEGROUP": "x"})", false, false, "", "0", ""},
        {R"({"PU_SEX": -1, "PU_AGEGROUP": -4})", false, false, "", "0", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.profile);
        open(c.profile);
        EXPECT_EQ(chosen(*screen->sexboy), c.boy);
        EXPECT_EQ(chosen(*screen->sexgirl), c.girl);
        EXPECT_EQ(screen->ageField->text(), c.age);
        save(R"({"Code": 0, "Message": "x"})");
        EXPECT_EQ(sent("PU_SEX"), c.sentSex);
        EXPECT_EQ(sent("PU_AGEGROUP"), c.sentAge);
    }
}

TEST_F(PersonInfoControllerTest, TheSexButtonsChooseOneAndEndEditing) {
    open(kNullProfile);
    // The name field takes first responder so the test can see that a sex button ends editing.
    ASSERT_TRUE(harness.driver().tap(uitest::Selector::byId("name")));
    ASSERT_TRUE(screen->name->isFirstResponder());

    ASSERT_TRUE(harness.driver().tapText("男"));
    EXPECT_FALSE(screen->name->isFirstResponder());
    EXPECT_TRUE(chosen(*screen->sexboy));
    EXPECT_FALSE(chosen(*screen->sexgirl));
    // The boy button sets sexType to 1; the later girl tap is sent as "2".
    EXPECT_EQ(screen->sexType, 1);

    ASSERT_TRUE(harness.driver().tapText("女"));
    EXPECT_FALSE(chosen(*screen->sexboy));
    EXPECT_TRUE(chosen(*screen->sexgirl));
    save(R"({"Code": 0, "Message": "x"})");
    EXPECT_EQ(sent("PU_SEX"), "2");
}

TEST_F(PersonInfoControllerTest, TheAgeFieldOpensTheListInsteadOfAKeyboard) {
    open(kFullProfile);
    ASSERT_TRUE(harness.driver().tap(uitest::Selector::byId("name")));
    ASSERT_TRUE(harness.driver().tap(uitest::Selector::byId("ageField")));

    // No field keeps the keyboard, and the view is back under the bar.
    EXPECT_EQ(ui::FirstResponder::current(), nullptr);
    EXPECT_EQ(viewTop(), 64);
    auto list = screen->tableView;
    ASSERT_TRUE(list);
    ASSERT_EQ(list->superview(), screen->view());
    // The list is added to the screen's own view and offers the six age groups.
    ASSERT_EQ(list->numberOfRows(0), 6);

    ASSERT_TRUE(harness.driver().selectRow(0, 1, list.get()));
    EXPECT_EQ(screen->ageField->text(), "60后");
    // ageDu holds the zero-based row, so row 1 is "60后" and would be sent as "2".
    EXPECT_EQ(screen->ageDu, 1);
    EXPECT_EQ(list->superview(), nullptr);

    // The list is made once and kept for the next choice.
    ASSERT_TRUE(harness.driver().tap(uitest::Selector::byId("ageField")));
    // The second tap reuses the same list object, and row 5 "其他" is sent as "6".
    EXPECT_EQ(screen->tableView, list);
    ASSERT_TRUE(harness.driver().selectRow(0, 5, list.get()));
    EXPECT_EQ(screen->ageField->text(), "其他");
    save(R"({"Code": 0, "Message": "x"})");
    EXPECT_EQ(sent("PU_AGEGROUP"), "6");
}

TEST_F(PersonInfoControllerTest, EditingRaisesTheViewAndEndingIt) {
    open(kFullProfile);
    struct Case {
        const char* field;
        double raisedTop;
        std::function<bool()> end;
    };
    // The name field raises the view to a top of -10 and the e-mail field to -100; ending editing
    // returns it to 64.
    const Case cases[] = {
        {"name", -10, [&] { return harness.driver().pressReturn(); }},
        {"emailName", -100, [&] { return harness.driver().pressReturn(); }},
        // A touch on the background ends editing too; the keyboard covers the bottom, so the
        // touch goes to the first bare background above it.
        {"name", -10,
         [&] {
             auto& window = harness.driver().window();
             // The scan runs up from y 340 in 5-point steps at x 160 and taps the first plain
             // UIView inside the screen's view. If none is found before y 70 the case fails.
             for (double y = 340; y > 70; y -= 5) {
                 auto hit = window.hitTest({160, y});
                 if (hit && hit->className() == "UIView" && hit->isDescendantOf(*screen->view())) {
                     window.tap({160, y});
                     harness.driver().settle();
                     return true;
                 }
             }
             return false;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        ASSERT_TRUE(harness.driver().tap(uitest::Selector::byId(c.field)));
        EXPECT_EQ(viewTop(), c.raisedTop);
        // Raised or not, the view keeps the screen's width and reaches down to its bottom.
        EXPECT_EQ(screen->view()->frame().width(), 320);
        // The bottom stays at 568 whether raised or not, so the frame must grow by as much as its
        // top moves up.
        EXPECT_EQ(screen->view()->frame().maxY(), 568);
        ASSERT_TRUE(c.end());
        EXPECT_EQ(ui::FirstResponder::current(), nullptr);
        EXPECT_EQ(viewTop(), 64);
        EXPECT_EQ(screen->view()->frame().maxY(), 568);
    }

    // Going from one field straight to the other raises the view for the second.
    ASSERT_TRUE(harness.driver().tap(uitest::Selector::byId("name")));
    ASSERT_TRUE(harness.driver().tap(uitest::Selector::byId("emailName")));
    EXPECT_TRUE(screen->emailName->isFirstResponder());
    // Moving between fields raises the view for the new field without first returning to 64.
    EXPECT_EQ(viewTop(), -100);
}

TEST_F(PersonInfoControllerTest, ARefusedOrFailedSaveKeepsWhatWasTyped) {
    open(kFullProfile);
    typeInto("name", "陈小静");
    ASSERT_TRUE(harness.driver().pressReturn());

    struct Case {
        const char* what;
        std::function<void()> script;
        std::vector<std::string> toasts;
        std::optional<std::string> alert;
    };
    // A refusal shows the service's message as a toast, or the generic message when there is none
    // or the answer is not JSON. A connection failure shows an alert and no toast.
    const Case cases[] = {
        {"refused",
         [&] { harness.answer(kSavePath, R"({"Code": 0, "Message": "邮箱格式不正确"})"); },
         {"邮箱格式不正确"},
         std::nullopt},
        {"refused without a message",
         [&] { harness.answer(kSavePath, R"({"Code": "2"})"); },
         {"请求服务器失败"},
         std::nullopt},
        {"unreadable",
         [&] {
             harness.transport().enqueue(kSavePath,
                                         http::ScriptedAnswer::respond(200, "text/html", "<p>"));
         },
         {"请求服务器失败"},
         std::nullopt},
        {"unreachable",
         [&] { failNext(kSavePath); },
         {},
         http::Error(http::ErrorCode::CannotConnect).description()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.script();
        std::size_t profiles = harness.requestCount(kInfoPath);
        // The save is sent from the "修改" button, carrying the name typed before the cases began.
        ASSERT_TRUE(harness.driver().tapText("修改"));
        EXPECT_EQ(sent("PU_NAME"), "陈小静");
        EXPECT_FALSE(harness.driver().isBusyIndicatorShown());
        if (c.alert) {
            expectFailureAlert(*c.alert);
        } else {
            EXPECT_TRUE(harness.driver().alerts().empty());
        }
        // Read once the alert is gone: its backdrop would hide any toast under it.
        EXPECT_EQ(harness.driver().toasts(), c.toasts);
        // No profile request follows a save that was not stored, so the typed name cannot be
        // overwritten.
        EXPECT_EQ(harness.requestCount(kInfoPath), profiles);  // nothing reloads
        EXPECT_EQ(screen->name->text(), "陈小静");
        // Advancing the clock 3.5 seconds removes the toast so the next case's toast list starts
        // empty.
        harness.driver().advance(3.5);  // the toast goes
    }
}

TEST_F(PersonInfoControllerTest, AFailedOrUnreadableProfileShowsTheAlertAndLeavesTheScreenEmpty) {
    struct Case {
        std::function<void()> script;
        std::string message;
    };
    const Case cases[] = {
        {[&] { failNext(kInfoPath, http::ErrorCode::TimedOut); },
         http::Error(http::ErrorCode::TimedOut).description()},
        {[&] { harness.answer(kInfoPath, R"(["陈静"])"); }, "请求服务器失败"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        c.script();
        // The profile answer was scripted by the case, so open is given none of its own.
        open(std::nullopt);
        expectFailureAlert(c.message);
        EXPECT_EQ(shown(), Shown{});
        // After a failed load the screen stays empty with the placeholder avatar.
        EXPECT_EQ(screen->headImg->image()->name(), "icon_boy");
    }
}

}  // namespace
