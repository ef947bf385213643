/*
 * Shared setup of the card entry screens. The constructor sets the title, viewDidLoad styles the
 * view and then calls the subclass's createBackView, and viewWillAppear restyles the bar on every
 * appearance. The helpers build white bands at a given top: addBand adds a band and its caption to
 * the view, and addFieldBand also adds a field that fills the rest. bandField and bandLabel supply
 * the shared font and colours. Subclasses stack bands by passing increasing tops.
 */
#include "wallet/CardEntryController.h"

#include "common/ScreenChrome.h"
#include "common/Theme.h"

namespace wallet {

namespace {
constexpr double kBandFontSize = 15;
}  // namespace

CardEntryController::CardEntryController() {
    setTitle("绑定信用卡");
}

void CardEntryController::viewDidLoad() {
    view()->setBackgroundColor(common::Theme::formBackground());
    common::ScreenChrome::installPopBackButton(*this);
    // This comes last so the bands are added over the background and the back button already set.
    createBackView();
}

void CardEntryController::viewWillAppear(bool /*animated*/) {
    common::ScreenChrome::styleGreenBar(*this);
}

CardEntryController::Band CardEntryController::addBand(double top, const std::string& caption,
                                                       double captionWidth) {
    // The band takes the view's width at the time of the call, and its caption is placed
    // kCaptionLeft in.
    Band band{ui::View::create({0, top, view()->bounds().width(), kBandHeight}),
              bandLabel(caption, {kCaptionLeft, 0, captionWidth, kBandHeight})};
    band.view->setBackgroundColor(ui::Color::white());
    band.view->addSubview(band.caption);
    // The band is already on the screen here, so callers only add their own subviews to band.view.
    view()->addSubview(band.view);
    return band;
}

std::shared_ptr<ui::TextField> CardEntryController::addFieldBand(double top,
                                                                 const std::string& caption,
                                                                 double captionWidth,
                                                                 const std::string& placeholder) {
    auto band = addBand(top, caption, captionWidth).view;
    // With a caption width of 70, the field starts at x 80. On a 375-wide band it is 295 wide.
    double left = kCaptionLeft + captionWidth;
    auto field = bandField(placeholder, {left, 0, band->bounds().width() - left, kBandHeight});
    band->addSubview(field);
    return field;
}

std::shared_ptr<ui::TextField> CardEntryController::bandField(const std::string& placeholder,
                                                              const ui::Rect& frame) {
    auto field = ui::TextField::create(frame);
    field->setPlaceholder(placeholder);
    field->setBackgroundColor(ui::Color::white());
    field->setTextColor(ui::Color::black());
    field->setFont(ui::Font::system(kBandFontSize));
    // Every band field gets the decimal pad, whatever its caption.
    field->setKeyboardType(ui::KeyboardType::DecimalPad);
    return field;
}

std::shared_ptr<ui::Label> CardEntryController::bandLabel(const std::string& text,
                                                          const ui::Rect& frame) {
    auto label = ui::Label::create(text, frame);
    label->setFont(ui::Font::system(kBandFontSize));
    label->setTextColor(ui::Color::black());
    return label;
}

}  // namespace wallet
