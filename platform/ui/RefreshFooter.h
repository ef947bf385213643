#pragma once

#include <functional>
#include <memory>
#include <string>

#include "ui/Label.h"
#include "ui/View.h"

namespace ui {

class TapGestureRecognizer;

// The load-more footer of a scroll view (a table), just below the content. When the person
// scrolls to the end so that the footer shows whole, or taps it, it starts loading and runs its
// handler, but only while idle. The screen ends loading when the page has come, or says that
// there is no more data, after which neither the end nor a tap loads until it is reset. Attach it
// with ScrollView::setRefreshFooter.
class RefreshFooter : public View {
  public:
    enum class State { Idle, Refreshing, NoMoreData };

    static constexpr double kHeight = 44;

    static std::shared_ptr<RefreshFooter> create(std::function<void()> handler);

    State state() const { return state_; }
    bool isRefreshing() const { return state_ == State::Refreshing; }
    // Starts loading and runs the handler, from any state but loading itself.
    void beginRefreshing();
    // Back to idle once a page has come.
    void endRefreshing();
    // No further page: the footer says so and stays quiet until reset.
    void endRefreshingWithNoMoreData();
    void resetNoMoreData();

    // The line it shows now ("点击加载更多").
    std::string stateText() const { return label_->text(); }

    std::string className() const override { return "RefreshFooter"; }

    // Told by the scroll view when the person has scrolled so that the whole footer shows.
    void reachedByPerson();

  protected:
    explicit RefreshFooter(std::function<void()> handler);
    void layoutSubviews() override;

  private:
    void setState(State state);

    std::function<void()> handler_;
    State state_ = State::Idle;
    std::shared_ptr<Label> label_;
    std::shared_ptr<TapGestureRecognizer> tap_;
};

}  // namespace ui
