#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "web/DataDetectorTypes.h"

namespace web {

// Rewrites a page before the layout engine reads it, so that no page can crash it or keep it busy
// for long: the layout engine's cost grows steeply with nesting (and exponentially with nested
// tables), and with the page's size. So the sanitized page
//   - nests at most kMaxDepth elements (deeper tags are dropped, their text kept);
//   - nests at most kMaxTableDepth tables (deeper tables become lines of text);
//   - makes tables only from table tags (a style's "display: table..." becomes a block);
//   - holds no scripts, comments, <meta> or <link> (the view fetches no style sheets);
//   - stops after about kMaxBytes (a page of the service is a few kilobytes).
// Telephone numbers and web addresses in the text (outside links, styles and titles) become
// links, as the detector types ask.
class PageSanitizer {
  public:
    static constexpr std::size_t kMaxDepth = 100;
    static constexpr std::size_t kMaxTableDepth = 2;
    static constexpr std::size_t kMaxBytes = 128 * 1024;

    PageSanitizer() = delete;

    static std::string sanitize(std::string_view html, DataDetectorTypes detectors);
};

}  // namespace web
