// The window's text input as a desktop person uses it: the clipboard keys and the middle button,
// long text in a multi-line box, an input method's composition, and the display's density. Every
// case goes in as SDL events through the shell, as the person's own input does.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "ShellFixture.h"
#include "foundation/Text.h"
#include "shell/DisplayScale.h"
#include "shell/Shell.h"
#include "ui/Button.h"
#include "ui/DatePicker.h"
#include "ui/Pasteboard.h"
#include "ui/ScrollView.h"
#include "ui/TextField.h"
#include "ui/TextFieldDelegate.h"
#include "ui/TextView.h"
#include "ui/Window.h"

namespace {

using ui::Point;

using shell_test_support::ShellFixture;

// A phone number field's gate: digits only, judged on the whole replacement.
class DigitsOnly : public ui::TextFieldDelegate {
  public:
    bool shouldChangeCharactersInRange(ui::TextField&, foundation::TextRange,
                                       const std::string& replacement) override {
        return replacement.find_first_not_of("0123456789") == std::string::npos;
    }
};

std::string clipboard() {
    std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), &SDL_free);
    return text ? text.get() : "";
}

class ShellTextTest : public ShellFixture {
  protected:
    // Opens the shell at `scale` window pixels a point, whatever the display's density.
    void openAtScale(double scale = 1) {
        shell::ShellOptions options = plainOptions();
        options.windowScale = scale;
        open(options);
    }

    void middleClick(Point at) { click(at, 1, SDL_BUTTON_MIDDLE); }

    std::shared_ptr<ui::TextField> addField(const ui::Rect& frame) {
        auto field = ui::TextField::create(frame);
        window->addSubview(field);
        return field;
    }
};

TEST_F(ShellTextTest, PasteKeysPasteTheClipboardWholeThroughTheFieldsGate) {
    openAtScale();
    auto field = addField({20, 100, 280, 40});
    auto gate = std::make_shared<DigitsOnly>();
    field->setDelegate(gate);
    struct Case {
        const char* name;
        const char* clipboard;
        SDL_Keycode sym;
        Uint16 mod;
        const char* expected;
    };
    const Case cases[] = {
        {"Ctrl+V", "139", SDLK_v, KMOD_LCTRL, "139"},
        {"Shift+Insert", "0000", SDLK_INSERT, KMOD_RSHIFT, "1390000"},
        {"a text the gate refuses goes in not even in part", "00 01", SDLK_v, KMOD_RCTRL,
         "1390000"},
        {"Ctrl+Shift+V is no paste", "0001", SDLK_v, KMOD_LCTRL | KMOD_LSHIFT, "1390000"},
        {"V alone comes as typed text, not as a paste", "0001", SDLK_v, KMOD_NONE, "1390000"},
        {"an empty clipboard adds nothing", "", SDLK_v, KMOD_LCTRL, "1390000"},
    };
    click({100, 120});
    frame();
    ASSERT_TRUE(field->isFirstResponder());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(SDL_SetClipboardText(c.clipboard), 0);
        key(c.sym, c.mod);
        frame();
        EXPECT_EQ(field->text(), c.expected);
    }
}

