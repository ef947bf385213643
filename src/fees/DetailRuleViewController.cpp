/*
 * Builds a fixed placeholder screen. The constructor sets the title, viewDidLoad paints the
 * background and adds the back button and the centred "no data" label, and viewWillAppear styles
 * the bar again on each appearance.
 */
#include "fees/DetailRuleViewController.h"

#include "common/ScreenChrome.h"
#include "common/Theme.h"
#include "ui/Application.h"
#include "ui/Label.h"

namespace fees {

namespace {
constexpr double kLabelWidth = 100;
constexpr double kLabelHeight = 30;
constexpr double kLabelTop = 20;
constexpr double kLabelFontSize = 15;
}  // namespace

DetailRuleViewController::DetailRuleViewController() {
    setTitle(kTitle);
}

void DetailRuleViewController::viewDidLoad() {
    view()->setBackgroundColor(common::Theme::screenBackground());
    createNavButn();
}

void DetailRuleViewController::viewWillAppear(bool /*animated*/) {
    common::ScreenChrome::styleGreenBar(*this);
}

void DetailRuleViewController::createNavButn() {
    common::ScreenChrome::installPopBackButton(*this);
    // The label is centred on the main screen's width, not the view's. On a 375-pt screen the
    // 100-pt label spans x 137.5 to 237.5, 20 pt from the top.
    double centre = ui::Application::shared().mainScreenBounds().width() / 2;
    auto label = ui::Label::create(
        kNoData, {centre - kLabelWidth / 2, kLabelTop, kLabelWidth, kLabelHeight});
    label->setTextAlignment(ui::TextAlignment::Center);
    label->setFont(ui::Font::system(kLabelFontSize));
    view()->addSubview(label);
}

}  // namespace fees
