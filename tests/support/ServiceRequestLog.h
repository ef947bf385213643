#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "http/ScriptedTransport.h"
#include "net/ZOTAHttp.h"

namespace testsupport {

// The requests that reach the service from the moment the log is made, written out as text a
// person reads and a test compares: each request's method and path, then its parameters in the
// order they went, one a line, each with its kind as the application built it (text, integer,
// float, boolean, null) and its value as it went on the wire, a text quoted:
//
//   GET Order/GetVehcLevelList
//       cId: integer 900
//       bId: text "1"
//
// The wire shows every value as text; the kind is learnt from the service client as it sends.
// One log at a time.
class ServiceRequestLog {
  public:
    explicit ServiceRequestLog(const http::ScriptedTransport& transport);
    ~ServiceRequestLog();
    ServiceRequestLog(const ServiceRequestLog&) = delete;
    ServiceRequestLog& operator=(const ServiceRequestLog&) = delete;

    // Every request sent since the log was made, a blank line between two.
    std::string text() const;

  private:
    struct Built {
        std::string path;
        net::Parameters parameters;
    };

    const http::ScriptedTransport& transport_;
    std::size_t firstRequest_;
    std::vector<Built> built_;
};

}  // namespace testsupport
