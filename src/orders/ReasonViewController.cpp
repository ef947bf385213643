/*
 * Shows the prompt, four reason tiles and a text view for a reason of the customer's own. A tile
 * choice stores its number in reMarktext_ and resets the text view, while editing the text view
 * clears the tiles and reMarktext_ and enlarges the view above the keyboard. On submit,
 * LateCancelWarning decides whether the order carries a late-cancellation fee. If it does, an
 * alert asks for confirmation before cancellation_ sends both reason strings; otherwise they are
 * sent at once.
 */
#include "orders/ReasonViewController.h"

#include <utility>
#include <vector>

#include "common/ReasonTiles.h"
#include "common/ScreenChrome.h"
#include "common/Theme.h"
#include "foundation/Log.h"
#include "orders/LateCancelWarning.h"
#include "ui/AlertView.h"
#include "ui/Application.h"
#include "ui/FirstResponder.h"
#include "ui/TapGestureRecognizer.h"

namespace orders {

namespace {

const std::vector<std::string>& fixedReasons() {
    static const std::vector<std::string> reasons = {
        "我们的行程改变了，暂时不需要用车", "我需要等待的时间太长了", "我选择了别的出行方式",
        "Velqor原因无法提供用车"};
    return reasons;
}

// The reason whose cancellation the service may waive the fee for.
constexpr const char* kServiceAtFault = "4";

constexpr double kPromptTop = 10;
constexpr double kRowHeight = 40;
constexpr double kGap = 10;
constexpr double kTextViewHeight = 80;

ui::Size screenSize() {
    return ui::Application::shared().mainScreenBounds().size;
}

}  // namespace

std::shared_ptr<ReasonViewController> ReasonViewController::create() {
    return make<ReasonViewController>();
}

ReasonViewController::ReasonViewController() = default;
ReasonViewController::~ReasonViewController() = default;

void ReasonViewController::viewDidLoad() {
    ui::ViewController::viewDidLoad();
    // Both reasons start empty whenever the view loads.
    reMarktext_.clear();
    cancelremark_.clear();
    common::ScreenChrome::styleGreenBar(*this);
    setTitle("取消原因");
    common::ScreenChrome::installPopBackButton(*this);
    common::ScreenChrome::installRightTextButton(*this, "提交",
                                                 whileAlive([this] { postClick(); }));
    view()->setBackgroundColor(common::Theme::screenBackground());
    view()->addGestureRecognizer(ui::TapGestureRecognizer::create(
        whileAlive([this] { ui::FirstResponder::endEditing(*view(), true); })));
    double width = screenSize().width - 20;
    addPrompt(width);
    // The tiles start below the prompt, at 10 + 40 + 10 = 60.
    labels_ = std::make_unique<common::ReasonTiles>(
        *view(), fixedReasons(), width,
        common::ReasonTiles::Look{kPromptTop + kRowHeight + kGap, 4, 4},
        whileAlive([this](std::size_t index) { reasonChosen(index); }));
    addTextView(width);
}

void ReasonViewController::addPrompt(double width) {
    auto prompt = ui::Label::create("请告诉我们您取消的原因，我们会不断改进。",
                                    {10, kPromptTop, width, kRowHeight});
    prompt->setFont(ui::Font::system(15));
    view()->addSubview(prompt);
}

void ReasonViewController::addTextView(double width) {
    otherResonText_ = ui::TextView::create({10, labels_->bottom() + kGap, width, kTextViewHeight});
    // The prompt is real light-grey text in the view, not a placeholder; textViewDidBeginEditing
    // replaces it with what was written before.
    otherResonText_->setText(kOtherReasonPrompt);
    otherResonText_->setTextColor(ui::Color::lightGray());
    otherResonText_->setCornerRadius(4);
    otherResonText_->setBorderWidth(1);
    otherResonText_->setBorderColor(ui::Color::white());
    otherResonText_->setDelegate(sharedAs<ReasonViewController>());
    view()->addSubview(otherResonText_);
}

app::Edition ReasonViewController::edition() const {
    // The edition sent with the cancellation follows isMarksType alone.
    return isMarksType ? app::Edition::Personal : app::Edition::Enterprise;
}

// Choosing a reason. A fixed reason and an own reason exclude each other.

void ReasonViewController::chooseReason(int number) {
    // Numbers outside the tiles are ignored; with four tiles, 0 or 5 selects nothing.
    if (labels_ && number >= 1 && number <= static_cast<int>(labels_->tiles().size())) {
        labels_->select(static_cast<std::size_t>(number - 1));
    }
}

void ReasonViewController::reasonChosen(std::size_t index) {
    otherResonText_->setBorderColor(ui::Color::white());
    otherResonText_->setText(kOtherReasonPrompt);
    cancelremark_.clear();
    // For example, the third tile (index 2) stores "3".
    reMarktext_ = std::to_string(index + 1);
}

void ReasonViewController::textViewDidBeginEditing(ui::TextView& textView) {
    textView.setBorderColor(common::Theme::green());
    // Beginning to write drops the tile choice, so only one kind of reason goes with the request.
    labels_->clear();
    auto screen = screenSize();
    // While written, the reason takes the place of the fixed ones, clear of the keyboard.
    textView.setFrame({10, kPromptTop, screen.width - 20, screen.height - 320});
    // The first time, this is empty, which clears the prompt text.
    textView.setText(cancelremark_);
    reMarktext_.clear();
}

bool ReasonViewController::shouldChangeTextInRange(ui::TextView& /*textView*/,
                                                   foundation::TextRange,
                                                   const std::string& replacement) {
    // The return key closes the keyboard; its line break still goes into the reason.
    if (replacement == "\n") {
        ui::FirstResponder::endEditing(*view(), true);
    }
    return true;
}

void ReasonViewController::textViewDidChange(ui::TextView& textView) {
    cancelremark_ = textView.text();
    // What the person types reads as text from its first character, not in the prompt's grey.
    if (!cancelremark_.empty()) {
        textView.setTextColor(ui::Color::black());
    }
}

void ReasonViewController::textViewDidEndEditing(ui::TextView& textView) {
    // Back under the tiles at its resting height; the text turns grey again only when nothing was
    // written.
    textView.setFrame({10, labels_->bottom() + kGap, screenSize().width - 20, kTextViewHeight});
    cancelremark_ = textView.text();
    textView.setTextColor(cancelremark_.empty() ? ui::Color::lightGray() : ui::Color::black());
    reMarktext_.clear();
}

// Submitting.

void ReasonViewController::postClick() {
    // A tap while a cancellation is in flight does nothing.
    if (cancellation_.inFlight()) {
        return;
    }
    auto now = foundation::Date::now();
    foundation::Log::write("######   " +
                           std::to_string(LateCancelWarning::minutesAhead(O_BOOKEDTIME, now)) +
                           " ＊＊＊＊ " + O_SERVICETYPE);
    // The fault flag is true only while the fourth fixed reason is chosen; a written reason makes
    // it false. An empty result means no warning.
    auto warning = LateCancelWarning::message(O_SERVICETYPE, O_ORDERSTATUS, O_BOOKEDTIME,
                                              reMarktext_ == kServiceAtFault, now);
    if (warning) {
        showLateWarning(*warning);
    } else {
        cancelOrderLoad();
    }
}

void ReasonViewController::showLateWarning(const std::string& message) {
    // The alert holds this screen only weakly, so the alert alone does not keep a closed screen
    // alive.
    ui::AlertView::create("提示", message,
                          std::weak_ptr<ui::AlertViewDelegate>(sharedAs<ReasonViewController>()),
                          "确定", {"取消"})
        ->show();
}

void ReasonViewController::alertViewClickedButton(ui::AlertView&, int buttonIndex) {
    if (buttonIndex == 0) {
        cancelOrderLoad();
    }
}

void ReasonViewController::cancelOrderLoad() {
    // Both strings go as they stand, and both may be empty when nothing was chosen or written.
    cancellation_.send(*this, edition(), oId,
                       OrderCancellation::Reason{reMarktext_, cancelremark_});
}

}  // namespace orders
