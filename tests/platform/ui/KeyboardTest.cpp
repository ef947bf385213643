/*
 * Tests the on-screen keyboard a window shows while one of its text fields is first responder. It
 * covers when the panel appears and goes, which keys each keyboard type offers, how key taps reach
 * the field, and that the panel swallows taps on content beneath it. The fixture puts a field and
 * a button on a form screen. The field's delegate is a GateLog that records each edit it is asked
 * to allow, and press taps a key by its accessibility identifier.
 */
#include "ui/Keyboard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ControllerTestSupport.h"
#include "ui/Button.h"
#include "ui/FirstResponder.h"
#include "ui/KeyboardKey.h"
#include "ui/TextField.h"
#include "ui/TextFieldDelegate.h"

namespace {

using ui::Keyboard;
using ui::KeyboardLayout;
using ui::KeyboardType;

// Writes every edit the field's gate is asked about as "start+length:replacement", the returns
// as "return", and refuses edits while `refuse` is set.
class GateLog : public ui::TextFieldDelegate {
  public:
    std::vector<std::string> log;
    bool refuse = false;

    bool shouldChangeCharactersInRange(ui::TextField&, foundation::TextRange range,
                                       const std::string& replacement) override {
        log.push_back(std::to_string(range.location) + "+" + std::to_string(range.length) + ":" +
                      replacement);
        return !refuse;
    }
    bool textFieldShouldReturn(ui::TextField&) override {
        log.push_back("return");
        return true;
    }
};

class KeyboardTest : public uitest_support::ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        window_->setRootViewController(screen("form"));
        content()->addSubview(field_);
        field_->setDelegate(gate_);
        // A button low on the screen, where the keyboard comes up.
        button_->setFrame({0, 480, 320, 60});
        button_->addTarget(ui::ControlEvent::TouchUpInside, [this](ui::Control&) { ++taps_; });
        content()->addSubview(button_);
    }
    void TearDown() override {
        // This clears the single first responder shared across windows before the window goes, so
        // the next test starts with no field being edited.
        ui::FirstResponder::reset();
        ScreenTest::TearDown();
    }

    std::shared_ptr<ui::View> content() { return window_->rootViewController()->view(); }
    const Keyboard& keyboard() { return *window_->keyboard(); }

    // Taps the key with this identifier through the window, as a finger would.
    void press(const std::string& id) {
        // Laying out first gives the keys frames to be tapped at.
        window_->layoutIfNeeded();
        for (const auto& key : keyboard().keys()) {
            if (key->accessibilityIdentifier() == id) {
                tapOn(*key);
                return;
            }
        }
        // The failure is non-fatal, so the test goes on and its later checks show the effect.
        ADD_FAILURE() << "no key " << id;
    }
    bool hasKey(const std::string& id) {
        for (const auto& key : keyboard().keys()) {
            if (key->accessibilityIdentifier() == id) {
                return true;
            }
        }
        return false;
    }

    std::shared_ptr<ui::TextField> field_ = ui::TextField::create({20, 100, 280, 30});
    std::shared_ptr<GateLog> gate_ = std::make_shared<GateLog>();
    std::shared_ptr<ui::Button> button_ = ui::Button::create();
    int taps_ = 0;
};

TEST_F(KeyboardTest, CoversTheBottomOfTheWindowWhileATextInputIsEdited) {
    EXPECT_FALSE(window_->isKeyboardShown());
    tapOn(*field_);
    ASSERT_TRUE(field_->isFirstResponder());
    EXPECT_TRUE(window_->isKeyboardShown());
    window_->layoutIfNeeded();
    // The panel spans the full 320-point width and ends at the window's bottom edge, 568.
    EXPECT_EQ(keyboard().frameInWindow(), ui::Rect(0, 568 - Keyboard::kHeight, 320, 216));

    EXPECT_TRUE(field_->resignFirstResponder());
    EXPECT_FALSE(window_->isKeyboardShown());

    // A field taken off the window gives the keyboard up, and the panel goes with it.
    tapOn(*field_);
    ASSERT_TRUE(window_->isKeyboardShown());
    field_->removeFromSuperview();
    EXPECT_FALSE(window_->isKeyboardShown());
}

TEST_F(KeyboardTest, AnInputOnAnotherWindowBringsNoKeyboardHere) {
    auto other = ui::Window::create({0, 0, 320, 568});
    auto elsewhere = ui::TextField::create({0, 0, 100, 30});
    other->addSubview(elsewhere);
    ASSERT_TRUE(elsewhere->becomeFirstResponder());
    EXPECT_FALSE(window_->isKeyboardShown());
    EXPECT_TRUE(other->isKeyboardShown());
    // Only one field is first responder across windows, so taking it here moves the keyboard from
    // the other window to this one.
    tapOn(*field_);
    EXPECT_TRUE(window_->isKeyboardShown());
    EXPECT_FALSE(other->isKeyboardShown());
}

