#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace foundation {

// The parts of an absolute URL such as "scheme://host:port/path?query": enough to route the URLs
// that other applications open this one with. Query values are percent-unescaped.
class Url {
  public:
    // None when the text has no "scheme:" part.
    static std::optional<Url> parse(std::string_view text);

    const std::string& text() const { return text_; }
    const std::string& scheme() const { return scheme_; }
    // Empty when the URL has no authority ("mailto:x") or an empty one ("app:///path").
    const std::string& host() const { return host_; }
    const std::string& path() const { return path_; }
    const std::vector<std::pair<std::string, std::string>>& queryItems() const { return query_; }
    std::optional<std::string> queryValue(std::string_view name) const;

  private:
    std::string text_;
    std::string scheme_;
    std::string host_;
    std::string path_;
    std::vector<std::pair<std::string, std::string>> query_;
};

}  // namespace foundation
