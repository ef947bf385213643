#pragma once

#include <functional>
#include <memory>

#include "http/Error.h"
#include "ui/RefreshFooter.h"
#include "ui/RefreshHeader.h"
#include "ui/ScrollView.h"

namespace requests {

// The pull-down header and the load-more footer of a table that shows one of a screen's paged
// lists, kept in step with the page requests of the list shown. The footer's loading is what
// asks for a page; the header's pull starts the list afresh; an answer or a failure of the list
// shown brings both back to rest, so that a failed page never leaves the footer stuck loading.
// A page of a list that is no longer shown leaves them alone: the list shown has its own request
// on the way, and that one ends them.
//
// Usage, in a list screen holding `requests::PageRefresh refresh_;`:
//
//     refresh_.attach(*table_, whileAlive([this] { loadNewData(); }),
//                     whileAlive([this] { loadMoreData(); }));
//     refresh_.startLoading();                      // the first page, on appearance
//     ...
//     void pageAnswered(...) { ...; refresh_.pageArrived(page_.hasMore()); }
//     void pageFailed(const http::Error& error) { refresh_.endLoading(); PageRefresh::tell(error);
//     }
class PageRefresh {
  public:
    // Gives `table` a new header and footer: a pull-down runs `pulled`, the footer's loading runs
    // `more`. Neither should keep the screen alive.
    void attach(ui::ScrollView& table, std::function<void()> pulled, std::function<void()> more);

    // Loads the next page of the list shown through the footer's loading state, whatever state
    // the footer was in: a footer still waiting for another list's page asks at once.
    void startLoading();
    // Before a pull-down's first page: a footer that said there is no more data may load again.
    void restart();
    // The list shown has its page: both rest, the footer saying so when the list holds all.
    void pageArrived(bool hasMore);
    // A page of the list shown failed: both rest, the list unchanged, so the person can retry.
    void endLoading();
    // The alert that tells a person why a page did not come: "系统错误" with the error's
    // description.
    static void tell(const http::Error& error);

    const std::shared_ptr<ui::RefreshHeader>& header() const { return header_; }
    const std::shared_ptr<ui::RefreshFooter>& footer() const { return footer_; }

  private:
    std::shared_ptr<ui::RefreshHeader> header_;
    std::shared_ptr<ui::RefreshFooter> footer_;
    std::function<void()> more_;
};

}  // namespace requests
