#include "account/AboutUsViewController.h"

#include "ui/Application.h"
#include "ui/Image.h"
#include "ui/ImageView.h"
#include "ui/Label.h"

namespace account {

namespace {
// The logo is 80 points square on a screen 320 points wide and grows with the width.
constexpr double kLogoSide = 80;
constexpr double kReferenceWidth = 320;
}  // namespace

void AboutUsViewController::viewDidLoad() {
    MenuDestinationController::viewDidLoad();
    createfield();
}

void AboutUsViewController::createfield() {
    double width = ui::Application::shared().mainScreenBounds().width();
    double side = kLogoSide * width / kReferenceWidth;
    auto logo = ui::ImageView::create(ui::Image::named("img_logo"));
    logo->setFrame({width / 2 - side / 2, 20, side, side});
    // The logo stands for the application's name where a reader looks for it.
    logo->setAccessibilityLabel("Ondrel");
    view()->addSubview(logo);

    auto version = ui::Label::create("版本v" + ui::Application::shared().shortVersionString(),
                                     {width / 2 - 45, 130, 90, 30});
    version->setTextAlignment(ui::TextAlignment::Center);
    view()->addSubview(version);
}

void AboutUsViewController::backClick() {
    returnHome();
}

}  // namespace account
