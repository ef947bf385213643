/*
 * Tests a text field's editing behaviour: the delegate gate and the UTF-16 ranges it receives,
 * deleting one composed character, line-break handling, focus hand-over order, forced and subtree
 * endings, and secure, clear-button, left-view and scrolled drawing. `RecordingDelegate` logs each
 * delegate call tagged with the field's placeholder. The fixture adds two fields, "A" and "B", to
 * one window and logs their begin and end control events into the same log. That lets tests
 * compare the order of delegate calls and control events in one list. `EditingChanged` events are
 * counted in `changed_`. `FirstResponder::reset` runs before and after every test, so focus never
 * carries over between tests.
 */
#include "ui/TextField.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "RecordingCanvas.h"
#include "Touches.h"
#include "foundation/Text.h"
#include "ui/FirstResponder.h"
#include "ui/Window.h"

namespace {

using foundation::Text;
using foundation::TextRange;
using ui::ControlEvent;
using ui::TextField;

// Records every question and notice, tagged with the field's placeholder, and answers the
// should-change gate through `gate`.
class RecordingDelegate : public ui::TextFieldDelegate {
  public:
    // One edit as offered to the gate: the UTF-16 range it replaces and the new text.
    struct Change {
        TextRange range;
        std::string replacement;
    };

    std::vector<std::string> log;
    std::vector<Change> changes;
    // When empty, every edit is allowed; otherwise its answer decides whether the edit is applied.
    std::function<bool(TextField&, TextRange, const std::string&)> gate;
    // Answer to should-end; set it to false to make a focused field keep the focus.
    bool allowEnd = true;

    bool textFieldShouldBeginEditing(TextField& f) override { return note("shouldBegin", f); }
    void textFieldDidBeginEditing(TextField& f) override { note("didBegin", f); }
    bool textFieldShouldEndEditing(TextField& f) override {
        note("shouldEnd", f);
        return allowEnd;
    }
    void textFieldDidEndEditing(TextField& f) override { note("didEnd", f); }
    bool shouldChangeCharactersInRange(TextField& f, TextRange range,
                                       const std::string& replacement) override {
        // Recorded before the gate answers, so refused edits are counted as well.
        changes.push_back({range, replacement});
        return !gate || gate(f, range, replacement);
    }
    bool textFieldShouldReturn(TextField& f) override { return note("shouldReturn", f); }

  private:
    // Always answers yes, so should-begin and should-return never block anything.
    bool note(const std::string& what, TextField& field) {
        log.push_back(field.placeholder() + "." + what);
        return true;
    }
};

// How the screens limit a field: refuse an edit that would make the text longer than `limit`
// UTF-16 units; deleting is always allowed.
auto maxLength(std::size_t limit) {
    // Builds the text the edit would produce and counts its UTF-16 units. With limit 11 and ten
    // characters present, "😀" gives 12 and is refused, while "中" gives 11 and is accepted. An
    // empty replacement is a deletion and always passes.
    return [limit](TextField& field, TextRange range, const std::string& replacement) {
        return replacement.empty() || Text::utf16Length(Text::replacingUtf16Range(
                                          field.text(), range, replacement)) <= limit;
    };
}

class TextFieldTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ui::FirstResponder::reset();
        first_->setPlaceholder("A");
        second_->setPlaceholder("B");
        // Both fields share the one delegate and the one counter, so every log line carries the
        // placeholder to tell them apart.
        for (auto& field : {first_, second_}) {
            window_->addSubview(field);
            field->setDelegate(delegate_);
            field->addTarget(ControlEvent::EditingChanged, [this](ui::Control&) { ++changed_; });
            field->addTarget(ControlEvent::EditingDidBegin, [this](ui::Control& c) {
                // The control handed back is the field the target was added to, so the cast
                // reaches its placeholder.
                delegate_->log.push_back(static_cast<TextField&>(c).placeholder() +
                                         ".EditingDidBegin");
            });
            field->addTarget(ControlEvent::EditingDidEnd, [this](ui::Control& c) {
                delegate_->log.push_back(static_cast<TextField&>(c).placeholder() +
                                         ".EditingDidEnd");
            });
        }
    }
    void TearDown() override { ui::FirstResponder::reset(); }

    // Each key is a separate `insertText` call, so the gate is asked once per key.
    void type(TextField& field, const std::vector<std::string>& keys) {
        for (const auto& key : keys) {
            field.insertText(key);
        }
    }

    std::shared_ptr<ui::Window> window_ = ui::Window::create({0, 0, 320, 568});
    std::shared_ptr<TextField> first_ = TextField::create({20, 100, 280, 50});
    std::shared_ptr<TextField> second_ = TextField::create({20, 160, 280, 50});
    std::shared_ptr<RecordingDelegate> delegate_ = std::make_shared<RecordingDelegate>();
    int changed_ = 0;
};

