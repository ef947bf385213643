// A path named with --refuse is refused the given number of times, as a service that is briefly
// away, then answered as usual; the other paths never notice.

#include <string>

#include <gtest/gtest.h>

#include "ServiceFixture.h"

namespace servicetest {
namespace {

constexpr int kUnavailable = 503;

class RefusedPathTest : public ServiceFixture {
  protected:
    void SetUp() override {
        service::CarService::Config config;
        // Written as a person might: another case, and a leading "/".
        config.refusedPaths = {{"personalorder/getvehclevellist", 2}, {"/Customer/WhetherQuit", 1}};
        startService(config);
    }

    Answer levels() {
        return get("PersonalOrder/GetVehcLevelList", {{"name", "上海市"}, {"servicetype", "4"}});
    }
};

TEST_F(RefusedPathTest, ThePathIsRefusedItsCountOfTimesInItsOwnFormThenAnswered) {
    for (int refusal = 0; refusal < 2; ++refusal) {
        SCOPED_TRACE(refusal);
        Answer refused = levels();
        EXPECT_EQ(refused.status, kUnavailable);
        EXPECT_EQ(refused.contentType, "application/json");
        EXPECT_EQ(refused.json, (nlohmann::json{{"Code", 0}, {"Message", "服务暂不可用"}}));
    }
    Answer answered = levels();
    EXPECT_EQ(answered.status, 200);
    ASSERT_TRUE(answered.json.is_array());
    EXPECT_EQ(answered.json.size(), 4u);

    Answer session = get("Customer/WhetherQuit", {{"lrid", "1"}});
    EXPECT_EQ(session.status, kUnavailable);
    EXPECT_EQ(session.json["operateResult"]["Code"], 0);
    EXPECT_EQ(get("Customer/WhetherQuit", {{"lrid", "1"}}).status, 200);
}

TEST_F(RefusedPathTest, OtherPathsAreAnsweredAndTheRefusedRequestsAreLogged) {
    EXPECT_EQ(get("Order/GetIdByCityName", {{"name", "上海市"}}).json["CityId"], 1);
    EXPECT_EQ(levels().status, kUnavailable);
    nlohmann::json log = service_->requestLog().entries();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[1]["path"], "PersonalOrder/GetVehcLevelList");
}

}  // namespace
}  // namespace servicetest
