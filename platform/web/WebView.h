#pragma once

#include <memory>
#include <string>
#include <vector>

#include "http/RequestHandle.h"
#include "http/Result.h"
#include "ui/ScrollView.h"
#include "web/DataDetectorTypes.h"
#include "web/PageTextRun.h"

namespace web {

class PageDocument;
class WebTextRunView;

// Shows a web page of the service inside a screen, as the phone's web view does: laid out at the
// view's width (Chinese text wraps, tables fit), scrolled by the person, links tappable.
//
//   auto webView = web::WebView::create(view()->bounds());
//   webView->setDataDetectorTypes(web::DataDetectorTypes::All);
//   view()->addSubview(webView);
//   webView->loadURL(net::ZOTAHttp::webBaseURL() + "RechargeAgreement.html");
//
// Loading:
//   - loadURL sends a GET (the platform's default timeout) and follows redirects; a new load
//     supersedes one in flight, whose answer is then dropped;
//   - an answer with a body is shown whatever its status (a 404 page shows its text);
//   - a transport failure (no connection, timeout) leaves the view blank and reports nothing;
//   - the body is read as UTF-8; a page is bounded first (PageSanitizer), so no page can crash
//     or stall the view.
// Taps: a link to an http(s) address loads it here; any other scheme ("tel:", "mailto:") goes to
// the application's URL opener (ui::Application::openURL). Telephone numbers and web addresses in
// the text become links as setDataDetectorTypes asks (street addresses and calendar events are
// not detected).
// Reading: each paragraph, heading, cell and link of the page is a WebTextRun subview at its place,
// so the test driver's and flows' assertVisible and tapOn find the page's text; pageText() gives
// it all at once.
// A change of the view's size lays the page out again; the content size is the page's, so it
// scrolls. Main thread only.
class WebView : public ui::ScrollView {
  public:
    // How many redirects a load follows before it shows the last answer as it is.
    static constexpr int kMaxRedirects = 5;

    static std::shared_ptr<WebView> create(const ui::Rect& frame = {});
    ~WebView() override;

    void loadURL(const std::string& url);
    // Shows `html` as the page at `url` (which resolves its links), without a request.
    void loadHTML(const std::string& html, const std::string& url);
    // Drops the load in flight, if any; the page shown stays.
    void stopLoading();

    bool isLoading() const { return loading_; }
    // The address of the page being loaded or shown; empty before any load.
    const std::string& currentURL() const { return url_; }
    // The shown page's <title>; empty while blank.
    std::string documentTitle() const;
    // The shown page's text runs, in document order.
    std::vector<PageTextRun> textRuns() const;
    // The shown page's text, a run a line.
    std::string pageText() const;

    DataDetectorTypes dataDetectorTypes() const { return detectors_; }
    // Takes effect with the next page shown.
    void setDataDetectorTypes(DataDetectorTypes types) { detectors_ = types; }

    std::string className() const override { return "UIWebView"; }
    void draw(ui::Canvas& canvas) override;

  protected:
    explicit WebView(const ui::Rect& frame);

    void layoutSubviews() override;
    void tapped(const ui::Touch& down, const ui::Touch& up) override;

  private:
    void send(const std::string& url, int redirectsLeft);
    void receive(const std::string& url, const http::Result& result, int redirectsLeft);
    void show(std::unique_ptr<PageDocument> page);
    void layoutPage();
    void follow(const std::string& link);

    std::unique_ptr<PageDocument> page_;
    std::vector<std::shared_ptr<WebTextRunView>> runViews_;
    ui::Size laidOutSize_;
    std::string url_;
    bool loading_ = false;
    // Tells the answers of superseded loads from the current one's.
    unsigned loadGeneration_ = 0;
    http::RequestHandle request_;
    DataDetectorTypes detectors_ = DataDetectorTypes::PhoneNumber;
};

}  // namespace web
