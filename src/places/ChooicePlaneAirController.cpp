#include "places/ChooicePlaneAirController.h"

#include "common/Common.h"
#include "common/ScreenChrome.h"
#include "common/SmartUI.h"
#include "common/TextLimit.h"
#include "common/Theme.h"
#include "foundation/Text.h"
#include "places/FlightTimePanel.h"
#include "ui/AlertView.h"
#include "ui/Application.h"
#include "ui/BarButtonItem.h"
#include "ui/FirstResponder.h"
#include "ui/ImageView.h"
#include "ui/NavigationController.h"
#include "ui/NavigationItem.h"
#include "ui/TapGestureRecognizer.h"
#include "ui/Window.h"

namespace places {

namespace {
constexpr std::size_t kFlightNumberLength = 6;
constexpr double kCardHeight = 88;
constexpr double kMargin = 10;
constexpr double kIconSide = 30;
constexpr double kRowHeight = 30;
constexpr double kLineGap = 5;

void addIcon(ui::View& card, const char* image, double top) {
    auto icon = ui::ImageView::create({kMargin, top, kIconSide, kIconSide});
    icon->setImage(ui::Image::named(image));
    card.addSubview(icon);
}
}  // namespace

ChooicePlaneAirController::ChooicePlaneAirController() = default;
ChooicePlaneAirController::~ChooicePlaneAirController() = default;

std::shared_ptr<ChooicePlaneAirController> ChooicePlaneAirController::create() {
    return make<ChooicePlaneAirController>();
}

void ChooicePlaneAirController::viewDidLoad() {
    view()->setBackgroundColor(common::Theme::screenBackground());
    setTitle("航班号选择");
    buildBarButtons();
    buildRows();
}

void ChooicePlaneAirController::viewWillDisappear(bool /*animated*/) {
    closeTimePanel();
}

void ChooicePlaneAirController::buildBarButtons() {
    common::ScreenChrome::installBackButton(*this, whileAlive([this] { backClick(); }));
    auto confirm = ui::Button::create();
    confirm->setFrame({0, 0, 60, 30});
    confirm->setTitle("确定");
    confirm->setTitleColor(ui::Color::white());
    confirm->addTarget(ui::ControlEvent::TouchUpInside, whileAlive([this] { confirmClick(); }));
    navigationItem()->setRightBarButtonItem(ui::BarButtonItem::withCustomView(confirm));
}

// Two rows on a white card: the flight number, a line, the time.
void ChooicePlaneAirController::buildRows() {
    const double width = view()->bounds().width();
    auto card = ui::View::create({0, 0, width, kCardHeight});
    card->setBackgroundColor(ui::Color::white());
    view()->addSubview(card);
    const double textLeft = kMargin + kIconSide + kMargin;

    addIcon(*card, "btn_airplane", kMargin);
    planeCustomField_ = ui::TextField::create({textLeft, kMargin, width - textLeft, kRowHeight});
    planeCustomField_->setPlaceholder("请填写航班号");
    planeCustomField_->setDelegate(
        std::weak_ptr<ui::TextFieldDelegate>(sharedAs<ChooicePlaneAirController>()));
    card->addSubview(planeCustomField_);

    const double lineTop = planeCustomField_->frame().maxY() + kLineGap;
    auto line = ui::View::create({0, lineTop, width, 1});
    line->setBackgroundColor(common::Theme::screenBackground());
    card->addSubview(line);

    const double timeTop = line->frame().maxY() + kLineGap;
    addIcon(*card, "icon_clock", timeTop);
    timeLabel_ = ui::Label::create(ui::Rect{textLeft, timeTop, width - textLeft, kRowHeight});
    timeLabel_->setText(timePlaceholder());
    timeLabel_->setUserInteractionEnabled(true);
    timeLabel_->addGestureRecognizer(
        ui::TapGestureRecognizer::create(whileAlive([this] { openTimePanel(); })));
    card->addSubview(timeLabel_);
}

const char* ChooicePlaneAirController::timePlaceholder() const {
    return planeType ? "降落时间" : "起飞时间";
}

// The flight number: six characters at most, however they are typed or pasted.

bool ChooicePlaneAirController::shouldChangeCharactersInRange(ui::TextField& field,
                                                              foundation::TextRange range,
                                                              const std::string& replacement) {
    return common::TextLimit::editFits(field, range, replacement, kFlightNumberLength);
}

bool ChooicePlaneAirController::textFieldShouldReturn(ui::TextField& field) {
    field.resignFirstResponder();
    return true;
}

// The time panel.

void ChooicePlaneAirController::openTimePanel() {
    ui::FirstResponder::endEditing(*view(), true);
    auto window = ui::Application::shared().keyWindow();
    if (timePanel_ || !window) {
        return;
    }
    timePanel_ = FlightTimePanel::create(window->bounds().size);
    timePanel_->confirmButton()->addTarget(ui::ControlEvent::TouchUpInside,
                                           whileAlive([this] { confirmTime(); }));
    timePanel_->datePicker()->addTarget(ui::ControlEvent::ValueChanged, whileAlive([this] {
                                            recordedTime_ = timePanel_->pickedTime();
                                        }));
    window->addPanel(timePanel_);
    recordedTime_ = timePanel_->pickedTime();
}

void ChooicePlaneAirController::closeTimePanel() {
    if (timePanel_) {
        timePanel_->removeFromSuperview();
        timePanel_.reset();
    }
}

// A time earlier than now is replaced by now, and the person is told.
void ChooicePlaneAirController::confirmTime() {
    closeTimePanel();
    const std::string now = common::Common::postNowTime();
    const int order = common::Common::compareOneDay_withAnotherDay(recordedTime_, now);
    timeLabel_->setText(order > 0 ? recordedTime_ : now);
    if (order < 0) {
        showPastTimeAlert();
    }
}

void ChooicePlaneAirController::showPastTimeAlert() {
    ui::AlertView::create("提示", "您须选择大于当前时间后的时间", {}, "知道了")->show();
}

// The bar's buttons.

std::optional<std::string> ChooicePlaneAirController::firstInputProblem() const {
    const std::string& number = planeCustomField_->text();
    if (number.empty()) {
        return "请填写航班号";
    }
    if (foundation::Text::utf16Length(number) < kFlightNumberLength) {
        return "请填写正确航班号";
    }
    if (timeLabel_->text() == timePlaceholder()) {
        return planeType ? "请选择降落时间" : "请选择起飞时间";
    }
    return std::nullopt;
}

void ChooicePlaneAirController::confirmClick() {
    if (auto problem = firstInputProblem()) {
        common::SmartUI::showMessage_View(*problem, *view());
        return;
    }
    closeTimePanel();
    if (auto receiver = delegate.lock()) {
        receiver->reloadplaneCustomNumber_AndtimeString(planeCustomField_->text(),
                                                        timeLabel_->text());
    }
    if (auto navigation = navigationController()) {
        navigation->pop(true);
    }
}

void ChooicePlaneAirController::backClick() {
    closeTimePanel();
    if (auto navigation = navigationController()) {
        navigation->pop(true);
    }
}

}  // namespace places
