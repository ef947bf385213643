#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "foundation/Calendar.h"
#include "foundation/Date.h"
#include "foundation/TimeZones.h"
#include "support/GoldenText.h"
#include "support/ServiceRequestLog.h"

namespace booking_test {

// An order form's fixture whose bookings are recorded as they reach the service and compared
// with the record kept in `order_requests/`: every request's path, keys, their order, the kinds
// the form built and the values sent. The clock stands at 2026-06-03 09:05 in Shanghai, so the
// booked times a form presets and sends are the same on every run and every machine.
template <class Fixture>
class RecordedRequests : public Fixture {
  protected:
    RecordedRequests() { foundation::TimeZones::setDefaultForTesting("Asia/Shanghai"); }
    ~RecordedRequests() override { foundation::TimeZones::setDefaultForTesting(""); }

    void SetUp() override {
        Fixture::SetUp();
        foundation::Date::setNowForTesting(*foundation::Calendar().date({2026, 6, 3, 9, 5, 0, 0}));
    }

    // The requests sent while `booking` runs.
    std::string record(const std::function<void()>& booking) {
        testsupport::ServiceRequestLog log(this->harness.transport());
        booking();
        return log.text();
    }

    // `requests` are those kept in `order_requests/<name>.txt`.
    static void expectAsKept(const std::string& name, const std::string& requests) {
        auto file = std::filesystem::path(ONDREL_ORDER_REQUESTS_DIR) / (name + ".txt");
        EXPECT_EQ(testsupport::GoldenText::expected(file, requests), requests)
            << "the requests differ from those kept in " << file.string();
    }

    // Both directions of a transfer form, each under its heading.
    static std::string directions(const std::string& first, const std::string& second) {
        return "# 接 (to the city)\n\n" + first + "\n# 送 (to the terminal)\n\n" + second;
    }
};

}  // namespace booking_test
