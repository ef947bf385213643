/*
 * A fixed-height footer with one centred label that names its state: idle, loading, or no more
 * data. A tap or the scroll view's reachedByPerson starts loading only from idle. A direct
 * beginRefreshing also starts it from no-more-data. The tap callback holds the footer weakly, so
 * the recognizer does not keep the footer alive.
 */
#include "ui/RefreshFooter.h"

#include "ui/TapGestureRecognizer.h"

namespace ui {

namespace {

const Color kTextColor = Color::gray(0.35);

std::string textFor(RefreshFooter::State state) {
    switch (state) {
        case RefreshFooter::State::Idle:
            return "点击加载更多";
        case RefreshFooter::State::Refreshing:
            return "正在加载更多的数据...";
        case RefreshFooter::State::NoMoreData:
            return "已经全部加载完毕";
    }
    // Reached only for a value outside the three states, which gets an empty line.
    return {};
}

}  // namespace

std::shared_ptr<RefreshFooter> RefreshFooter::create(std::function<void()> handler) {
    // Uses new because the constructor is protected. The label and the recognizer are attached
    // here, once a shared_ptr owns the footer, because the weak capture needs one.
    std::shared_ptr<RefreshFooter> footer(new RefreshFooter(std::move(handler)));
    footer->addSubview(footer->label_);
    std::weak_ptr<RefreshFooter> weakFooter = footer;
    footer->tap_ = TapGestureRecognizer::create([weakFooter](TapGestureRecognizer&) {
        if (auto self = weakFooter.lock(); self && self->state_ == State::Idle) {
            self->beginRefreshing();
        }
    });
    footer->addGestureRecognizer(footer->tap_);
    return footer;
}

RefreshFooter::RefreshFooter(std::function<void()> handler)
    : View({0, 0, 0, kHeight}), handler_(std::move(handler)), label_(Label::create()) {
    label_->setTextAlignment(TextAlignment::Center);
    label_->setTextColor(kTextColor);
    label_->setFont(Font::boldSystem(14));
    label_->setText(textFor(state_));
}

void RefreshFooter::layoutSubviews() {
    label_->setFrame(bounds());
}

void RefreshFooter::setState(State state) {
    if (state == state_) {
        return;
    }
    state_ = state;
    label_->setText(textFor(state));
}

void RefreshFooter::beginRefreshing() {
    if (state_ == State::Refreshing) {
        return;
    }
    // The strong reference and the copy of the handler keep the footer and its callable alive
    // while the handler runs, even if the handler drops the last outside reference to the footer.
    auto keepAlive = weak_from_this().lock();
    setState(State::Refreshing);
    if (handler_) {
        auto handler = handler_;
        handler();
    }
}

void RefreshFooter::endRefreshing() {
    setState(State::Idle);
}

void RefreshFooter::endRefreshingWithNoMoreData() {
    setState(State::NoMoreData);
}

void RefreshFooter::resetNoMoreData() {
    // Only a no-more-data footer goes back to idle; a loading footer is left loading.
    if (state_ == State::NoMoreData) {
        setState(State::Idle);
    }
}

void RefreshFooter::reachedByPerson() {
    if (state_ == State::Idle) {
        beginRefreshing();
    }
}

}  // namespace ui
