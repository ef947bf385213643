/*
 * Checks render::Renderer on whole view trees. A miniature phone screen is checked for size, label
 * placement, button shape and PNG output. A parameterised table builds one child in a white 100 x
 * 100 root, renders at scale 1 and probes one pixel. A few single tests cover the root's origin,
 * layout before painting and the status bar's contrast. The default renderer paints at two pixels
 * per point, so pixel coordinates below are twice the points.
 */
#include "render/Renderer.h"

#include <gtest/gtest.h>

#include <cairo.h>

#include <functional>
#include <ostream>
#include <string>

#include "RenderTestSupport.h"
#include "render/CairoHandles.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Window.h"

namespace {

using rendertest::countPixels;
using rendertest::inkBounds;
using rendertest::isColor;
using rendertest::isDark;
using ui::Color;
using ui::Rect;
using ui::View;

// The bar and button colour, also used as the expected colour in the screen tests.
const Color kTheme = Color::hex(0x35B05A);

class RendererTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { render::Renderer::installPlatformServices(); }

    // A default renderer, which gives 640 x 1136 pixels for a 320 x 568 window.
    render::Renderer renderer;
};

// A phone screen in miniature: a green bar, a label with CJK text and a rounded button.
class PhoneScreenTest : public RendererTest {
  protected:
    // The bar covers points 0..64, so pixel rows 0..127. The label sits at 100..130 points and the
    // button at 20..300 by 200..250 points.
    void SetUp() override {
        window->setBackgroundColor(Color::white());
        auto bar = View::create({0, 0, 320, 64});
        bar->setBackgroundColor(kTheme);
        window->addSubview(bar);
        label->setTextColor(Color::black());
        window->addSubview(label);
        button->setTitle("登录");
        button->setBackgroundColor(kTheme);
        button->setCornerRadius(6);
        window->addSubview(button);
    }

    std::shared_ptr<ui::Window> window = ui::Window::create({0, 0, 320, 568});
    std::shared_ptr<ui::Label> label = ui::Label::create("企业用户登录 Login", {20, 100, 280, 30});
    std::shared_ptr<ui::Button> button =
        ui::Button::create(ui::ButtonType::Custom, {20, 200, 280, 50});
};

TEST_F(PhoneScreenTest, PaintsAtTwicePointSizeWithTheBarColour) {
    render::Bitmap bitmap = renderer.render(*window);
    ASSERT_EQ(bitmap.width(), 640);
    ASSERT_EQ(bitmap.height(), 1136);
    EXPECT_TRUE(isColor(bitmap.pixel(4, 4), kTheme));
    // Row 127 is the last row of the 64-point bar, and row 128 is the first white row beneath it.
    EXPECT_TRUE(isColor(bitmap.pixel(636, 127), kTheme));
    EXPECT_TRUE(isColor(bitmap.pixel(4, 128), Color::white()));
    EXPECT_TRUE(isColor(bitmap.pixel(636, 1130), Color::white()));
}

TEST_F(PhoneScreenTest, LabelInkSitsWhereTheMeasurerSaysTheTextGoes) {
    render::Bitmap bitmap = renderer.render(*window);
    ui::Size measured = ui::TextMeasurer::current().measure(label->text(), label->textStyle(), 0);
    // Rows 180..280 in pixels enclose the label's 200..260 and exclude the bar and button.
    auto ink = inkBounds(bitmap, {0, 180, 640, 280}, isDark);
    ASSERT_TRUE(ink.has_value());
    // Left aligned at x = 20 points; glyph side bearings take a few pixels off the advance.
    EXPECT_NEAR(ink->left, 40, 4);
    EXPECT_NEAR(ink->width(), measured.width * 2, 10);
    EXPECT_LE(ink->height(), measured.height * 2);
    // The lower bound compares pixels with the font's point size, so it only rules out ink that is
    // far too short.
    EXPECT_GE(ink->height(), label->font().pointSize);
    // Centred vertically on the label's middle at y = 115 points.
    EXPECT_NEAR((ink->top + ink->bottom) / 2.0, 230, 6);
}

TEST_F(PhoneScreenTest, ButtonShowsItsTitleOnRoundedBackground) {
    render::Bitmap bitmap = renderer.render(*window);
    // The button's frame in pixels: 20..300 points give 40..600, and 200..250 points give
    // 400..500.
    rendertest::PixelBox face{40, 400, 600, 500};
    auto white = [](const render::Pixel& p) {
        return p.red > 230 && p.green > 230 && p.blue > 230;
    };
    // The title search box is inset 20 pixels sideways and 10 vertically, so the rounded edge
    // stays outside it.
    auto title = inkBounds(bitmap, {60, 410, 580, 490}, white);
    ASSERT_TRUE(title.has_value());
    // The midpoint of 40..600 is 320.
    EXPECT_NEAR((title->left + title->right) / 2.0, 320, 6);
    EXPECT_GT(countPixels(bitmap, face, [](const render::Pixel& p) { return isColor(p, kTheme); }),
              face.width() * face.height() / 2);
    // The corner lies outside the 6-point arc, so the window shows there.
    EXPECT_TRUE(isColor(bitmap.pixel(40, 400), Color::white()));
    EXPECT_TRUE(isColor(bitmap.pixel(50, 410), kTheme));
}