TEST_F(TextFieldTest, EditsReachTheGateWithUtf16Ranges) {
    ASSERT_TRUE(first_->becomeFirstResponder());
    // Typing only reaches the focused field, so `becomeFirstResponder` must succeed first.
    type(*first_, {"中文", "😀", "a"});
    first_->deleteBackward();
    first_->deleteBackward();

    // "中文" takes two units, so "😀" is inserted at 2. The emoji takes two more, so "a" goes at 4.
    // The deletions then cover {4,1} for "a" and {2,2} for the surrogate pair. All five edits are
    // accepted, so `changed_` reaches 5.
    std::vector<std::pair<TextRange, std::string>> expected{
        {{0, 0}, "中文"}, {{2, 0}, "😀"}, {{4, 0}, "a"}, {{4, 1}, ""}, {{2, 2}, ""}};
    ASSERT_EQ(delegate_->changes.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(delegate_->changes[i].range, expected[i].first) << i;
        EXPECT_EQ(delegate_->changes[i].replacement, expected[i].second) << i;
    }
    EXPECT_EQ(first_->text(), "中文");
    EXPECT_EQ(changed_, 5);
}

TEST_F(TextFieldTest, DeleteBackwardRemovesOneComposedCharacter) {
    struct Case {
        std::string text;
        std::string remaining;
    };
    // Each case ends in one user-perceived character of several code points: a surrogate pair, "e"
    // with a combining accent, a two-symbol flag, and a thumb with a skin-tone modifier. An empty
    // text must survive the delete unchanged.
    for (const Case& c : {Case{"ab😀", "ab"}, Case{"ae\u0301", "a"}, Case{"x🇨🇳", "x"},
                          Case{"👍🏽", ""}, Case{"", ""}}) {
        first_->setText(c.text);
        // Focus is requested again on each pass, since deleting only acts on the focused field.
        ASSERT_TRUE(first_->becomeFirstResponder());
        first_->deleteBackward();
        EXPECT_EQ(first_->text(), c.remaining) << c.text;
    }
}

TEST_F(TextFieldTest, ARefusedEditChangesNothingAndFiresNothing) {
    first_->setText("13800");
    delegate_->gate = [](TextField&, TextRange, const std::string&) { return false; };
    first_->becomeFirstResponder();
    type(*first_, {"1", "二", "😀"});
    first_->deleteBackward();
    EXPECT_EQ(first_->text(), "13800");
    EXPECT_EQ(changed_, 0);
    // Three inserts and one delete all reach the gate, but none changes the text or fires
    // `EditingChanged`.
    EXPECT_EQ(delegate_->changes.size(), 4u);
}

TEST_F(TextFieldTest, MaxLengthGateCountsUtf16UnitsAndAlwaysAllowsDeleting) {
    delegate_->gate = maxLength(11);
    first_->becomeFirstResponder();
    // The first eleven "1"s fit; the twelfth would make 12 units and is refused.
    for (int i = 0; i < 12; ++i) {
        first_->insertText("1");
    }
    EXPECT_EQ(first_->text(), "11111111111");
    first_->deleteBackward();
    type(*first_, {"😀", "中"});  // a surrogate pair needs two units, only one is left
    EXPECT_EQ(first_->text(), "1111111111中");
    first_->deleteBackward();
    first_->insertText("12");  // a paste longer than the room left
    EXPECT_EQ(first_->text(), "1111111111");
    // Fourteen edits are accepted: eleven "1"s, one deletion, "中" and the second deletion.
    EXPECT_EQ(changed_, 14);
}

TEST_F(TextFieldTest, TextSetInCodePassesNoGateAndFiresNothing) {
    delegate_->gate = [](TextField&, TextRange, const std::string&) { return false; };
    first_->becomeFirstResponder();
    // Setting text in code skips the gate and fires no `EditingChanged`, even while the field is
    // focused and the gate refuses all edits.
    first_->setText("a text far longer than any limit");
    EXPECT_EQ(first_->text(), "a text far longer than any limit");
    EXPECT_TRUE(delegate_->changes.empty());
    EXPECT_EQ(changed_, 0);
}

