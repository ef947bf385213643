/*
 * Renders a window with a text field being edited and checks the on-screen keyboard's pixels at
 * the default scale of 2. The fixture builds the screen in SetUp, and renderEditing picks the
 * keyboard and return key, makes the field first responder, lays out and renders it. Keys are
 * found by accessibility identifier, and their window frames in points are turned into pixel boxes
 * for counting. TearDown clears the first responder so each test starts without one.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "RenderTestSupport.h"
#include "render/Renderer.h"
#include "ui/FirstResponder.h"
#include "ui/Keyboard.h"
#include "ui/KeyboardKey.h"
#include "ui/TextField.h"
#include "ui/Window.h"

namespace {

using rendertest::countPixels;
using rendertest::isColor;
using rendertest::isDark;
using rendertest::PixelBox;
using ui::Color;

// Device pixels of a rectangle in points, at the renderer's scale of 2.
PixelBox pixelsOf(const ui::Rect& rect) {
    // Truncates each edge, so a key at 10.5..50 points gives pixels 21..100.
    return {static_cast<int>(rect.minX() * 2), static_cast<int>(rect.minY() * 2),
            static_cast<int>(rect.maxX() * 2), static_cast<int>(rect.maxY() * 2)};
}

// A white screen with one field that is being edited. Set ONDREL_RENDER_OUT to a folder to keep
// the pictures.
class KeyboardRenderTest : public ::testing::Test {
  protected:
    // Runs once for the whole suite, before any test.
    static void SetUpTestSuite() { render::Renderer::installPlatformServices(); }

    void SetUp() override {
        window->setBackgroundColor(Color::white());
        field->setBorderStyle(ui::TextBorderStyle::RoundedRect);
        field->setPlaceholder("备注");
        // The field goes below the keyboard view, so the keyboard paints over it.
        window->insertSubviewBelow(field, *window->keyboard());
    }
    void TearDown() override { ui::FirstResponder::reset(); }

    // The field must become first responder and the window must be laid out before rendering. With
    // ONDREL_RENDER_OUT set, the screen is rendered a second time to a PNG.
    render::Bitmap renderEditing(ui::KeyboardType type, ui::ReturnKeyType returnKey,
                                 const std::string& name) {
        field->setKeyboardType(type);
        field->setReturnKeyType(returnKey);
        EXPECT_TRUE(field->becomeFirstResponder());
        window->layoutIfNeeded();
        if (const char* folder = std::getenv("ONDREL_RENDER_OUT")) {
            renderer.renderToPNG(*window, (std::filesystem::path(folder) / name).string());
        }
        return renderer.render(*window);
    }

    // Searches linearly. If no key has the identifier it throws, which fails the test rather than
    // returning a dangling reference.
    const ui::KeyboardKey& key(const std::string& id) const {
        for (const auto& candidate : window->keyboard()->keys()) {
            if (candidate->accessibilityIdentifier() == id) {
                return *candidate;
            }
        }
        throw std::runtime_error("no key " + id);
    }

    render::Renderer renderer;
    // 320 x 568 points render to 640 x 1136 pixels at scale 2.
    std::shared_ptr<ui::Window> window = ui::Window::create({0, 0, 320, 568});
    std::shared_ptr<ui::TextField> field = ui::TextField::create({20, 100, 280, 34});
};

TEST_F(KeyboardRenderTest, LettersSitOnWhiteKeysOverAGreyPanel) {
    auto bitmap =
        renderEditing(ui::KeyboardType::Default, ui::ReturnKeyType::Search, "keyboard-letters.png");
    ui::Rect panel = window->keyboard()->frameInWindow();
    ui::Rect q = key("key-q").frameInWindow();
    ui::Rect w = key("key-w").frameInWindow();
    // Between two keys the panel's grey shows; each key is a white face with a dark letter.
    auto gap =
        bitmap.pixel(static_cast<int>((q.maxX() + w.minX())), static_cast<int>(q.midY() * 2));
    EXPECT_TRUE(isColor(gap, Color::rgb(209, 212, 217)));
    // Moving 6 pixels in from the key's top-left corner keeps the probe off a rounded edge and on
    // the key face.
    EXPECT_TRUE(isColor(
        bitmap.pixel(static_cast<int>(q.minX() * 2 + 6), static_cast<int>(q.minY() * 2 + 6)),
        Color::white()));
    EXPECT_GT(countPixels(bitmap, pixelsOf(q), isDark), 20);
    // The search key is blue with white ink; the delete key grey with its sign drawn in black.
    ui::Rect search = key("key-return").frameInWindow();
    EXPECT_TRUE(isColor(bitmap.pixel(static_cast<int>(search.minX() * 2 + 6),
                                     static_cast<int>(search.minY() * 2 + 6)),
                        Color::hex(0x007AFF)));
    EXPECT_GT(countPixels(bitmap, pixelsOf(key("key-delete").frameInWindow()), isDark), 20);
    // Nothing of the keyboard above its panel.
    EXPECT_EQ(countPixels(bitmap, pixelsOf({0, 300, 320, panel.minY() - 300}),
                          [](const render::Pixel& p) { return !isColor(p, Color::white()); }),
              0);
}

TEST_F(KeyboardRenderTest, ADecimalFieldGetsABigDigitPad) {
    auto bitmap = renderEditing(ui::KeyboardType::DecimalPad, ui::ReturnKeyType::Default,
                                "keyboard-decimal-pad.png");
    ui::Rect one = key("key-1").frameInWindow();
    // 60 points is well above a letter key's width. A quarter of 320 is 80.
    EXPECT_GT(one.width(), 60) << "a pad key is a quarter of the width";
    EXPECT_GT(countPixels(bitmap, pixelsOf(one), isDark), 20);
    // The decimal point's glyph is small, so only 4 dark pixels are required.
    EXPECT_GT(countPixels(bitmap, pixelsOf(key("key-.").frameInWindow()), isDark), 4);
}

}  // namespace
