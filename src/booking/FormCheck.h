#pragma once

#include <functional>
#include <string>
#include <vector>

namespace booking {

// One check an order form makes before it goes on: what fails it, and what the person is told
// then, as a toast or as an alert ("提示", the message, "知道了"). A form lists its checks in the
// order it makes them; the first that fails is told and stops the form.
//
//   std::vector<FormCheck> checks{
//       {[this] { return mdLat.empty(); }, "请选择目的地"},
//       {[this] { return !estimate()->isPresent(); }, "计费规则为空", FormCheck::Notice::Toast},
//   };
//   if (const FormCheck* failed = FormCheck::firstFailing(checks)) { /* tell failed->message */ }
struct FormCheck {
    enum class Notice { Alert, Toast };

    std::function<bool()> fails;
    std::string message;
    Notice notice = Notice::Alert;
    // What the form does besides telling, as asking again for what was missing; may be empty.
    std::function<void()> then{};

    // The first check that fails, in order, or none when all pass.
    static const FormCheck* firstFailing(const std::vector<FormCheck>& checks);
};

}  // namespace booking
