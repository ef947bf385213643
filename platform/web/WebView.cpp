/*
 * A scroll view that shows a page fetched by URL or given as HTML, as a PageDocument laid out at
 * the view's current size. loadURL and loadHTML both call stopLoading first, which bumps
 * loadGeneration_ so that the callback of any earlier send drops its answer. send and receive then
 * pass each redirect back into send until a final answer reaches show. show swaps page_ and calls
 * layoutPage, which rebuilds one WebTextRunView per text run; layoutSubviews repeats this whenever
 * the bounds size changes. A tap goes through linkAt to follow, which either loads the link here
 * or hands it to the application.
 */
#include "web/WebView.h"

#include "foundation/Log.h"
#include "http/HttpClient.h"
#include "ui/Application.h"
#include "web/LinkResolution.h"
#include "web/PageDocument.h"
#include "web/WebTextRunView.h"

namespace web {

std::shared_ptr<WebView> WebView::create(const ui::Rect& frame) {
    // The constructor is protected, so make_shared cannot reach it; the view must live in a
    // shared_ptr because send calls shared_from_this.
    return std::shared_ptr<WebView>(new WebView(frame));
}

WebView::WebView(const ui::Rect& frame) : ScrollView(frame) {
    setBackgroundColor(ui::Color::white());
}

WebView::~WebView() {
    request_.cancel();
}

void WebView::loadURL(const std::string& url) {
    // Stopping first makes an older answer that arrives later fail the generation check instead of
    // replacing this page.
    stopLoading();
    url_ = url;
    loading_ = true;
    send(url, kMaxRedirects);
}

void WebView::loadHTML(const std::string& html, const std::string& url) {
    stopLoading();
    url_ = url;
    // No request is made, so loading_ stays as stopLoading left it (false) and the page shows at
    // once.
    show(std::make_unique<PageDocument>(html, url, detectors_));
}

void WebView::stopLoading() {
    // The callback compares this number, so an answer of an earlier send is dropped whether or not
    // cancel stops it.
    ++loadGeneration_;
    request_.cancel();
    request_ = {};
    loading_ = false;
}

void WebView::send(const std::string& url, int redirectsLeft) {
    // The callback holds only a weak pointer, so a pending request does not keep the view alive;
    // once the view is gone, lock fails and the answer is ignored.
    std::weak_ptr<WebView> weak = std::static_pointer_cast<WebView>(shared_from_this());
    // Redirect hops call send again without bumping the generation, so they stay current.
    unsigned generation = loadGeneration_;
    request_ = http::HttpClient().send(http::Request::get(url, {}),
                                       [weak, generation, url, redirectsLeft](http::Result result) {
                                           auto self = weak.lock();
                                           if (self && self->loadGeneration_ == generation) {
                                               self->receive(url, result, redirectsLeft);
                                           }
                                       });
}

void WebView::receive(const std::string& url, const http::Result& result, int redirectsLeft) {
    const http::Response* response = result.response();
    if (!response) {
        // As the phone's web view without a delegate: nothing is said, the view stays blank.
        foundation::Log::write("WebView: " + url + " failed: " + result.error()->description());
        loading_ = false;
        show(nullptr);
        return;
    }
    auto location = response->headers.value("Location");
    // A 3xx answer counts as a redirect only with a Location header and hops left. loadURL starts
    // with 5, so after five redirects a sixth 3xx is shown as a page.
    if (response->status >= 300 && response->status <= 399 && location && redirectsLeft > 0) {
        // A relative Location resolves against the address that answered, not the first one.
        url_ = resolveLink(url, *location);
        send(url_, redirectsLeft - 1);
        return;
    }
    loading_ = false;
    url_ = url;
    show(std::make_unique<PageDocument>(response->body, url, detectors_));
}

void WebView::show(std::unique_ptr<PageDocument> page) {
    page_ = std::move(page);
    laidOutSize_ = {};
    // A new page starts scrolled to the top.
    setContentOffset({0, 0});
    layoutPage();
}

void WebView::layoutSubviews() {
    // A layout pass without a size change, such as one caused by scrolling, keeps the existing run
    // views.
    if (bounds().size != laidOutSize_) {
        layoutPage();
    }
    ScrollView::layoutSubviews();
}

void WebView::layoutPage() {
    // Old run views leave before new ones are added, so text from a previous page or width can no
    // longer be found.
    for (const auto& run : runViews_) {
        run->removeFromSuperview();
    }
    runViews_.clear();
    laidOutSize_ = bounds().size;
    if (!page_) {
        setContentSize({});
        setNeedsDisplay();
        return;
    }
    page_->layout(laidOutSize_);
    setContentSize(page_->contentSize());
    for (const auto& run : page_->textRuns()) {
        runViews_.push_back(WebTextRunView::create(run));
        addSubview(runViews_.back());
    }
    setNeedsDisplay();
}

void WebView::draw(ui::Canvas& canvas) {
    if (page_) {
        page_->draw(canvas, bounds());
    }
}

std::string WebView::documentTitle() const {
    return page_ ? page_->title() : std::string();
}

// Built from the run views, so it reflects the last layout and is empty while blank.
std::vector<PageTextRun> WebView::textRuns() const {
    std::vector<PageTextRun> runs;
    for (const auto& view : runViews_) {
        runs.push_back(view->run());
    }
    return runs;
}

std::string WebView::pageText() const {
    std::string text;
    for (const auto& view : runViews_) {
        // Link runs are skipped and the rest are joined by newlines with none leading: runs "A",
        // link "B" and "C" give "A\nC".
        if (view->run().link.empty()) {
            text += (text.empty() ? "" : "\n") + view->run().text;
        }
    }
    return text;
}

void WebView::tapped(const ui::Touch& down, const ui::Touch& up) {
    std::optional<std::string> link;
    if (page_) {
        // The touch is converted from window to view coordinates before the hit test; with no page
        // there is no link, and the scroll view gets the tap.
        link = page_->linkAt(convertFromWindow(up.windowLocation));
    }
    if (!link) {
        ScrollView::tapped(down, up);
        return;
    }
    follow(*link);
}

void WebView::follow(const std::string& link) {
    // A link within the page would scroll to its anchor, which the pages here do not use; scripts
    // do not run.
    std::string withoutFragment = link.substr(0, link.find('#'));
    // Both sides drop their fragment, so a link "x.html#b" on the page "x.html#a" compares as
    // "x.html" to "x.html" and does nothing.
    if (withoutFragment == url_.substr(0, url_.find('#')) || link.rfind("javascript:", 0) == 0) {
        return;
    }
    // isWebAddress decides; every other link goes to the application's opener.
    if (isWebAddress(link)) {
        loadURL(link);
    } else {
        ui::Application::shared().openURL(link);
    }
}

}  // namespace web
