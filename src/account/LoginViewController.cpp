#include "account/LoginViewController.h"

#include "ui/Label.h"

namespace account {

std::shared_ptr<LoginViewController> LoginViewController::create() {
    return make<LoginViewController>();
}

void LoginViewController::viewDidLoad() {
    view()->setBackgroundColor(ui::Color::white());
    auto name = ui::Label::create("Ondrel", {0, 200, view()->bounds().width(), 40});
    name->setFont(ui::Font::boldSystem(28));
    name->setTextAlignment(ui::TextAlignment::Center);
    name->setTextColor(ui::Color::hex(0x35B05A));
    view()->addSubview(name);
}

}  // namespace account
