#pragma once

#include <string>

namespace shell {

// A message for the person at the desktop in a small window of its own, for when the
// application's window cannot or must not open. It waits until the person closes it.
class MessageBox {
  public:
    MessageBox() = delete;

    // Shows an error; answers false, having shown nothing, when no display can show it (no
    // display at all, or SDL's headless drivers, where nobody could close it).
    static bool showError(const std::string& title, const std::string& message);
};

}  // namespace shell
