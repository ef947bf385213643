/*
 * Base for the account forms. viewDidLoad sets the grey background and the back button that pops
 * one screen. viewWillAppear retints the shared bar on each appearance. addField and addWideButton
 * build the fields and the wide button and add them to the view; editing ends on the return key or
 * on a touch that reaches the view.
 */
#include "account/AccountFormController.h"

#include "common/ScreenChrome.h"
#include "common/Theme.h"
#include "common/ThemeButton.h"
#include "foundation/Text.h"
#include "ui/FirstResponder.h"
#include "ui/NavigationBar.h"
#include "ui/NavigationController.h"

namespace account {

namespace {
constexpr double kButtonMargin = 10;
// Keeps typed text off the field's left edge.
constexpr double kFieldInset = 10;
}  // namespace

void AccountFormController::viewDidLoad() {
    view()->setBackgroundColor(common::Theme::formBackground());
    common::ScreenChrome::installPopBackButton(*this);
}

void AccountFormController::viewWillAppear(bool /*animated*/) {
    // The login screen below whitens the shared bar, so it is tinted again on every appearance.
    if (auto navigation = navigationController()) {
        auto& bar = *navigation->navigationBar();
        common::ScreenChrome::styleGreenBar(bar);
        bar.setBarTintColor(common::Theme::formGreen());
    }
}

std::shared_ptr<ui::TextField> AccountFormController::addField(const ui::Rect& frame,
                                                               const std::string& placeholder) {
    auto field = ui::TextField::create(frame);
    field->setBackgroundColor(ui::Color::white());
    field->setPlaceholder(placeholder);
    // An empty 10-point left view pads the typed text; the Always mode keeps the padding while the
    // field is being edited.
    field->setLeftView(ui::View::create({0, 0, kFieldInset, kFieldInset}));
    field->setLeftViewMode(ui::TextFieldViewMode::Always);
    // shared_from_this needs the controller to be owned by a shared_ptr already, so fields can
    // only be added once the screen has been created that way.
    field->setDelegate(std::dynamic_pointer_cast<ui::TextFieldDelegate>(shared_from_this()));
    view()->addSubview(field);
    return field;
}

std::shared_ptr<ui::Button> AccountFormController::addWideButton(const std::string& title,
                                                                 double top,
                                                                 std::function<void()> action) {
    double width = view()->bounds().width();
    auto button = common::ThemeButton::create(
        title, {kButtonMargin, top, width - 2 * kButtonMargin, kRowHeight});
    // whileAlive guards the tap against a screen that is gone, and an empty action is skipped.
    button->addTarget(ui::ControlEvent::TouchUpInside, whileAlive([action = std::move(action)] {
                          if (action) {
                              action();
                          }
                      }));
    view()->addSubview(button);
    return button;
}

void AccountFormController::endEditing() {
    ui::FirstResponder::endEditing(*view(), true);
}

bool AccountFormController::textFieldShouldReturn(ui::TextField& field) {
    // Resigning the field ends its editing, so the return key closes the keyboard.
    field.resignFirstResponder();
    return true;
}

// A touch that reaches the view itself, outside the fields, ends the editing of every field.
void AccountFormController::touchesBegan(const ui::Touch& /*touch*/) {
    endEditing();
}

}  // namespace account
