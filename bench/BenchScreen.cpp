/*
 * Builds three phone-sized windows for benchmarks to paint. The form screen and the side menu are
 * assembled directly from controls with absolute frames on a 320 x 568 window. The form is built
 * in three passes over one window: the navigation bar, then the labelled rows, then the logo,
 * field and buttons. The login screen is different: it replaces the HTTP client's default
 * transport and launches the shared application, so it changes process-wide state that later code
 * sees.
 */
#include "BenchScreen.h"

#include <string>

#include "app/AppDelegate.h"
#include "http/HttpClient.h"
#include "http/ScriptedTransport.h"
#include "ui/Application.h"

#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/NavigationBar.h"
#include "ui/NavigationItem.h"
#include "ui/TextField.h"

namespace bench {

namespace {

const ui::Color kTheme = ui::Color::hex(0x35B05A);

void addNavigationBar(ui::Window& window) {
    auto bar = ui::NavigationBar::create({0, 0, 320, 64});
    bar->setBarTintColor(kTheme);
    bar->setTitleTextAttributes({ui::Color::white(), ui::Font::system(19)});
    bar->setItems({ui::NavigationItem::create("预约用车"), ui::NavigationItem::create("个人信息")});
    window.addSubview(bar);
}

void addRows(ui::Window& window) {
    const char* titles[] = {"姓名",     "性别",   "年龄段",   "电话",     "E_mail",
                            "上车地点", "目的地", "用车时间", "成本中心", "备注"};
    // Rows start where the logo ends (70 + 80 = 150) and advance 30 points each, so the ten rows
    // start at 150, 180, ... 420.
    double y = 150;
    for (const char* title : titles) {
        auto icon = ui::ImageView::create(ui::Image::named("icon_chengcheren"));
        // The offset of 7 centres the 30-point icon in the 44-point row height.
        icon->setFrame({10, y + 7, 30, 30});
        window.addSubview(icon);
        auto label = ui::Label::create(title, {50, y, 80, 44});
        label->setFont(ui::Font::system(15));
        window.addSubview(label);
        // Each value reads the fixed address prefix followed by the row's title, right-aligned in
        // the 180-point column that ends at x 310.
        auto value =
            ui::Label::create(std::string("北京市朝阳区建国路 ") + title, {130, y, 180, 44});
        value->setFont(ui::Font::system(14));
        value->setTextAlignment(ui::TextAlignment::Right);
        window.addSubview(value);
        y += 30;
    }
}

void addControls(ui::Window& window) {
    auto logo = ui::ImageView::create(ui::Image::named("img_logo"));
    // An x of 120 with a width of 80 centres the logo on the 320-point screen.
    logo->setFrame({120, 70, 80, 80});
    logo->setCornerRadius(6);
    logo->setClipsToBounds(true);
    window.addSubview(logo);
    auto field = ui::TextField::create({20, 455, 280, 40});
    field->setPlaceholder("请填写具体行程(可不填)");
    field->setBorderStyle(ui::TextBorderStyle::RoundedRect);
    window.addSubview(field);
    for (int i = 0; i < 2; ++i) {
        // For i of 0 and 1, the 提交 and 取消 buttons land at y 505 and 535.
        auto button = ui::Button::create(ui::ButtonType::Custom, {20, 505 + i * 30.0, 280, 26});
        button->setTitle(i == 0 ? "提交" : "取消");
        button->setBackgroundColor(kTheme);
        button->setCornerRadius(6);
        button->setBorderWidth(1);
        button->setBorderColor(kTheme);
        window.addSubview(button);
    }
}

}  // namespace

std::shared_ptr<ui::Window> makeFormScreen() {
    auto window = ui::Window::create({0, 0, 320, 568});
    window->setBackgroundColor(ui::Color::rgb(241, 241, 241));
    addNavigationBar(*window);
    addRows(*window);
    addControls(*window);
    return window;
}

std::shared_ptr<ui::Window> makeLoginScreen() {
    // The transport is installed before launch so that the requests the launch makes go through it
    // instead of the previous default.
    http::HttpClient::setDefaultTransport(std::make_shared<http::ScriptedTransport>());
    auto& application = ui::Application::shared();
    application.setMainScreenSize({320, 568});
    application.launch(std::make_shared<app::AppDelegate>());
    auto window = application.keyWindow();
    // Forces any pending layout, so the window comes back with its frames settled and ready to
    // paint.
    window->layoutIfNeeded();
    return window;
}

std::shared_ptr<ui::Window> makeMenuScreen() {
    auto window = ui::Window::create({0, 0, 320, 568});
    // The artwork is added first so that it lies beneath the avatar and the rows.
    auto backdrop = ui::ImageView::create(ui::Image::named("bg_menu"));
    backdrop->setFrame({0, 0, 320, 568});
    window->addSubview(backdrop);
    auto avatar = ui::ImageView::create(ui::Image::named("icon_boy"));
    avatar->setFrame({20, 40, 60, 60});
    window->addSubview(avatar);
    const char* titles[] = {"我的行程", "常用地址", "常用联系人", "离线地图",
                            "优惠券",   "计费规则", "客服中心",   "关于我们"};
    // Eight rows of 44 points from y 130 start at 130, 174, ... 438, and the white titles stand
    // out on the artwork.
    double y = 130;
    for (const char* title : titles) {
        auto icon = ui::ImageView::create(ui::Image::named("icon_linemap"));
        icon->setFrame({20, y + 10, 24, 24});
        window->addSubview(icon);
        auto label = ui::Label::create(title, {56, y, 200, 44});
        label->setTextColor(ui::Color::white());
        window->addSubview(label);
        y += 44;
    }
    return window;
}

}  // namespace bench
