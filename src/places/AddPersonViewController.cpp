/*
 * Builds and checks the contact form. viewDidLoad titles it by addpersonType, installs the back
 * and "保存" buttons, and calls buildCard. buildCard lays out the heading, the two fields (each made
 * by addField) and a separator line. saveClick asks firstInputProblem for the first bad entry and
 * shows it in an alert. Otherwise it passes the name, the phone and type "1" or "2" to the weakly
 * held delegate. phoneGate_ holds the PhoneField attached to TelField for as long as the form
 * exists.
 */
#include "places/AddPersonViewController.h"

#include "common/PhoneField.h"
#include "common/ScreenChrome.h"
#include "common/Theme.h"
#include "foundation/Text.h"
#include "ui/AlertView.h"
#include "ui/Application.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/NavigationController.h"

namespace places {

namespace {
constexpr double kHeadingHeight = 30;
constexpr double kCardHeight = 88;
constexpr double kFieldLeft = 50;
// The fields end this far inside the screen's right edge, so that their clear buttons show whole.
constexpr double kFieldRightInset = 10;
constexpr double kFieldHeight = 40;
constexpr double kIconSide = 20;
// Eleven digits, counted in UTF-16 units by firstInputProblem.
constexpr std::size_t kPhoneLength = 11;
}  // namespace

std::shared_ptr<AddPersonViewController> AddPersonViewController::create() {
    return make<AddPersonViewController>();
}

void AddPersonViewController::viewDidLoad() {
    setTitle(addpersonType ? "添加乘车人" : "添加审批人");
    view()->setBackgroundColor(common::Theme::screenBackground());
    common::ScreenChrome::installPopBackButton(*this);
    common::ScreenChrome::installRightTextButton(*this, "保存",
                                                 whileAlive([this] { saveClick(); }));
    buildCard();
}

void AddPersonViewController::viewWillAppear(bool /*animated*/) {
    common::ScreenChrome::styleGreenBar(*this);
}

void AddPersonViewController::buildCard() {
    const double width = ui::Application::shared().mainScreenBounds().width();
    auto heading = ui::Label::create(addpersonType ? "请输入乘车人的信息" : "请输入审批人的信息",
                                     {{10, 0}, {width, kHeadingHeight}});
    heading->setFont(ui::Font::system(15));
    heading->setTextColor(ui::Color::rgb(194, 194, 194));
    view()->addSubview(heading);

    // The card sits below the 30-high heading. Its two 40-high fields start at 0 and 50 inside it.
    auto card = ui::View::create({{0, kHeadingHeight}, {width, kCardHeight}});
    card->setBackgroundColor(ui::Color::white());
    NameField = addField(*card, "client_icon", 0, "请输入您的姓名", "name");
    TelField = addField(*card, "call_icon", 50, "请输入您的电话", "phone");
    phoneGate_ = common::PhoneField::attach(*TelField);
    view()->addSubview(card);

    // In view coordinates the name field spans 30–70 and the phone field 80–120. The line at y 74
    // falls between them and runs from x 30 to the right edge.
    auto line = ui::View::create({{30, 74}, {width - 30, 1}});
    line->setBackgroundColor(ui::Color::lightGray());
    view()->addSubview(line);
}

std::shared_ptr<ui::TextField> AddPersonViewController::addField(ui::View& card,
                                                                 const std::string& icon,
                                                                 double top,
                                                                 const std::string& placeholder,
                                                                 const std::string& id) {
    auto image = ui::ImageView::create(ui::Image::named(icon));
    image->setFrame({{10, top + 10}, {kIconSide, kIconSide}});
    card.addSubview(image);
    const double width = ui::Application::shared().mainScreenBounds().width();
    auto field = ui::TextField::create(
        {{kFieldLeft, top}, {width - kFieldLeft - kFieldRightInset, kFieldHeight}});
    field->setPlaceholder(placeholder);
    field->setClearButtonMode(ui::TextFieldViewMode::Always);
    field->setAccessibilityIdentifier(id);
    card.addSubview(field);
    return field;
}

std::optional<std::string> AddPersonViewController::firstInputProblem() const {
    // Only an empty text counts as missing. The name is checked first, then an empty phone, then
    // the phone's length and digits.
    if (NameField->text().empty()) {
        return "请输入姓名";
    }
    if (TelField->text().empty()) {
        return "请输入手机号";
    }
    // Both must hold. For example, 11 ASCII digits pass, while 10 digits, or 11 characters that
    // include a space, fail.
    if (foundation::Text::utf16Length(TelField->text()) != kPhoneLength ||
        !common::PhoneField::isDigitsOnly(TelField->text())) {
        return "电话号码位数不相符！";
    }
    return std::nullopt;
}

void AddPersonViewController::saveClick() {
    if (auto problem = firstInputProblem()) {
        // One "知道了" button and no other buttons. The typed texts are left as they are.
        ui::AlertView::create("提示", *problem, {}, "知道了")->show();
        return;
    }
    // The delegate is held weakly, so the opener may already be gone.
    auto receiver = delegate.lock();
    if (!receiver) {
        return;  // Nobody to take the contact: the form stays with what was typed.
    }
    // The receiver saves the contact and closes this form once the service has kept it; a
    // refusal leaves the form as typed.
    receiver->reloadUserName_andPhone_andFCType(NameField->text(), TelField->text(),
                                                addpersonType ? "1" : "2");
}

}  // namespace places
