#pragma once

#include <memory>
#include <string>

#include "ui/View.h"
#include "web/PageTextRun.h"

namespace web {

// A run of a web page's text as a view over the place where the page paints it. It paints nothing
// and takes no touches (they reach the web view, which hands them to the page); it is there so
// that the test driver and flows find the page's text as they find any other text on the screen.
class WebTextRunView : public ui::View {
  public:
    static std::shared_ptr<WebTextRunView> create(const PageTextRun& run);

    const PageTextRun& run() const { return run_; }

    std::string className() const override { return "WebTextRun"; }
    std::string visibleText() const override { return run_.text; }

  protected:
    explicit WebTextRunView(const PageTextRun& run);

  private:
    PageTextRun run_;
};

}  // namespace web
