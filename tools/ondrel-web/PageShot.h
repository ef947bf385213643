#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace webtool {

// Loads a page into a web view of the phone's width (from a URL over HTTP, or from a file) and
// paints the whole page at scale 2 into a PNG file:
//   ondrel-web http://127.0.0.1:8093/RechargeAgreement.html agreement.png
//   ondrel-web page.html page.png --width 375
class PageShot {
  public:
    PageShot(std::ostream& out, std::ostream& err) : out_(out), err_(err) {}

    // Answers the process's exit status.
    int run(const std::vector<std::string>& arguments);

  private:
    bool load(const std::string& source, double width);
    int usage();

    std::ostream& out_;
    std::ostream& err_;
};

}  // namespace webtool
