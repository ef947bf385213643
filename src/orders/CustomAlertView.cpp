/*
 * Builds and shows a dimmed modal dialog whose whole content is rebuilt from its fields on every
 * layout pass. initTitle and addCustomerSubview set those fields; show lays the dialog out and
 * adds it to the key window. layoutSubviews then makes a dim layer, the title bar, the middle
 * area, the button bar and a full-screen touch catcher, resizing the panel as each part is added.
 * isShow_ is shared by show, the layout pass and the closing paths: it decides whether the dialog
 * is added to the window again and whether the pop-in runs. Button taps and closing report to the
 * weakly held delegate before the dialog leaves its superview.
 */
#include "orders/CustomAlertView.h"

#include <utility>

#include "foundation/NotificationCenter.h"
#include "ui/Animator.h"
#include "ui/Application.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/Color.h"
#include "ui/Image.h"
#include "ui/ProgressHUD.h"
#include "ui/ScrollView.h"
#include "ui/Window.h"

namespace orders {

namespace {

// Posted on the default centre on every layout pass that finds a live delegate.
constexpr const char* kPresentNotification = "kBCAlertViewPresentNotify";

constexpr double kPanelWidth = 280;
constexpr double kPanelHeight = 180;
constexpr double kBarHeight = 40;
constexpr double kAreaHeight = 100;
constexpr double kButtonWidth = 110;
constexpr double kButtonHeight = 30;
constexpr double kButtonGap = 20;
constexpr double kFigureSide = 60;
// Eight frames at 0.075 s make one loop of the running figure last 0.6 s.
constexpr double kFrameSeconds = 0.075;
constexpr int kFrameCount = 8;
constexpr double kPopInSeconds = 0.35;
constexpr double kPopInScale = 1.3;
constexpr double kPopInArgument = 0.5;

// The title bar's and the buttons' green, a shade of its own beside the theme green.
ui::Color barGreen() {
    return ui::Color::hex(0x3BAF5E);
}

ui::Font titleFont() {
    return ui::Font::boldSystem(18);
}

ui::Rect screenFrame() {
    ui::Rect screen = ui::Application::shared().mainScreenBounds();
    // The dialog is 20 points taller than the main screen's bounds.
    return {0, 0, screen.width(), screen.height() + 20};
}

// An absent and an empty text both count as no text, so an empty title or message behaves as none.
bool present(const std::optional<std::string>& text) {
    return text && !text->empty();
}

}  // namespace

std::shared_ptr<CustomAlertView> CustomAlertView::create(
    std::optional<std::string> title, std::optional<std::string> message,
    std::weak_ptr<CustomAlertViewDelegate> delegate, std::optional<std::string> cancelButtonTitle,
    std::vector<std::string> otherButtonTitles) {
    auto dialog = create();
    dialog->initTitle(std::move(title), std::move(message), std::move(delegate),
                      std::move(cancelButtonTitle), std::move(otherButtonTitles));
    return dialog;
}

std::shared_ptr<CustomAlertView> CustomAlertView::create() {
    // The constructor is protected, so make_shared cannot reach it; shared ownership is still
    // required because show and buttonClicked call shared_from_this.
    return std::shared_ptr<CustomAlertView>(new CustomAlertView());
}

std::shared_ptr<CustomAlertView> CustomAlertView::defaultAlert() {
    // Made on the first call, with thread-safe initialisation by the language, and kept for the
    // life of the process; callers fill it through initTitle.
    static const std::shared_ptr<CustomAlertView> shared = create();
    return shared;
}

// Starts with the screen-sized frame only; the content waits for the first layout pass.
CustomAlertView::CustomAlertView() : ui::View(screenFrame()) {}

void CustomAlertView::initTitle(std::optional<std::string> title_,
                                std::optional<std::string> message_,
                                std::weak_ptr<CustomAlertViewDelegate> delegate_,
                                std::optional<std::string> cancelButtonTitle_,
                                std::vector<std::string> otherButtonTitles_) {
    delegate = std::move(delegate_);
    cancelButtonTitle = std::move(cancelButtonTitle_);
    // Each refill drops the close button until a caller sets the flag again.
    isNeedCloseBtn = false;
    // Titles already held are kept, and an empty list leaves the field absent, so
    // otherButtonTitles is never an empty vector; addButtonBar relies on that when it reads
    // front().
    if (!otherButtonTitles && !otherButtonTitles_.empty()) {
        otherButtonTitles = std::move(otherButtonTitles_);
    }
    title = std::move(title_);
    message = std::move(message_);
}

void CustomAlertView::addCustomerSubview(std::shared_ptr<ui::View> view) {
    customerViews_.push_back(std::move(view));
}

// Showing and closing.

void CustomAlertView::show() {
    layoutSubviews();
    // Only a dialog not already shown is added, so a repeated show lays out again without adding a
    // second copy; without a key window nothing is added, though isShow_ still becomes true.
    if (!isShow_) {
        if (const auto& window = ui::Application::shared().keyWindow()) {
            window->addPanel(std::static_pointer_cast<CustomAlertView>(shared_from_this()));
        }
    }
    isShow_ = true;
}

void CustomAlertView::didmissView() {
    // Clearing isShow_ means the next show adds the dialog to the window again and pops it in.
    isShow_ = false;
    if (auto listener = delegate.lock()) {
        listener->alertViewClosed(*this);
    }
    takeOffWindow();
}

void CustomAlertView::buttonClicked(int index) {
    isShow_ = false;
    // The dialog must outlive the delegate's call even when its owner lets go of it there.
    auto self = shared_from_this();
    if (auto listener = delegate.lock()) {
        // The index is 0 or 1, as addButton tagged the button.
        listener->alertView_clickedButtonAtIndex(*this, index);
    }
    takeOffWindow();
}

void CustomAlertView::closeBtnClicked() {
    didmissView();
}

void CustomAlertView::touchViewClickDown() {
    if (auto listener = delegate.lock()) {
        // A touch on the dim area only asks the delegate to hide its keyboard; the dialog stays
        // open.
        listener->hideCurrentKeyBoard();
    }
}

void CustomAlertView::takeOffWindow() {
    if (backView) {
        // The progress indicator put on the panel for a message is removed without animation
        // before the dialog leaves its superview.
        ui::ProgressHUD::hideFor(*backView, false);
    }
    removeFromSuperview();
}

// The layout pass rebuilds the content; only the panel itself is kept.

void CustomAlertView::layoutSubviews() {
    // The loop walks a copy of the subview list, so removing views does not disturb it; this also
    // takes the panel off, which is added back further down.
    for (auto subviews = this->subviews(); const auto& view : subviews) {
        view->removeFromSuperview();
    }
    auto dim = ui::View::create(bounds());
    dim->setBackgroundColor(ui::Color::black());
    dim->setAlpha(0.4);
    addSubview(dim);

    // The panel is made once and reused, so the same view survives every pass while its content
    // does not.
    if (!backView) {
        backView = ui::View::create({0, 0, kPanelWidth, kPanelHeight});
        backView->setBackgroundColor(ui::Color::white());
        backView->setCornerRadius(5);
        backView->setClipsToBounds(true);
    }
    for (auto inner = backView->subviews(); const auto& view : inner) {
        view->removeFromSuperview();
    }
    // Heights start afresh on every pass, so that a pass never builds on the previous one's.
    backView->setFrame({0, 0, kPanelWidth, kPanelHeight});

    addTitleBar();
    addMiddleArea();
    addButtonBar();
    // The catcher is added before the panel, so it lies beneath it: taps on the panel reach its
    // buttons, taps on the dim area reach the catcher.
    addTouchCatcher();
    backView->setCenter(bounds().center());
    addSubview(backView);
    // Only a pass made before the dialog counts as shown pops in; passes while it is shown leave
    // the panel still.
    if (!isShow_) {
        exChangeOut_dur(*backView, kPopInArgument);
    }
    // Runs on every pass, so the delegate and the notification hear of each relayout, not only the
    // first showing.
    tellWillPresent();
}

void CustomAlertView::addTitleBar() {
    auto bar = ui::View::create({0, 0, kPanelWidth, kBarHeight});
    bar->setBackgroundColor(barGreen());
    // The title's single-line width; a missing or empty title gives 0 and only a centred icon.
    double width = present(title) ? caculator_font_height(*title, titleFont(), 20).width : 0;
    auto icon = ui::ImageView::create(ui::Image::named("xxxxx.png"));
    if (width > 0) {
        // Example: a title 100 wide gives x = (280 - 40 - 100) / 2 = 70, so the icon starts at 70
        // and the label at 95.
        double x = (kPanelWidth - 40 - width) / 2;
        icon->setFrame({x, 5, 30, 30});
        auto label = ui::Label::create(*title, {x + 25, 10, width, 20});
        label->setFont(titleFont());
        label->setTextColor(ui::Color::white());
        label->setBackgroundColor(ui::Color::clear());
        // A title wider than 250 is narrowed to 220 at x 50, with the icon moved to the left edge.
        if (label->frame().width() > 250) {
            label->setFrame({50, 10, 220, 20});
            icon->setFrame({5, 5, 30, 30});
        }
        bar->addSubview(icon);
        bar->addSubview(label);
        titleIcon = icon;
        titleLabel = label;
    } else {
        icon->setFrame({125, 5, 30, 30});
        bar->addSubview(icon);
    }
    if (isNeedCloseBtn) {
        auto close = ui::Button::create(ui::ButtonType::Custom, {240, 0, 40, 40});
        close->setImage(ui::Image::named("btn_close_alertview.png"));
        close->onTap([this](ui::Button&) { closeBtnClicked(); });
        bar->addSubview(close);
    }
    backView->addSubview(bar);
    titleBackgroundView = bar;
}

std::shared_ptr<ui::View> CustomAlertView::addMiddleArea() {
    auto area = ui::ScrollView::create({0, kBarHeight, kPanelWidth, kAreaHeight});
    area->setBackgroundColor(ui::Color::white());
    if (present(message)) {
        // Measured at 260 wide with unbounded height; the text itself is never added to the area.
        ui::Size measured = caculator_font_width(*message, ui::Font::system(16), 260);
        // A message that measures nothing wide returns before the area, the figure or the
        // indicator is added, leaving the panel at 180.
        if (measured.width <= 0) {
            return nullptr;
        }
        // Example: a message 120 high gives an area of 145 and a panel of 225; one above 250 caps
        // the area at 275 with scrolling content and makes the panel 355; 90 or less keeps the
        // area at 100 and the panel at 180.
        if (measured.height > 250) {
            area->setFrame({0, kBarHeight, kPanelWidth, 275});
            area->setContentSize({kPanelWidth, measured.height + 20});
            backView->setFrame({0, 0, kPanelWidth, 275 + 80});
        } else if (measured.height > 90) {
            area->setFrame({0, kBarHeight, kPanelWidth, measured.height + 25});
            backView->setFrame({0, 0, kPanelWidth, measured.height + 25 + 80});
        }
        backView->addSubview(area);
        addRunningFigure(*area);
        // The indicator only shows that the service is at work: the title stays readable around
        // its bezel, and the panel under it has nothing to tap, so it need not catch touches.
        ui::ProgressHUD::showAddedTo(*backView, true)->setUserInteractionEnabled(false);
        return area;
    }
    // Without a message the custom views are stacked from the top, each keeping its own x and
    // height. Example: views 40 and 60 high make an area of 100 and a panel of 200; with no custom
    // views the area stays 100 and the panel is 200 as well.
    double stacked = 0;
    for (const auto& view : customerViews_) {
        ui::Rect frame = view->frame();
        view->setFrame({frame.x(), stacked, frame.width(), frame.height()});
        area->addSubview(view);
        stacked += frame.height();
    }
    if (!customerViews_.empty()) {
        area->setFrame({0, kBarHeight, kPanelWidth, stacked});
    }
    backView->addSubview(area);
    backView->setFrame({0, 0, kPanelWidth, area->frame().height() + 100});
    return area;
}

void CustomAlertView::addRunningFigure(ui::View& area) {
    ui::Rect bounds = area.bounds();
    auto figure = ui::ImageView::create(
        {(bounds.width() - 48) / 2, (bounds.height() - 48) / 2, kFigureSide, kFigureSide});
    std::vector<std::shared_ptr<const ui::Image>> frames;
    for (int frame = 1; frame <= kFrameCount; ++frame) {
        frames.push_back(ui::Image::named("img_run_0" + std::to_string(frame)));
    }
    figure->setAnimationImages(std::move(frames));
    figure->setAnimationDuration(kFrameCount * kFrameSeconds);
    figure->setAnimationRepeatCount(0);
    figure->startAnimating();
    area.addSubview(figure);
}

void CustomAlertView::addButtonBar() {
    ui::Rect panel = backView->frame();
    // With no button title the panel loses 40 and no bar is made; an area of 100 thus gives 200 -
    // 40 = 160.
    if (!cancelButtonTitle && !otherButtonTitles) {
        backView->setFrame({panel.x(), panel.y(), panel.width(), panel.height() - 40});
        return;
    }
    // The bar fills the bottom 40 of the panel as the middle area sized it.
    auto bar = ui::View::create({0, panel.height() - 40, kPanelWidth, 40});
    // A lone title is centred at (280 - 110) / 2 = 85 with index 0.
    if (!otherButtonTitles || !cancelButtonTitle) {
        const std::string& only =
            otherButtonTitles ? otherButtonTitles->front() : *cancelButtonTitle;
        addButton(*bar, only, (panel.width() - kButtonWidth) / 2, 0);
    } else if (otherButtonTitles->size() == 1) {
        // Both titles: the other title's button at (280 - 240) / 2 = 20 with index 0, the cancel
        // button at 20 + 110 + 20 = 150 with index 1.
        double left = (panel.width() - 2 * kButtonWidth - kButtonGap) / 2;
        addButton(*bar, otherButtonTitles->front(), left, 0);
        addButton(*bar, *cancelButtonTitle, left + kButtonWidth + kButtonGap, 1);
    }
    backView->addSubview(bar);
}

void CustomAlertView::addButton(ui::View& bar, const std::string& caption, double x, int index) {
    auto button = ui::Button::create(ui::ButtonType::Custom, {x, 0, kButtonWidth, kButtonHeight});
    button->setBackgroundColor(barGreen());
    button->setTitle(caption);
    button->setTitleColor(ui::Color::white());
    button->titleLabel().setFont(ui::Font::system(17));
    button->setCornerRadius(5);
    button->setTag(index);
    button->onTap([this, index](ui::Button&) { buttonClicked(index); });
    bar.addSubview(button);
}

void CustomAlertView::addTouchCatcher() {
    auto catcher = ui::Button::create(ui::ButtonType::Custom, bounds());
    catcher->setBackgroundColor(ui::Color::clear());
    catcher->addTarget(ui::ControlEvent::TouchDown, [this](ui::Control&) { touchViewClickDown(); });
    addSubview(catcher);
}

void CustomAlertView::tellWillPresent() {
    // Without a live delegate neither the delegate's call nor the notification happens.
    auto listener = delegate.lock();
    if (!listener) {
        return;
    }
    listener->willPresentCustomAlertView(*this);
    foundation::NotificationCenter::defaultCenter().post(kPresentNotification);
}

// Helpers.

void CustomAlertView::exChangeOut_dur(ui::View& view, double /*duration*/) {
    view.setScale(kPopInScale);
    view.setAlpha(0);
    ui::Animator::animate(kPopInSeconds, [&view] {
        view.setScale(1);
        view.setAlpha(1);
    });
}

ui::Size CustomAlertView::caculator_font_height(const std::string& text, const ui::Font& font,
                                                float /*height*/) {
    // Measured with the style's default line settings and a width of 0; the `height` argument
    // plays no part.
    ui::TextStyle style{.font = font};
    return ui::TextMeasurer::current().measure(text, style, 0);
}

ui::Size CustomAlertView::caculator_font_width(const std::string& text, const ui::Font& font,
                                               float width) {
    ui::TextStyle style{.font = font};
    // With no line limit the text wraps within `width`, which yields the height addMiddleArea
    // compares.
    style.numberOfLines = 0;
    return ui::TextMeasurer::current().measure(text, style, width);
}

}  // namespace orders