// A line break set, typed (an input method may commit one) or pasted becomes a space before the
// gate sees the edit; a paste also loses the white space around it, so an eleven-digit number
// copied with its line end fits an eleven-digit field.
TEST_F(TextFieldTest, ALineBreakNeverReachesTheFieldNorItsGate) {
    first_->setText("上海\n浦东");
    EXPECT_EQ(first_->text(), "上海 浦东");
    first_->setText("");
    delegate_->gate = maxLength(11);
    ASSERT_TRUE(first_->becomeFirstResponder());
    // The trailing "\n" is trimmed before the gate sees the paste, so it offers exactly 11 digits
    // and fits the 11-unit limit.
    first_->paste("13800000001\n");
    EXPECT_EQ(first_->text(), "13800000001");
    first_->setText("");
    type(*first_, {"1", "\r\n", "2"});
    EXPECT_EQ(first_->text(), "1 2");
    // The `setText` calls leave no record, so the four changes are: the paste, "1", the "\r\n"
    // turned into one space, and "2".
    ASSERT_EQ(delegate_->changes.size(), 4u);
    EXPECT_EQ(delegate_->changes[0].replacement, "13800000001");
    EXPECT_EQ(delegate_->changes[2].replacement, " ");
    EXPECT_EQ(changed_, 4);
}

TEST_F(TextFieldTest, TypingReachesOnlyTheFocusedField) {
    // The second field never took the focus, so these calls must change nothing and ask the
    // delegate nothing.
    second_->insertText("x");
    second_->deleteBackward();
    second_->pressReturn();
    EXPECT_EQ(second_->text(), "");
    EXPECT_TRUE(delegate_->changes.empty());
    EXPECT_TRUE(delegate_->log.empty());
}

TEST_F(TextFieldTest, FocusMovesBetweenFieldsEndingTheFirstBeforeBeginningTheSecond) {
    uitest_support::tapCentre(*first_);
    EXPECT_TRUE(first_->isFirstResponder());
    uitest_support::tapCentre(*second_);
    EXPECT_FALSE(first_->isFirstResponder());
    EXPECT_TRUE(second_->isFirstResponder());
    EXPECT_EQ(ui::FirstResponder::currentView(), second_);
    // B is asked whether it may begin before A is asked to end. A's whole ending, including its
    // control event, finishes before B's didBegin.
    EXPECT_EQ(delegate_->log,
              (std::vector<std::string>{"A.shouldBegin", "A.didBegin", "A.EditingDidBegin",
                                        "B.shouldBegin", "A.shouldEnd", "A.didEnd",
                                        "A.EditingDidEnd", "B.didBegin", "B.EditingDidBegin"}));
}

TEST_F(TextFieldTest, AFieldThatRefusesToEndKeepsTheFocus) {
    first_->becomeFirstResponder();
    delegate_->allowEnd = false;
    // A refuses to end, so B cannot take the focus and A's own resign also fails.
    EXPECT_FALSE(second_->becomeFirstResponder());
    EXPECT_TRUE(first_->isFirstResponder());
    EXPECT_FALSE(first_->resignFirstResponder());

    // Forced endings ask nobody.
    EXPECT_TRUE(ui::FirstResponder::endEditing(*window_, true));
    EXPECT_FALSE(first_->isFirstResponder());
    EXPECT_EQ(ui::FirstResponder::current(), nullptr);
}

TEST_F(TextFieldTest, LeavingTheWindowOrBeingDisabledEndsEditing) {
    first_->becomeFirstResponder();
    // Leaving the window ends editing and still sends `EditingDidEnd`.
    first_->removeFromSuperview();
    EXPECT_FALSE(first_->isFirstResponder());
    EXPECT_EQ(delegate_->log.back(), "A.EditingDidEnd");

    second_->becomeFirstResponder();
    // Disabling a focused field ends its editing, and a disabled field cannot take the focus
    // again.
    second_->setEnabled(false);
    EXPECT_FALSE(second_->isFirstResponder());
    EXPECT_FALSE(second_->becomeFirstResponder());
}

TEST_F(TextFieldTest, EndEditingOnlyTouchesTheGivenSubtree) {
    auto panel = ui::View::create({0, 0, 320, 300});
    window_->addSubview(panel);
    auto elsewhere = TextField::create({0, 0, 100, 30});
    window_->addSubview(elsewhere);
    panel->addSubview(first_);
    elsewhere->becomeFirstResponder();
    // The focused field is outside the panel, so ending the panel's editing succeeds without
    // touching it.
    EXPECT_TRUE(ui::FirstResponder::endEditing(*panel, false));
    EXPECT_TRUE(elsewhere->isFirstResponder());
    // Focusing `first_`, now inside the panel, takes the focus from `elsewhere`, so the next
    // panel-wide ending clears the current responder.
    first_->becomeFirstResponder();
    EXPECT_TRUE(ui::FirstResponder::endEditing(*panel, false));
    EXPECT_EQ(ui::FirstResponder::current(), nullptr);
}

TEST_F(TextFieldTest, ReturnKeyAsksTheDelegate) {
    first_->becomeFirstResponder();
    first_->pressReturn();
    EXPECT_EQ(delegate_->log.back(), "A.shouldReturn");
}