TEST_F(KeyboardTest, NumberAndPhoneFieldsGetAPadOthersGetLetters) {
    struct Case {
        KeyboardType type;
        KeyboardLayout::Page page;
        const char* present;
        const char* absent;
    };
    const Case cases[] = {
        {KeyboardType::Default, KeyboardLayout::Page::Letters, "key-q", "key-1"},
        {KeyboardType::EmailAddress, KeyboardLayout::Page::Letters, "key-a", "key-1"},
        {KeyboardType::NumberPad, KeyboardLayout::Page::NumberPad, "key-0", "key-."},
        {KeyboardType::DecimalPad, KeyboardLayout::Page::NumberPad, "key-.", "key-a"},
        {KeyboardType::PhonePad, KeyboardLayout::Page::NumberPad, "key-+", "key-a"},
        {KeyboardType::NamePhonePad, KeyboardLayout::Page::NumberPad, "key-9", "key-z"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        field_->setKeyboardType(c.type);
        tapOn(*field_);
        EXPECT_EQ(keyboard().page(), c.page);
        EXPECT_TRUE(hasKey(c.present));
        EXPECT_FALSE(hasKey(c.absent));
        for (const char* common : {"key-delete", "key-space", "key-return"}) {
            EXPECT_TRUE(hasKey(common)) << common;
        }
        // Resigning hides the keyboard, so the next tap builds it again for the next type.
        field_->resignFirstResponder();
    }
}

TEST_F(KeyboardTest, KeysTypeThroughTheFieldsGate) {
    tapOn(*field_);
    press("key-h");
    press("key-i");
    press("key-space");
    EXPECT_EQ(field_->text(), "hi ");
    press("key-delete");
    EXPECT_EQ(field_->text(), "hi");
    gate_->refuse = true;
    press("key-x");
    press("key-delete");
    EXPECT_EQ(field_->text(), "hi");
    press("key-return");
    // Each press asks the gate first. h, i and the space go in at 0, 1 and 2, and delete asks to
    // replace 2+1 with nothing. Once edits are refused, x is asked about at 2 and delete at 1+1,
    // the last character of "hi", and neither changes the text. Return is asked about as well.
    EXPECT_EQ(gate_->log, (std::vector<std::string>{"0+0:h", "1+0:i", "2+0: ", "2+1:", "2+0:x",
                                                    "1+1:", "return"}));
    // The physical keyboard types into the same field while the panel is up.
    gate_->refuse = false;
    field_->insertText("!");
    EXPECT_EQ(field_->text(), "hi!");
}

TEST_F(KeyboardTest, ShiftGivesOneCapitalAndTheModeKeyTheDigits) {
    tapOn(*field_);
    press("key-shift");
    EXPECT_TRUE(hasKey("key-A"));
    // Shift gives capitals for one key only: after "key-A" the next letter is the lowercase
    // "key-b".
    press("key-A");
    press("key-b");
    press("key-mode");
    EXPECT_EQ(keyboard().page(), KeyboardLayout::Page::Symbols);
    press("key-7");
    // The mode key switches back from the symbols page to the letters.
    press("key-mode");
    press("key-c");
    EXPECT_EQ(field_->text(), "Ab7c");
}

TEST_F(KeyboardTest, ATapOnThePanelReachesNothingUnderIt) {
    window_->tap({160, 510});
    ASSERT_EQ(taps_, 1) << "the button takes taps while no keyboard covers it";

    tapOn(*field_);
    window_->layoutIfNeeded();
    // On a key, and in the gap between two keys: the field keeps its text, the button hears
    // nothing.
    const auto& keys = keyboard().keys();
    ui::Rect first = keys[0]->frameInWindow();
    ui::Rect second = keys[1]->frameInWindow();
    // This point is halfway between the first key's right edge and the second key's left edge,
    // level with the first key, so it lies in the panel but on no key.
    window_->tap({(first.maxX() + second.minX()) / 2, first.midY()});
    window_->tap({160, 510});
    EXPECT_EQ(taps_, 1);
    // A tap on the panel does not take first responder from the field.
    EXPECT_TRUE(field_->isFirstResponder());

    // Content that replaces the screen goes under the keyboard too.
    auto next = screen("next");
    auto cover = ui::Button::create();
    cover->setFrame({0, 300, 320, 268});
    int coverTaps = 0;
    cover->addTarget(ui::ControlEvent::TouchUpInside, [&](ui::Control&) { ++coverTaps; });
    next->view()->addSubview(cover);
    auto nextField = ui::TextField::create({20, 100, 280, 30});
    next->view()->addSubview(nextField);
    // The old screen's field leaves the window with its screen, which resigns it and hides the
    // keyboard.
    window_->setRootViewController(next);
    EXPECT_FALSE(window_->isKeyboardShown()) << "the old screen's field left the window";
    tapOn(*nextField);
    ASSERT_TRUE(window_->isKeyboardShown());
    // The cover spans y 300 to 568, so a tap at 540 lies under the panel and is swallowed, while a
    // tap at 320 reaches the cover button.
    window_->tap({160, 540});
    EXPECT_EQ(coverTaps, 0);
    window_->tap({160, 320});  // above the keyboard
    EXPECT_EQ(coverTaps, 1);
}

}  // namespace