TEST_F(PhoneScreenTest, WritesAPngThatReadsBackAtFullSize) {
    std::string path = ::testing::TempDir() + "phone-screen.png";
    ASSERT_TRUE(renderer.renderToPNG(*window, path));
    // The file is read back with cairo's own PNG loader, and the handle releases the surface.
    render::CairoSurfacePtr read(cairo_image_surface_create_from_png(path.c_str()));
    ASSERT_EQ(cairo_surface_status(read.get()), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(cairo_image_surface_get_width(read.get()), 640);
    EXPECT_EQ(cairo_image_surface_get_height(read.get()), 1136);
}

TEST_F(PhoneScreenTest, UnwritablePathIsReportedNotFatal) {
    // A write failure comes back as false, and the test expects no abort or exception.
    EXPECT_FALSE(renderer.renderToPNG(*window, "/nonexistent-folder/screen.png"));
}

// How the painter treats a view's hidden state, opacity, clipping, scrolling, border and corners:
// each case builds a child in a white 100 x 100 root and probes one point.
struct TreeCase {
    std::string name;
    std::function<void(View& root)> build;
    ui::Point probe;
    render::Pixel expected;

    // Gives googletest the case name when it prints a parameter.
    friend void PrintTo(const TreeCase& c, std::ostream* out) { *out << c.name; }
};

std::shared_ptr<View> square(const Rect& frame, const Color& color) {
    auto view = View::create(frame);
    view->setBackgroundColor(color);
    return view;
}

const render::Pixel kWhite{255, 255, 255, 255};
const render::Pixel kRed{255, 0, 0, 255};
const render::Pixel kBlue{0, 0, 255, 255};

class PainterTreeTest : public RendererTest, public ::testing::WithParamInterface<TreeCase> {};

TEST_P(PainterTreeTest, ProbedPixelHasTheExpectedColour) {
    auto root = View::create({0, 0, 100, 100});
    root->setBackgroundColor(Color::white());
    GetParam().build(*root);
    // Scale 1 makes the bitmap 100 x 100 and maps probe points to pixels one to one.
    render::Bitmap bitmap = render::Renderer(1).render(*root);
    render::Pixel actual =
        bitmap.pixel(static_cast<int>(GetParam().probe.x), static_cast<int>(GetParam().probe.y));
    render::Pixel expected = GetParam().expected;
    // Colour channels may be off by 2 for blending rounding, but alpha must match exactly.
    EXPECT_NEAR(actual.red, expected.red, 2);
    EXPECT_NEAR(actual.green, expected.green, 2);
    EXPECT_NEAR(actual.blue, expected.blue, 2);
    EXPECT_EQ(actual.alpha, expected.alpha);
}

// Red at 0.5 over white is 255, 128, 128. Alpha 0.5 inside a parent at 0.5 gives 0.25, so 255,
// 191, 191. The clipped child spans 20..80 but is cut at 40. Bounds origin 0, 40 moves the child's
// 50..70 to 10..30 on screen. A 4-point border covers 10..14 inside the frame. A 20-point radius
// leaves point 1, 1 outside the arc. The later sibling wins where both cover 25..50.
const TreeCase kTreeCases[] = {
    {"HiddenViewIsNotPainted",
     [](View& root) {
         auto red = square({0, 0, 50, 50}, Color::redColor());
         red->setHidden(true);
         root.addSubview(red);
     },
     {10, 10},
     kWhite},
    {"HalfAlphaBlendsWithWhatIsBehind",
     [](View& root) {
         auto red = square({0, 0, 50, 50}, Color::redColor());
         red->setAlpha(0.5);
         root.addSubview(red);
     },
     {10, 10},
     {255, 128, 128, 255}},
    {"AlphaMultipliesDownTheTree",
     [](View& root) {
         auto parent = View::create({0, 0, 50, 50});
         parent->setAlpha(0.5);
         auto red = square({0, 0, 50, 50}, Color::redColor().withAlpha(0.5));
         parent->addSubview(red);
         root.addSubview(parent);
     },
     {10, 10},
     {255, 191, 191, 255}},
    {"ClippingParentHidesWhatReachesOutside",
     [](View& root) {
         auto parent = square({0, 0, 40, 40}, Color::clear());
         parent->setClipsToBounds(true);
         parent->addSubview(square({20, 20, 60, 60}, Color::redColor()));
         root.addSubview(parent);
     },
     {60, 60},
     kWhite},
    {"NonClippingParentLetsChildrenReachOut",
     [](View& root) {
         // A zero-size parent that does not clip still shows its child at 20..80.
         auto parent = View::create({0, 0, 0, 0});
         parent->addSubview(square({20, 20, 60, 60}, Color::redColor()));
         root.addSubview(parent);
     },
     {60, 60},
     kRed},
    {"BoundsOriginScrollsTheContent",
     [](View& root) {
         auto scroller = View::create({0, 0, 100, 100});
         scroller->addSubview(square({0, 50, 100, 20}, Color::redColor()));
         scroller->setBoundsOrigin({0, 40});
         root.addSubview(scroller);
     },
     {50, 15},
     kRed},
    {"BorderIsInsideTheBounds",
     [](View& root) {
         auto framed = square({10, 10, 80, 80}, Color::redColor());
         framed->setBorderWidth(4);
         framed->setBorderColor(Color{0, 0, 1, 1});
         root.addSubview(framed);
     },
     {11, 50},
     kBlue},
    {"BorderIsPaintedOverSubviews",
     [](View& root) {
         auto framed = View::create({10, 10, 80, 80});
         framed->setBorderWidth(4);
         framed->setBorderColor(Color{0, 0, 1, 1});
         framed->addSubview(square({0, 0, 80, 80}, Color::redColor()));
         root.addSubview(framed);
     },
     {12, 50},
     kBlue},
    {"CornerRadiusRoundsTheBackground",
     [](View& root) {
         auto round = square({0, 0, 60, 60}, Color::redColor());
         round->setCornerRadius(20);
         root.addSubview(round);
     },
     {1, 1},
     kWhite},
    {"RoundedClipCutsChildCorners",
     [](View& root) {
         auto round = View::create({0, 0, 60, 60});
         round->setCornerRadius(20);
         round->setClipsToBounds(true);
         round->addSubview(square({0, 0, 60, 60}, Color::redColor()));
         root.addSubview(round);
     },
     {1, 1},
     kWhite},
    {"LaterSiblingsPaintOnTop",
     [](View& root) {
         root.addSubview(square({0, 0, 50, 50}, Color::redColor()));
         root.addSubview(square({25, 25, 50, 50}, Color{0, 0, 1, 1}));
     },
     {30, 30},
     kBlue},
};

// Each case's name becomes the test name, so names must be unique and valid as identifiers.
INSTANTIATE_TEST_SUITE_P(Cases, PainterTreeTest, ::testing::ValuesIn(kTreeCases),
                         [](const auto& info) { return info.param.name; });

TEST_F(RendererTest, RootIsPaintedAtTheImageOriginWhateverItsFrame) {
    // The 30, 40 origin is ignored. The image is the root's 10 x 10 size, and the root's red
    // starts at pixel 0, 0.
    auto root = View::create({30, 40, 10, 10});
    root->setBackgroundColor(Color::redColor());
    render::Bitmap bitmap = render::Renderer(1).render(*root);
    EXPECT_EQ(bitmap.width(), 10);
    EXPECT_EQ(bitmap.pixel(0, 0), kRed);
    EXPECT_EQ(bitmap.pixel(9, 9), kRed);
}

TEST_F(RendererTest, LaysOutBeforePainting) {
    // A view that places its child only in layoutSubviews.
    class Row : public View {
      public:
        static std::shared_ptr<Row> create() { return std::shared_ptr<Row>(new Row()); }
        // Starts with an empty frame; only layoutSubviews gives it size.
        std::shared_ptr<View> child = square({}, Color::redColor());

      protected:
        Row() : View({0, 0, 100, 100}) { addSubview(child); }
        // Makes the child the full width and 10 points tall, so pixel 90, 5 is red only if layout
        // ran before painting.
        void layoutSubviews() override { child->setFrame({0, 0, bounds().width(), 10}); }
    };
    auto row = Row::create();
    render::Bitmap bitmap = render::Renderer(1).render(*row);
    EXPECT_EQ(bitmap.pixel(90, 5), kRed);
}

// The status bar's ink takes the contrasting colour of what lies under it.
TEST_F(RendererTest, StatusBarInkContrastsWithTheScreenTop) {
    struct Case {
        Color top;
        std::function<bool(const render::Pixel&)> ink;
    };
    const Case cases[] = {
        {kTheme,
         [](const render::Pixel& p) { return p.red > 240 && p.green > 240 && p.blue > 240; }},
        {Color::white(), isDark},
    };
    for (const auto& c : cases) {
        auto window = ui::Window::create({0, 0, 320, 568});
        window->setBackgroundColor(c.top);
        // The same renderer is reused, and the status bar is switched on in each pass.
        renderer.setShowsStatusBar(true);
        render::Bitmap bitmap = renderer.render(*window);
        // Pixel columns 200..440 of the top 40 rows should hold the centred time, whose ink centre
        // is expected near 320.
        auto time = inkBounds(bitmap, {200, 0, 440, 40}, c.ink);
        ASSERT_TRUE(time.has_value()) << c.top;
        EXPECT_NEAR((time->left + time->right) / 2.0, 320, 12) << c.top;
        // Columns 560..640 are the right end of the bar, where the battery is drawn.
        EXPECT_GT(countPixels(bitmap, {560, 0, 640, 40}, c.ink), 0) << "battery over " << c.top;
    }
}

}  // namespace
