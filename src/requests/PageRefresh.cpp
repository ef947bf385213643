/*
 * Wires a refresh header and footer into a table and moves them between loading and rest as pages
 * arrive or fail. Call attach first: until it has run, every other method except tell finds no
 * header or footer and does nothing.
 */
#include "requests/PageRefresh.h"

#include <optional>
#include <string>
#include <utility>

#include "requests/Alert.h"

namespace requests {

void PageRefresh::attach(ui::ScrollView& table, std::function<void()> pulled,
                         std::function<void()> more) {
    // A copy of more is kept so that startLoading can ask for a page itself when the footer is
    // already loading and will not start again.
    more_ = more;
    header_ = ui::RefreshHeader::create(std::move(pulled));
    footer_ = ui::RefreshFooter::create(std::move(more));
    table.setRefreshHeader(header_);
    table.setRefreshFooter(footer_);
}

void PageRefresh::startLoading() {
    if (!footer_) {
        return;
    }
    // The footer only starts from rest, and it may still be waiting for the page of a list that
    // was left.
    if (footer_->isRefreshing()) {
        if (more_) {
            more_();
        }
    } else {
        footer_->beginRefreshing();
    }
}

void PageRefresh::restart() {
    if (footer_) {
        // Clears the footer's no-more-data state, so the new list can load pages beyond its first.
        footer_->resetNoMoreData();
    }
}

void PageRefresh::pageArrived(bool hasMore) {
    if (header_) {
        header_->endRefreshing();
    }
    if (!footer_) {
        return;
    }
    if (hasMore) {
        footer_->endRefreshing();
    } else {
        // The footer then rests showing that there is no more data until restart clears it.
        footer_->endRefreshingWithNoMoreData();
    }
}

void PageRefresh::endLoading() {
    if (header_) {
        header_->endRefreshing();
    }
    // Only a loading footer is ended, so a footer that already says there is no more data keeps
    // saying so.
    if (footer_ && footer_->isRefreshing()) {
        footer_->endRefreshing();
    }
}

void PageRefresh::tell(const http::Error& error) {
    std::string description = error.description();
    // An empty description becomes no message, so the alert falls back to its default text.
    showAlert("系统错误", description.empty() ? std::nullopt : std::optional(description));
}

}  // namespace requests