TEST_F(TextFieldTest, SecureEntryNeverShowsTheSecret) {
    first_->setSecureTextEntry(true);
    first_->setText("pässw😀");
    // There is one bullet per character: "ä" and "😀" each count once, although the emoji is two
    // UTF-16 units. The placeholder is left unmasked.
    EXPECT_EQ(first_->visibleText(), "••••••");
    EXPECT_EQ(first_->text(), "pässw😀");
    EXPECT_EQ(first_->placeholderText(), "A");
}

TEST_F(TextFieldTest, TheClearButtonEmptiesTheField) {
    first_->setClearButtonMode(ui::TextFieldViewMode::WhileEditing);
    first_->setText("13800138000");
    // In `WhileEditing` mode the button stays hidden until the field is focused.
    EXPECT_FALSE(first_->isClearButtonVisible());
    first_->becomeFirstResponder();
    ASSERT_TRUE(first_->isClearButtonVisible());
    EXPECT_LE(first_->textRect().maxX(), first_->clearButtonRect().minX());
    uitest_support::tap(*first_, first_->clearButtonRect().center());
    EXPECT_EQ(first_->text(), "");
    EXPECT_EQ(changed_, 1);
    // Clearing is one edit, so `changed_` is 1. The button hides again while the field is still
    // focused, so it also needs non-empty text to show.
    EXPECT_FALSE(first_->isClearButtonVisible());
}

TEST_F(TextFieldTest, TheLeftViewInsetsTheTextAsItsModeSays) {
    first_->setLeftView(ui::View::create({0, 0, 10, 10}));
    // The default mode keeps the left view hidden and the text starts at 0.
    EXPECT_TRUE(first_->leftView()->isHidden());
    EXPECT_EQ(first_->textRect().minX(), 0);
    first_->setLeftViewMode(ui::TextFieldViewMode::Always);
    EXPECT_FALSE(first_->leftView()->isHidden());
    EXPECT_EQ(first_->textRect().minX(), 10);
    // The 10-point view sits at x = 0 and is centred vertically in the 50-point field: (50 − 10) /
    // 2 = 20. The text then starts at its right edge, 10.
    EXPECT_EQ(first_->leftView()->frame(), (ui::Rect{0, 20, 10, 10}));

    first_->setLeftViewMode(ui::TextFieldViewMode::WhileEditing);
    EXPECT_TRUE(first_->leftView()->isHidden());
    first_->becomeFirstResponder();
    EXPECT_FALSE(first_->leftView()->isHidden());
}

// A text longer than the field is cut with "…" when shown, but while it is edited it scrolls:
// its end is drawn inside the field with the caret just after it, never past the field.
TEST_F(TextFieldTest, ALongTextScrollsToTheCaretWhileEditing) {
    const std::string text = "上海市浦东新区世纪大道一百号环球金融中心七十八楼";
    first_->setText(text);
    uitest_support::RecordingCanvas shown;
    // When not editing, the long text is drawn once with tail truncation.
    first_->draw(shown);
    ASSERT_EQ(shown.texts.size(), 1u);
    EXPECT_EQ(shown.texts[0].style.lineBreak, ui::LineBreakMode::TruncateTail);

    ASSERT_TRUE(first_->becomeFirstResponder());
    uitest_support::RecordingCanvas editing;
    first_->draw(editing);
    ASSERT_EQ(editing.texts.size(), 1u);
    const auto& drawn = editing.texts[0];
    EXPECT_EQ(drawn.text, text);
    EXPECT_NE(drawn.style.lineBreak, ui::LineBreakMode::TruncateTail);
    auto bounds = first_->bounds();
    // While editing, the whole text is drawn, wider than the field. It is shifted left so that its
    // end lies within the field's last 10 points.
    EXPECT_GT(drawn.box.width(), bounds.width()) << "the whole text, not a cut one";
    EXPECT_LE(drawn.box.maxX(), bounds.maxX());
    EXPECT_GT(drawn.box.maxX(), bounds.maxX() - 10);
    ASSERT_EQ(editing.lines.size(), 1u);
    double caret = editing.lines[0].from.x;
    // The caret is the one line drawn; it sits at or after the text's end and never past the
    // field's right edge.
    EXPECT_GE(caret, drawn.box.maxX());
    EXPECT_LE(caret, bounds.maxX());

    // A short text stays where it was, with the caret after it.
    first_->setText("abc");
    uitest_support::RecordingCanvas shortText;
    first_->draw(shortText);
    ASSERT_EQ(shortText.lines.size(), 1u);
    // With a short text, the caret stays in the left half of the field.
    EXPECT_LT(shortText.lines[0].from.x, bounds.midX());
}

}  // namespace
