#include "JourneySteps.h"

namespace bench {

bool logInAsEnterpriseCustomer(uitest::AppDriver& driver) {
    return driver.tapText("企业用户登录") && driver.tapText("手机号") &&
           driver.typeText("13800000001") && driver.tapText("密码") && driver.typeText("123456") &&
           driver.tapText("登录") &&
           driver.waitUntil([&] { return driver.isTextVisible("Ondrel约车企业版"); });
}

}  // namespace bench
