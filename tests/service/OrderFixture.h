#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "ServiceFixture.h"

namespace servicetest {

// The service with its demo orders, and the order requests as the app sends them. Editions are
// named as the test hooks name them: "enterprise" and "personal".
class OrderFixture : public ServiceFixture {
  protected:
    // Demo orders (see service/README.md).
    static constexpr long long kEnterpriseDeparted = 1017;  // 预约用车, booked in 30 minutes
    static constexpr long long kEnterpriseAccepted = 1016;  // 待出行, booked in 3 hours
    static constexpr long long kEnterpriseArrived = 1015;   // 1小时30公里, booked in 40 minutes
    static constexpr long long kEnterpriseInService = 1014;
    static constexpr long long kEnterpriseFinished = 1012;  // 128.50, not rated
    static constexpr long long kEnterpriseCancelled = 1011;
    static constexpr long long kEnterpriseNewOrder = 1018;  // 王芳's, no driver yet
    static constexpr long long kPersonalNewOrder = 5017;    // 周杰's
    static constexpr long long kPersonalAccepted = 5016;    // 随叫随到, booked in 30 minutes
    static constexpr long long kPersonalInService = 5013;
    static constexpr long long kPersonalUnsettled = 5011;  // finished, 86.00, coupons allowed
    static constexpr long long kPersonalSettled = 5010;
    static constexpr long long kPersonalWithCoupon = 5004;

    static const char* pathsOf(const std::string& edition);
    static const char* orderKeyOf(const std::string& edition);

    nlohmann::json detail(const std::string& edition, long long id);
    nlohmann::json cancel(const std::string& edition, long long id, const std::string& reason = "",
                          const std::string& remark = "");
    nlohmann::json wait(const std::string& edition, long long id);
    nlohmann::json rate(const std::string& edition, long long id, int score,
                        const std::string& reasons = "", const std::string& proposal = "");
    // Brings the order to `state` through the test hook; answers the hook's answer.
    nlohmann::json moveOrder(const std::string& edition, long long id, const std::string& state);
    // A page of a list path for customer `customerKey`=`customer`.
    nlohmann::json listPage(const std::string& path, const std::string& customerKey,
                            long long customer, int start, int length);
};

}  // namespace servicetest
