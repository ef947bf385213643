/*
 * A pull-to-refresh header placed one header height above the content's top, with a state line and
 * a last-update line. The scroll view reports the pull distance and the release. Pulling 54 points
 * or more switches to Pulling, and letting go there begins refreshing. Refreshing tells the scroll
 * view, scrolls it to its minimum offset and then runs the handler. Ending a real refresh stores
 * the current time under the header's key in a process-wide map that every header with that key
 * reads.
 */
#include "ui/RefreshHeader.h"

#include <map>

#include "foundation/DateFormatter.h"
#include "ui/ScrollView.h"

namespace ui {

namespace {

using foundation::Date;

const Color kTextColor = Color::gray(0.35);

// The last-update times of the process, by key.
std::map<std::string, Date>& lastUpdates() {
    // Built on first use and shared by all headers; no entry is removed here.
    static std::map<std::string, Date> times;
    return times;
}

std::string lastUpdateLine(std::optional<Date> time) {
    if (!time) {
        return "最后更新：无记录";
    }
    foundation::DateFormatter day("yyyy-MM-dd");
    // Decides "today" by comparing the two dates' yyyy-MM-dd text, so only the calendar day
    // counts, not the last 24 hours.
    bool today = day.format(*time) == day.format(Date::now());
    foundation::DateFormatter shown(today ? "今天 HH:mm" : "MM-dd HH:mm");
    return "最后更新：" + shown.format(*time);
}

}  // namespace

std::shared_ptr<RefreshHeader> RefreshHeader::create(std::function<void()> handler) {
    std::shared_ptr<RefreshHeader> header(new RefreshHeader(std::move(handler)));
    header->addSubview(header->stateLabel_);
    header->addSubview(header->timeLabel_);
    // Fills both lines before first display, because the constructor leaves the labels without
    // text.
    header->refreshTexts();
    return header;
}

RefreshHeader::RefreshHeader(std::function<void()> handler)
    : View({0, -kHeight, 0, kHeight}),
      handler_(std::move(handler)),
      stateLabel_(Label::create()),
      timeLabel_(Label::create()) {
    for (const auto& label : {stateLabel_, timeLabel_}) {
        label->setTextAlignment(TextAlignment::Center);
        label->setTextColor(kTextColor);
    }
    stateLabel_->setFont(Font::boldSystem(14));
    timeLabel_->setFont(Font::boldSystem(14));
}

void RefreshHeader::layoutSubviews() {
    double half = bounds().height() / 2;
    // With the 54-point height, half is 27: the state line is at y 4 and 23 high, and the time
    // line is at y 27 and 23 high.
    stateLabel_->setFrame({0, 4, bounds().width(), half - 4});
    timeLabel_->setFrame({0, half, bounds().width(), half - 4});
}

void RefreshHeader::setLastUpdatedTimeKey(std::string key) {
    lastUpdatedTimeKey_ = std::move(key);
    // Rewrites the time line at once, since the new key may have a different recorded time or
    // none.
    refreshTexts();
}

std::optional<Date> RefreshHeader::lastUpdatedTime() const {
    auto& times = lastUpdates();
    auto it = times.find(lastUpdatedTimeKey_);
    return it == times.end() ? std::nullopt : std::optional<Date>(it->second);
}

void RefreshHeader::setState(State state) {
    if (state == state_) {
        return;
    }
    state_ = state;
    refreshTexts();
}

void RefreshHeader::refreshTexts() {
    switch (state_) {
        case State::Idle:
            stateLabel_->setText("下拉可以刷新");
            break;
        case State::Pulling:
            stateLabel_->setText("松开立即刷新");
            break;
        case State::Refreshing:
            stateLabel_->setText("正在刷新数据中...");
            break;
    }
    timeLabel_->setText(lastUpdateLine(lastUpdatedTime()));
}

void RefreshHeader::pulled(double distance) {
    if (state_ != State::Refreshing) {
        // Unless refreshing, every report sets the state from the distance: 54 or more gives
        // Pulling and less gives Idle, so pulling back before letting go cancels.
        setState(distance >= kHeight ? State::Pulling : State::Idle);
    }
}

void RefreshHeader::released() {
    if (state_ == State::Pulling) {
        beginRefreshing();
    }
}

void RefreshHeader::beginRefreshing() {
    if (state_ == State::Refreshing) {
        return;
    }
    // The strong reference and the handler copy keep the header and its callable alive through the
    // scroll view calls and the handler, even if one of them drops the last outside reference.
    auto keepAlive = weak_from_this().lock();
    setState(State::Refreshing);
    if (auto scroller = std::dynamic_pointer_cast<ScrollView>(superview())) {
        scroller->refreshViewsChanged();
        // Bring the header into view, as the pull that starts it leaves it.
        scroller->setContentOffset(scroller->minContentOffset());
    }
    if (handler_) {
        auto handler = handler_;
        handler();
    }
}

void RefreshHeader::endRefreshing() {
    // When not refreshing, the header only goes back to Idle: no time is recorded and the scroll
    // view is not told.
    if (state_ != State::Refreshing) {
        setState(State::Idle);
        return;
    }
    // The time is stored before the state changes so that refreshTexts, run inside setState,
    // already shows the new time.
    lastUpdates()[lastUpdatedTimeKey_] = Date::now();
    setState(State::Idle);
    if (auto scroller = std::dynamic_pointer_cast<ScrollView>(superview())) {
        scroller->refreshViewsChanged();
    }
}

}  // namespace ui
