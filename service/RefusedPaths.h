#pragma once

#include <map>
#include <mutex>
#include <string>

namespace service {

// API paths that the service refuses a given number of times before it answers them again, as a
// service that is briefly away does: for tests and demos of what the app does when a request
// fails (`--refuse PATH:COUNT`). Paths match without regard to case, as the routes do, with or
// without a leading "/". Thread-safe: the servers answer on many threads.
//
//   refused.refuse("PersonalOrder/GetVehcLevelList", 1);
//   refused.takeRefusal("personalorder/getvehclevellist");  // true, once
class RefusedPaths {
  public:
    // The next `times` requests of `path` are refused; 0 answers them all again.
    void refuse(const std::string& path, int times);
    // Whether this request of `path` is refused; each refusal taken counts one down.
    bool takeRefusal(const std::string& path);

  private:
    static std::string keyOf(const std::string& path);

    std::mutex mutex_;
    std::map<std::string, int> remaining_;
};

}  // namespace service
