/*
 * Login journeys and a memory reading shared by the benchmarks: both customer logins run one
 * driver sequence that differs only in edition, credentials and the home title it waits for.
 */
#include "JourneySteps.h"

#include <sys/resource.h>

#include <string>

namespace bench {

namespace {

bool logIn(uitest::AppDriver& driver, const std::string& edition, const std::string& phone,
           const std::string& password, const std::string& homeTitle) {
    // The && chain stops at the first step the driver fails, so a missing field or button ends the
    // login with false.
    return driver.tapText(edition) && driver.tapText("手机号") && driver.typeText(phone) &&
           driver.tapText("密码") && driver.typeText(password) && driver.tapText("登录") &&
           driver.waitUntil([&] { return driver.isTextVisible(homeTitle); });
}

}  // namespace

bool logInAsEnterpriseCustomer(uitest::AppDriver& driver) {
    return logIn(driver, "企业用户登录", "13800000001", "123456", "Ondrel约车企业版");
}

bool logInAsPersonalCustomer(uitest::AppDriver& driver) {
    return logIn(driver, "个人用户登录", "13900000001", "123456", "Ondrel约车个人版");
}

double peakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

}  // namespace bench
