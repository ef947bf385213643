#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "foundation/Date.h"
#include "ui/Label.h"
#include "ui/View.h"

namespace ui {

class ScrollView;

// The pull-to-refresh header of a scroll view (a table). It sits above the content; pulling the
// content down past its height and letting go starts refreshing: the header stays in view, says
// so, and runs its handler. The screen ends refreshing when its data has come; the header then
// notes the time for its last-update line. Attach it with ScrollView::setRefreshHeader.
class RefreshHeader : public View {
  public:
    enum class State { Idle, Pulling, Refreshing };

    static constexpr double kHeight = 54;

    static std::shared_ptr<RefreshHeader> create(std::function<void()> handler);

    State state() const { return state_; }
    bool isRefreshing() const { return state_ == State::Refreshing; }
    // Shows the header refreshing and runs the handler, as a pull does; does nothing while
    // already refreshing.
    void beginRefreshing();
    void endRefreshing();

    // Headers with the same key share their last-update time for the process's life.
    const std::string& lastUpdatedTimeKey() const { return lastUpdatedTimeKey_; }
    void setLastUpdatedTimeKey(std::string key);
    std::optional<foundation::Date> lastUpdatedTime() const;

    // The two lines it shows now ("下拉可以刷新", "最后更新：今天 09:05").
    std::string stateText() const { return stateLabel_->text(); }
    std::string lastUpdatedText() const { return timeLabel_->text(); }

    std::string className() const override { return "RefreshHeader"; }

    // Told by the scroll view while the person pulls: how far the content is pulled past its top
    // (0 when not at all).
    void pulled(double distance);
    // The person let go; starts refreshing when pulled far enough.
    void released();

  protected:
    explicit RefreshHeader(std::function<void()> handler);
    void layoutSubviews() override;

  private:
    void setState(State state);
    void refreshTexts();

    std::function<void()> handler_;
    State state_ = State::Idle;
    std::string lastUpdatedTimeKey_ = "RefreshHeader";
    std::shared_ptr<Label> stateLabel_;
    std::shared_ptr<Label> timeLabel_;
};

}  // namespace ui
