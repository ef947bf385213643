/*
 * Checks how a multi-line text view edits and draws. Every keyboard edit (insert, delete backward,
 * return) is put to the delegate's gate with the UTF-16 range it would replace, and only an
 * accepted edit changes the text and reports a change. RecordingDelegate turns each delegate call
 * into one string, so each test compares a whole call sequence. The fixture puts the view at y
 * 260..340 in a 320x568 window, so a tap at (100, 300) lands on it, and it clears the shared first
 * responder around each test.
 */
#include "ui/TextView.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "RecordingCanvas.h"
#include "foundation/TextRange.h"
#include "ui/FirstResponder.h"
#include "ui/TextField.h"
#include "ui/Window.h"

namespace {

using foundation::TextRange;
using ui::TextView;

// Writes the delegate's calls as "begin", "should 3+0 \"x\"", "change", "end", and answers the
// gate through `gate`.
class RecordingDelegate : public ui::TextViewDelegate {
  public:
    std::vector<std::string> log;
    // Left empty, every edit is accepted. A test sets it to refuse some edits or to act on the
    // view from inside the gate.
    std::function<bool(TextView&, TextRange, const std::string&)> gate;

    void textViewDidBeginEditing(TextView&) override { log.push_back("begin"); }
    void textViewDidEndEditing(TextView&) override { log.push_back("end"); }
    bool shouldChangeTextInRange(TextView& view, TextRange range,
                                 const std::string& replacement) override {
        // The range is written as location+length, so an insertion shows a length of 0.
        log.push_back("should " + std::to_string(range.location) + "+" +
                      std::to_string(range.length) + " \"" + replacement + "\"");
        // An unset gate accepts; a set one decides alone.
        return !gate || gate(view, range, replacement);
    }
    // Logs the text as it stands after the edit, so each "change" entry shows the result.
    void textViewDidChange(TextView& view) override { log.push_back("change " + view.text()); }
};

class TextViewTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The first responder is shared state, so a focus left by an earlier test would otherwise
        // log "begin"/"end" here.
        ui::FirstResponder::reset();
        window_ = ui::Window::create({0, 0, 320, 568});
        textView_ = TextView::create({10, 260, 300, 80});
        // delegate_ is already built here, because its default member initializer runs before
        // SetUp.
        textView_->setDelegate(delegate_);
        window_->addSubview(textView_);
    }
    void TearDown() override { ui::FirstResponder::reset(); }

    std::shared_ptr<ui::Window> window_;
    std::shared_ptr<TextView> textView_;
    std::shared_ptr<RecordingDelegate> delegate_ = std::make_shared<RecordingDelegate>();
};

TEST_F(TextViewTest, TypingGoesThroughTheGateInUtf16RangesAndReturnTypesALineBreak) {
    textView_->setText("其它用车");  // in code: no delegate call
    window_->tap({100, 300});
    // Setting text while focused also goes past the gate: the log's first entry is the tap's
    // "begin".
    textView_->setText("");
    textView_->insertText("ab");
    // The emoji is one surrogate pair, two UTF-16 units, inserted at 2, which is after the two
    // units of "ab".
    textView_->insertText("😀");
    // Deleting backward takes the whole pair: range 2+2 with an empty replacement, not half of it.
    textView_->deleteBackward();
    // Return goes through the gate like typing, as a "\n" inserted at 2.
    textView_->pressReturn();

    EXPECT_EQ(delegate_->log, (std::vector<std::string>{
                                  "begin",
                                  "should 0+0 \"ab\"",
                                  "change ab",
                                  "should 2+0 \"😀\"",
                                  "change ab😀",
                                  "should 2+2 \"\"",
                                  "change ab",
                                  "should 2+0 \"\n\"",
                                  "change ab\n",
                              }));
    EXPECT_EQ(textView_->visibleText(), "ab\n");
}

TEST_F(TextViewTest, ARefusedEditChangesNothingAndTellsNoChange) {
    // Refuses only the single-letter edit "x".
    delegate_->gate = [](TextView&, TextRange, const std::string& r) { return r != "x"; };
    textView_->becomeFirstResponder();
    textView_->insertText("x");
    EXPECT_EQ(textView_->text(), "");
    // The refused edit leaves no "change" entry.
    EXPECT_EQ(delegate_->log, (std::vector<std::string>{"begin", "should 0+0 \"x\""}));
}

TEST_F(TextViewTest, ALineBreakThatEndsEditingInTheGateIsStillInserted) {
    // Resigns the focus from inside the gate for the line break and still accepts it.
    delegate_->gate = [](TextView& view, TextRange, const std::string& r) {
        if (r == "\n") {
            view.resignFirstResponder();
        }
        return true;
    };
    textView_->becomeFirstResponder();
    textView_->insertText("abc");
    textView_->pressReturn();

    EXPECT_FALSE(textView_->isFirstResponder());
    EXPECT_EQ(textView_->text(), "abc\n");
    EXPECT_EQ(delegate_->log.back(), "change abc\n");
    // "end" from the resign comes before the last "change", yet the break is in the text.
    EXPECT_EQ(delegate_->log.at(delegate_->log.size() - 2), "end");
}

TEST_F(TextViewTest, WithoutTheFocusTypingDoesNothing) {
    // No focus was taken, so the gate is never asked and nothing is logged.
    textView_->insertText("a");
    textView_->pressReturn();
    EXPECT_EQ(textView_->text(), "");
    EXPECT_TRUE(delegate_->log.empty());
}

TEST_F(TextViewTest, FocusMovesBetweenTextViewAndFieldWithBeginAndEnd) {
    auto field = ui::TextField::create({10, 10, 300, 30});
    window_->addSubview(field);
    window_->tap({100, 300});
    // The field covers y 10..40, so this tap moves the focus to it and the text view logs "end".
    window_->tap({100, 20});
    EXPECT_TRUE(field->isFirstResponder());
    EXPECT_EQ(delegate_->log, (std::vector<std::string>{"begin", "end"}));

    // A view that is not editable does not take the focus from a tap.
    textView_->setEditable(false);
    window_->tap({100, 300});
    EXPECT_FALSE(textView_->isFirstResponder());
}

TEST_F(TextViewTest, LeavingTheWindowEndsEditing) {
    textView_->becomeFirstResponder();
    // Leaving the window resigns the focus and logs "end".
    textView_->removeFromSuperview();
    EXPECT_FALSE(textView_->isFirstResponder());
    EXPECT_EQ(delegate_->log, (std::vector<std::string>{"begin", "end"}));
}

TEST_F(TextViewTest, TextIsDrawnFromTheTopLeftMarginWrapped) {
    textView_->setText("第一行\n第二行");
    uitest_support::RecordingCanvas canvas;
    textView_->draw(canvas);
    ASSERT_EQ(canvas.texts.size(), 1u);
    EXPECT_EQ(canvas.texts[0].style.numberOfLines, 0);
    // The text box starts at the top of the text rect rather than being centred in it.
    EXPECT_EQ(canvas.texts[0].box.minY(), textView_->textRect().minY());
    // The box is shorter than the text rect, so the top alignment above is a real check.
    EXPECT_LT(canvas.texts[0].box.height(), textView_->textRect().height());
}

}  // namespace
