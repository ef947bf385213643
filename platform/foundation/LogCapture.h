#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace foundation {

// Collects every log line written while it lives, so that a test can check what was reported.
// The lines still reach stderr. Several captures may be alive at once; each sees every line.
class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> lines() const;
    // Whether some line contains `fragment`.
    bool contains(std::string_view fragment) const;
    void clear();

  private:
    friend class Log;
    void append(std::string_view line);

    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
};

}  // namespace foundation
