/*
 * Builds the trip rating screen inside a scroll view and turns what is on it into one POST.
 * viewDidLoad makes five star buttons, eight hidden reason buttons and the remark field. A star
 * tap goes through setScore, which fills the stars, shows or hides the reasons and moves the field
 * below them. A reason tap flips that button's selected state, and that state is the only record
 * of ticked reasons that reasonList reads when submit builds the request. The answer's code then
 * decides between leaving the screen and showing the service's message.
 */
#include "orders/AssessViewController.h"

#include <string>
#include <utility>

#include "common/ScreenChrome.h"
#include "common/SmartUI.h"
#include "common/Theme.h"
#include "net/Envelope.h"
#include "ui/Application.h"
#include "ui/FirstResponder.h"
#include "ui/Image.h"
#include "ui/NavigationController.h"
#include "ui/TapGestureRecognizer.h"

namespace orders {

namespace {

// Indexed by reason number minus one: the button tagged n shows entry n - 1, and reasonList sends
// n for it, so reordering the entries changes what the service receives.
constexpr std::array<const char*, AssessViewController::kReasons> kReasonTitles = {
    "等待时间过长",     "司机服务欠佳",     "行驶路线不对", "司机未戴手套",
    "司机开车接打电话", "车内温度太高／低", "车内卫生不好", "车内异味较重"};

constexpr const char* kFilledStar = "favorite_press";
constexpr const char* kEmptyStar = "favorite";

constexpr double kStarSize = 40;
constexpr double kStarTop = 10;
constexpr double kRowHeight = 40;
constexpr double kRowStep = 50;
constexpr double kFirstRowTop = 50;
// The remark field's place below the eighth reason, while the reasons are shown.
constexpr double kLoweredRemarkTop = kFirstRowTop + kRowStep * AssessViewController::kReasons;
// Where the screen's view goes while the lowered field is edited, and where it is put after.
constexpr double kEditingViewTop = -150;
constexpr double kAfterEditingViewTop = 60;

// The envelope code of an accepted rating; ratingAnswered treats every other code as a refusal.
constexpr int kAccepted = 1;

// The main screen's size, not the view's: the layout and the frames set while editing are computed
// from it.
ui::Size screenSize() {
    return ui::Application::shared().mainScreenBounds().size;
}

}  // namespace

std::shared_ptr<AssessViewController> AssessViewController::create() {
    return make<AssessViewController>();
}

AssessViewController::AssessViewController() = default;

void AssessViewController::viewDidLoad() {
    ui::ViewController::viewDidLoad();
    // The score starts at five, matching the filled star images and the hidden reasons that
    // addStars and addReasons create.
    oScore_ = kStars;
    common::ScreenChrome::styleGreenBar(*this);
    setTitle("服务评价");
    common::ScreenChrome::installPopBackButton(*this);
    auto submit = common::ScreenChrome::installRightTextButton(*this, "提交", nullptr);
    submit->setFrame({0, 0, 60, 30});
    // The bar's button has no handler of its own; its tag 20 lies outside the reasons' 1 to 8,
    // which lets reasonClick1 tell it apart and submit.
    submit->setTag(kSubmitTag);
    submit->onTap(whileAlive([this](ui::Button& button) { reasonClick1(button); }));

    auto screen = screenSize();
    scrollveiw_ = ui::ScrollView::create(view()->bounds());
    scrollveiw_->setBackgroundColor(common::Theme::screenBackground());
    // The content is 100 points taller than the screen, leaving room to scroll down to the field
    // when it sits at 450.
    scrollveiw_->setContentSize({screen.width, screen.height + 100});
    view()->addSubview(scrollveiw_);
    // A tap anywhere on the view ends editing and dismisses the keyboard.
    view()->addGestureRecognizer(ui::TapGestureRecognizer::create(
        whileAlive([this] { ui::FirstResponder::endEditing(*view(), true); })));
    addStars(screen.width);
    addReasons(screen.width - 20);
    addRemarkField(screen.width - 20);
}

void AssessViewController::addStars(double width) {
    // Star 3 is centred; the others sit beside it without gaps.
    double left = width / 2 - kStarSize * 2.5;
    for (int index = 0; index < kStars; ++index) {
        auto star = ui::Button::create(ui::ButtonType::Custom,
                                       {left + kStarSize * index, kStarTop, kStarSize, kStarSize});
        star->setImage(ui::Image::named(kFilledStar));
        // Tags 1 to 5 are the scores that startClick1 hands to setScore.
        star->setTag(index + 1);
        star->setAccessibilityIdentifier("startbutn" + std::to_string(index + 1));
        star->onTap(whileAlive([this](ui::Button& button) { startClick1(button); }));
        scrollveiw_->addSubview(star);
        stars_[static_cast<std::size_t>(index)] = std::move(star);
    }
}

void AssessViewController::addReasons(double width) {
    for (int index = 0; index < kReasons; ++index) {
        auto reason = ui::Button::create(ui::ButtonType::Custom,
                                         {10, kFirstRowTop + kRowStep * index, width, kRowHeight});
        reason->setTitle(kReasonTitles[static_cast<std::size_t>(index)]);
        reason->setCornerRadius(4);
        reason->setBorderWidth(1);
        reason->setTag(index + 1);
        // Hidden while the score is five; setScore shows them.
        reason->setHidden(true);
        reason->onTap(whileAlive([this](ui::Button& button) { reasonClick1(button); }));
        setReasonSelected(*reason, false);
        scrollveiw_->addSubview(reason);
        reasons_[static_cast<std::size_t>(index)] = std::move(reason);
    }
}

void AssessViewController::addRemarkField(double width) {
    assessText_ = ui::TextField::create({10, kFirstRowTop, width, kRowHeight});
    assessText_->setPlaceholder("乘客留言");
    // The typed comment reads in black, apart from the placeholder's grey.
    assessText_->setTextColor(ui::Color::black());
    assessText_->setBackgroundColor(ui::Color::white());
    assessText_->setCornerRadius(6);
    assessText_->setBorderWidth(1);
    assessText_->setBorderColor(ui::Color::white());
    // The controller receives the field's begin, end and return events, which lift and restore the
    // view.
    assessText_->setDelegate(sharedAs<AssessViewController>());
    scrollveiw_->addSubview(assessText_);
}

// The scroll view keeps to the view's edges.
void AssessViewController::viewDidLayoutSubviews() {
    ui::ViewController::viewDidLayoutSubviews();
    scrollveiw_->setFrame(view()->bounds());
}

// The score and the reasons.

void AssessViewController::startClick1(ui::Button& star) {
    setScore(star.tag());
}

void AssessViewController::setScore(int score) {
    // Only 1 to 5 change anything; any other value leaves the score and the screen as they were.
    if (score < 1 || score > kStars) {
        return;
    }
    oScore_ = score;
    // Example: score 3 fills stars 1 to 3, empties 4 and 5, shows all eight reasons and moves the
    // field to 450.
    for (int index = 0; index < kStars; ++index) {
        stars_[static_cast<std::size_t>(index)]->setImage(
            ui::Image::named(index < score ? kFilledStar : kEmptyStar));
    }
    bool complaints = score < kStars;
    for (const auto& reason : reasons_) {
        reason->setHidden(!complaints);
        // Five stars hide the reasons and untick them, so that what is sent is what was seen.
        if (!complaints) {
            setReasonSelected(*reason, false);
        }
    }
    auto frame = assessText_->frame();
    // The field only ever takes one of these two tops, which is what remarkLowered compares
    // against.
    frame.origin.y = complaints ? kLoweredRemarkTop : kFirstRowTop;
    assessText_->setFrame(frame);
}

void AssessViewController::reasonClick1(ui::Button& button) {
    // The submit tag is tested first; because 20 lies outside 1 to 8 it never toggles a reason,
    // and any other tag is ignored.
    if (button.tag() == kSubmitTag) {
        submit();
    } else if (button.tag() >= 1 && button.tag() <= kReasons) {
        auto& reason = *reasons_[static_cast<std::size_t>(button.tag() - 1)];
        setReasonSelected(reason, !reason.isSelected());
    }
}

void AssessViewController::setReasonSelected(ui::Button& reason, bool selected) {
    // The selected flag is the state reasonList reads; the colours only mirror it.
    reason.setSelected(selected);
    if (selected) {
        reason.setBorderColor(common::Theme::green());
        reason.setTitleColor(common::Theme::green());
    } else {
        reason.setBackgroundColor(ui::Color::white());
        reason.setBorderColor(ui::Color::white());
        reason.setTitleColor(ui::Color::black());
    }
}

std::string AssessViewController::reasonList() const {
    std::string list;
    for (int index = 0; index < kReasons; ++index) {
        if (reasons_[static_cast<std::size_t>(index)]->isSelected()) {
            // Example: reasons 2 and 5 ticked give "2|5"; with none ticked the empty string is
            // still sent as oItem.
            list += (list.empty() ? "" : "|") + std::to_string(index + 1);
        }
    }
    return list;
}

// The remark, lifted clear of the keyboard while it sits below the reasons.

bool AssessViewController::remarkLowered() const {
    // The exact comparison holds because setScore only ever assigns kFirstRowTop or
    // kLoweredRemarkTop.
    return assessText_->frame().origin.y != kFirstRowTop;
}

bool AssessViewController::textFieldShouldBeginEditing(ui::TextField&) {
    if (remarkLowered()) {
        auto screen = screenSize();
        // Moving the whole view 150 points up brings the field at 450 clear of the keyboard; a
        // field at the first row is left where it is.
        view()->setFrame({0, kEditingViewTop, screen.width, screen.height});
    }
    return true;
}

void AssessViewController::textFieldDidEndEditing(ui::TextField&) {
    if (remarkLowered()) {
        auto screen = screenSize();
        // The view is then put at a top of 60, not at the top it had before editing began.
        view()->setFrame({0, kAfterEditingViewTop, screen.width, screen.height});
    }
}

bool AssessViewController::textFieldShouldReturn(ui::TextField&) {
    ui::FirstResponder::endEditing(*view(), true);
    return true;
}

// Submitting.

void AssessViewController::submit() {
    net::Parameters parameters = net::Parameters::object();
    // The score travels as a number; oId is added only when set, and the keys go in this order
    // because Parameters keeps insertion order.
    parameters["oScore"] = oScore_;
    if (oId) {
        parameters["oId"] = *oId;
    }
    parameters["oItem"] = reasonList();
    parameters["oProposal"] = assessText_->text();
    // pushType picks the personal or the enterprise path; the answer comes back through
    // ratingAnswered.
    requests::ServiceCall::post(
        pushType ? "PersonalOrder/OrderEvaluation" : "Order/OrderEvaluation", std::move(parameters))
        .failureAlert("网络连接错误")
        .refuseWhileInFlight(ratings_)
        .send(*this, &AssessViewController::ratingAnswered);
}

void AssessViewController::ratingAnswered(const requests::ServiceCall::Answer& answer) {
    // On any code but 1 the screen stays as it was, with its ticked reasons and typed remark.
    if (net::Envelope::code(answer) != kAccepted) {
        // Both editions say why a rating was refused, so that it is never lost without a word.
        common::SmartUI::showMessage_View(net::Envelope::messageOr(answer), *view());
        return;
    }
    // Without a navigation controller an accepted rating leaves the screen in place.
    if (auto navigation = navigationController()) {
        navigation->pop(true);
    }
}

}  // namespace orders