// What a person copies elsewhere often brings white space along: a spreadsheet cell or a
// terminal line its line end, a web page the spaces around a number. A one-line field takes the
// paste without them, and only then does its gate judge it; a multi-line box takes it as it is.
TEST_F(ShellTextTest, APasteIntoAOneLineFieldLosesTheWhiteSpaceAroundItAndItsLineBreaks) {
    openAtScale();
    auto phone = addField({20, 100, 280, 40});
    auto gate = std::make_shared<DigitsOnly>();
    phone->setDelegate(gate);
    auto address = addField({20, 200, 280, 40});
    auto remark = ui::TextView::create({20, 300, 280, 80});
    window->addSubview(remark);
    struct Case {
        const char* name;
        const char* clipboard;
        ui::View& into;
        const char* expected;
    };
    const Case cases[] = {
        {"a number with its line end", "13900000001\n", *phone, "13900000001"},
        {"a number with a Windows line end", "13900000001\r\n", *phone, "13900000001"},
        {"a number with an old Mac line end", "13900000001\r", *phone, "13900000001"},
        {"spaces, tabs and line breaks around", " \t\r\n139 \t\n\n", *phone, "139"},
        {"a space inside is still judged by the gate", "139 0000\n", *phone, ""},
        {"line breaks inside become spaces", "\n上海\r\n浦东\n\n虹桥\r机场\r\n", *address,
         "上海 浦东  虹桥 机场"},
        {"Unicode's own line and paragraph separators too", "人民广场\u2028一号口\u2029", *address,
         "人民广场 一号口"},
        {"a full-width space around", "\u3000南京路\u3000", *address, "南京路"},
        {"white space only pastes nothing", " \r\n\t", *address, ""},
        {"a multi-line box keeps the line breaks", "第一行\r\n第二行\n", *remark,
         "第一行\r\n第二行\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        phone->setText("");
        address->setText("");
        remark->setText("");
        click(c.into.frameInWindow().center());
        ASSERT_EQ(SDL_SetClipboardText(c.clipboard), 0);
        key(SDLK_v, KMOD_LCTRL);
        frame();
        EXPECT_EQ(c.into.visibleText(), c.expected);
    }
}

TEST_F(ShellTextTest, CopyAndCutTakeTheWholeTextExceptFromASecureField) {
    openAtScale();
    auto field = addField({20, 100, 280, 40});
    auto password = addField({20, 200, 280, 40});
    password->setSecureTextEntry(true);
    ASSERT_EQ(SDL_SetClipboardText("before"), 0);

    click({100, 120});
    text("上海");
    key(SDLK_c, KMOD_LCTRL);
    frame();
    EXPECT_EQ(clipboard(), "上海");
    EXPECT_EQ(field->text(), "上海");

    text("站");
    key(SDLK_x, KMOD_LCTRL);
    frame();
    EXPECT_EQ(clipboard(), "上海站");
    EXPECT_EQ(field->text(), "");
    key(SDLK_x, KMOD_LCTRL);  // nothing left to cut: the clipboard keeps what it had
    frame();
    EXPECT_EQ(clipboard(), "上海站");

    click({100, 220});
    text("secret");
    key(SDLK_INSERT, KMOD_LCTRL);
    key(SDLK_DELETE, KMOD_LSHIFT);
    frame();
    EXPECT_EQ(clipboard(), "上海站");
    EXPECT_EQ(password->text(), "secret") << "a secure field gives nothing to cut either";
    key(SDLK_v, KMOD_LCTRL);
    frame();
    EXPECT_EQ(password->text(), "secret上海站") << "but takes a paste";
}

TEST_F(ShellTextTest, PasteKeysWithoutAFocusedFieldDoNothing) {
    openAtScale();
    auto field = addField({20, 100, 280, 40});
    ASSERT_EQ(SDL_SetClipboardText("139"), 0);
    key(SDLK_v, KMOD_LCTRL);
    middleClick({100, 300});
    frame();
    EXPECT_EQ(field->text(), "");
    EXPECT_FALSE(field->isFirstResponder());
}

// The desktop's clipboard and selection as a test sets them.
class ScriptedClipboard : public ui::PasteboardStore {
  public:
    std::string text() const override { return copied; }
    void setText(const std::string& text) override { copied = text; }
    std::string selectionText() const override { return selected; }

    std::string copied;
    std::string selected;
};

// As in X11's applications, the middle button pastes into the field under the pointer, which
// takes the focus; the paste is cleaned and judged as any paste is.
TEST_F(ShellTextTest, TheMiddleButtonPastesTheSelectionOrElseTheClipboardUnderThePointer) {
    openAtScale();
    auto desktop = std::make_shared<ScriptedClipboard>();
    ui::Pasteboard::setStore(desktop);
    auto name = addField({20, 100, 280, 40});
    auto phone = addField({20, 200, 280, 40});
    auto gate = std::make_shared<DigitsOnly>();
    phone->setDelegate(gate);
    click({100, 120});
    frame();
    desktop->copied = "copied";
    desktop->selected = "13900000001\r\n";
    middleClick({100, 220});
    frame();
    EXPECT_EQ(phone->text(), "13900000001");
    EXPECT_TRUE(phone->isFirstResponder());
    EXPECT_EQ(name->text(), "") << "the field that held the focus takes nothing";

    desktop->selected.clear();
    middleClick({100, 120});
    frame();
    EXPECT_EQ(name->text(), "copied");
    EXPECT_TRUE(name->isFirstResponder());
    EXPECT_EQ(phone->text(), "13900000001");
}

// A delegate that keeps its field from being edited, as a screen does with a field it fills
// from a picker.
class NoEditing : public ui::TextFieldDelegate {
  public:
    bool textFieldShouldBeginEditing(ui::TextField&) override { return false; }
};

TEST_F(ShellTextTest, TheMiddleButtonPastesNothingWhereNoFieldTakesIt) {
    openAtScale();
    auto desktop = std::make_shared<ScriptedClipboard>();
    ui::Pasteboard::setStore(desktop);
    desktop->selected = "selected";
    auto focused = addField({20, 60, 280, 40});
    auto other = addField({20, 110, 280, 40});
    auto disabled = addField({20, 160, 280, 40});
    disabled->setEnabled(false);
    auto picked = addField({20, 210, 280, 40});
    auto noEditing = std::make_shared<NoEditing>();
    picked->setDelegate(noEditing);
    window->addSubview(ui::Button::create(ui::ButtonType::Custom, {20, 260, 280, 40}));
    window->addSubview(ui::DatePicker::create({0, 320, 320, 216}));
    click({100, 80});
    frame();
    ASSERT_TRUE(focused->isFirstResponder());
    struct Case {
        const char* name;
        Point at;
        std::function<void()> before = [] {};
    };
    const Case cases[] = {
        {"an empty place", {100, 20}},
        {"a button", {100, 280}},
        {"a disabled field", {100, 180}},
        {"a field whose screen lets nobody edit it", {100, 230}},
        {"a date picker, which takes no text", {160, 430}},
        {"a field while a screen slides in",
         {100, 130},
         [this] { window->screenTransitionBegan(true); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.before();
        middleClick(c.at);
        frame();
        EXPECT_TRUE(focused->isFirstResponder());
        for (const auto& field : {focused, other, disabled, picked}) {
            EXPECT_EQ(field->text(), "");
        }
    }
}

// A remark of 500 characters in an 80-point box: the box follows the caret as the text wraps,
// and the wheel and a drag bring the beginning back.
TEST_F(ShellTextTest, ALongRemarkKeepsItsCaretInViewAndScrolls) {
    openAtScale();
    auto remark = ui::TextView::create({10, 260, 300, 80});
    window->addSubview(remark);
    click({100, 300});
    frame();
    ASSERT_TRUE(remark->isFirstResponder());
    const std::string tenCharacters = "请在机场二号航站楼";
    for (int i = 0; i < 50; ++i) {
        text((tenCharacters + std::to_string(i % 10)).c_str());
    }
    frame();
    auto caret = remark->caretRect();
    ASSERT_TRUE(caret);
    double top = remark->contentOffset().y;
    EXPECT_GT(top, 0) << "the box scrolled";
    EXPECT_GE(caret->minY(), top);
    EXPECT_LE(caret->maxY(), top + remark->bounds().height());
    // The caret is painted where it stands, inside the box on the screen.
    ui::Point onScreen = remark->convertToWindow({caret->midX(), caret->midY()});
    EXPECT_EQ(shell->lastFrame().pixel(static_cast<int>(onScreen.x * 2),
                                       static_cast<int>(onScreen.y * 2)),
              (render::Pixel{0x00, 0x7A, 0xFF, 255}));
    EXPECT_GT(onScreen.y, 260);
    EXPECT_LT(onScreen.y, 340);

    // The caret stands after the last character: one more moves it on along the wrapped line,
    // or down to a new one.
    text("x");
    frame();
    auto next = remark->caretRect();
    ASSERT_TRUE(next);
    EXPECT_TRUE(next->midX() > caret->midX() || next->minY() > caret->minY());

    wheel({100, 300}, 0, 2);  // away from the person: towards the beginning
    frame();
    EXPECT_LT(remark->contentOffset().y, remark->maxContentOffset().y);
    // The finger may leave the box: the drag stays the box's.
    drag({100, 265}, {100, 300}, {100, 560});
    frame();
    EXPECT_EQ(remark->contentOffset().y, 0);
    EXPECT_EQ(foundation::Text::utf16Length(remark->text()), 501u) << "nothing typed was lost";
}

TEST_F(ShellTextTest, AShortRemarkLeavesTheDragToThePage) {
    openAtScale();
    auto page = ui::ScrollView::create({0, 0, 320, 568});
    page->setContentSize({320, 1200});
    window->addSubview(page);
    auto remark = ui::TextView::create({10, 260, 300, 80});
    page->addSubview(remark);
    click({100, 300});
    text("去机场");
    drag({100, 320}, {100, 300}, {100, 220});
    frame();
    EXPECT_EQ(remark->contentOffset().y, 0);
    EXPECT_EQ(page->contentOffset().y, 100);
    EXPECT_EQ(remark->text(), "去机场");
}

// An input method's composition shows in the field, underlined, until it is committed; the
// input method hears where the caret is, so that its candidates open beside it.
TEST_F(ShellTextTest, TheCompositionShowsInPlaceUntilCommitted) {
    openAtScale();
    auto field = addField({20, 100, 280, 40});
    composing("bei");  // nobody edits: nowhere to show it
    click({100, 120});
    frame();
    ASSERT_TRUE(field->isFirstResponder());
    EXPECT_EQ(field->markedText(), "");
    auto before = shell->inputMethodSpot();
    ASSERT_TRUE(before);
    EXPECT_TRUE(field->frameInWindow().contains(before->center()));

    composing("bei");
    frame();
    EXPECT_EQ(field->markedText(), "bei");
    EXPECT_EQ(field->text(), "") << "the composition is not typed text yet";
    auto composed = shell->inputMethodSpot();
    ASSERT_TRUE(composed);
    EXPECT_GT(composed->minX(), before->minX()) << "the caret stands after the composition";

    composingLong("beijingshanghaiguangzhoushenzhen");
    frame();
    EXPECT_EQ(field->markedText(), "beijingshanghaiguangzhoushenzhen");

    text("北京");
    composing("");
    frame();
    EXPECT_EQ(field->text(), "北京");
    EXPECT_EQ(field->markedText(), "");

    auto other = addField({20, 200, 280, 40});
    composing("sh");
    click({100, 220});  // the focus goes: the composition with it
    frame();
    ASSERT_TRUE(other->isFirstResponder());
    EXPECT_EQ(field->markedText(), "");
    EXPECT_EQ(field->text(), "北京");
}

TEST_F(ShellTextTest, ACompositionInAMultiLineBoxStaysInView) {
    openAtScale();
    auto remark = ui::TextView::create({10, 260, 300, 80});
    window->addSubview(remark);
    click({100, 300});
    for (int i = 0; i < 10; ++i) {
        text("请在机场二号航站楼等候");
    }
    composing("dengdai");
    frame();
    EXPECT_EQ(remark->markedText(), "dengdai");
    auto spot = shell->inputMethodSpot();
    ASSERT_TRUE(spot);
    EXPECT_GE(spot->minY(), 260);
    EXPECT_LE(spot->maxY(), 340);
}

// On a display of twice the density the window has twice the pixels, the frame fills them one
// for one, and a click lands on the point under the pointer.
TEST_F(ShellTextTest, TheWindowFollowsTheScaleAndClicksMapToPoints) {
    struct Case {
        double scale;
        int frameWidth;
    };
    const Case cases[] = {{1, 640}, {1.5, 640}, {2, 640}, {3, 960}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scale);
        openAtScale(c.scale);
        auto button = ui::Button::create(ui::ButtonType::Custom, {20, 200, 100, 50});
        window->addSubview(button);
        int taps = 0;
        button->addTarget(ui::ControlEvent::TouchUpInside, [&](ui::Control&) { ++taps; });
        int width = 0;
        int height = 0;
        SDL_GetWindowSize(SDL_GetWindowFromID(shell->windowId()), &width, &height);
        EXPECT_EQ(width, static_cast<int>(320 * c.scale));
        EXPECT_EQ(height, static_cast<int>(568 * c.scale));
        // In points the button spans 20 to 120: 130 misses it, 110 hits it.
        click({130 * c.scale, 225 * c.scale});
        frame();
        EXPECT_EQ(taps, 0);
        click({110 * c.scale, 225 * c.scale});
        frame();
        EXPECT_EQ(taps, 1);
        EXPECT_EQ(shell->lastFrame().width(), c.frameWidth);
        button->removeFromSuperview();
        shell.reset();
    }
}

TEST(DisplayScaleTest, ScalesAreReadAndFollowTheDisplay) {
    struct Written {
        const char* text;
        std::optional<double> scale;
    };
    const Written written[] = {{"2", 2.0},           {"1.5", 1.5},          {"1", 1.0},
                               {"4", 4.0},           {"0.5", std::nullopt}, {"5", std::nullopt},
                               {"", std::nullopt},   {"2x", std::nullopt},  {"nan", std::nullopt},
                               {"two", std::nullopt}};
    for (const auto& w : written) {
        EXPECT_EQ(shell::DisplayScale::parse(w.text), w.scale) << w.text;
    }
    struct Display {
        double dpi;
        double scale;
    };
    const Display displays[] = {{96, 1},  {72, 1},  {110, 1}, {144, 1.5},
                                {192, 2}, {288, 3}, {800, 4}, {0, 1}};
    for (const auto& d : displays) {
        EXPECT_EQ(shell::DisplayScale::forDpi(d.dpi), d.scale) << d.dpi;
    }
}

}  // namespace
