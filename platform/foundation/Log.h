#pragma once

#include <string>
#include <string_view>

namespace foundation {

class LogCapture;

// The debug log: one line per call on stderr, for the developer only; nothing is kept in a file.
// Tests read the lines through a LogCapture. Safe to call from any thread.
class Log {
  public:
    Log() = delete;

    static void write(std::string_view line);

  private:
    friend class LogCapture;
    static void attach(LogCapture& capture);
    static void detach(LogCapture& capture);
};

}  // namespace foundation
