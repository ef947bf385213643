/*
 * Builds the app's order requests for either edition. pathsOf and orderKeyOf choose the path
 * prefix and the name of the order id parameter. Each helper sends its request through
 * ServiceFixture's get or post and returns only the JSON body, without the status. Any edition
 * text other than "enterprise" selects the personal paths.
 */
#include "OrderFixture.h"

namespace servicetest {

const char* OrderFixture::pathsOf(const std::string& edition) {
    return edition == "enterprise" ? "Order/" : "PersonalOrder/";
}

const char* OrderFixture::orderKeyOf(const std::string& edition) {
    return edition == "enterprise" ? "oId" : "poid";
}

nlohmann::json OrderFixture::detail(const std::string& edition, long long id) {
    return get(std::string(pathsOf(edition)) + "GetByInfo",
               {{orderKeyOf(edition), std::to_string(id)}})
        .json;
}

nlohmann::json OrderFixture::cancel(const std::string& edition, long long id,
                                    const std::string& reason, const std::string& remark) {
    return get(std::string(pathsOf(edition)) + "OrderCancel",
               {{orderKeyOf(edition), std::to_string(id)},
                {"cancelItem", reason},
                {"cancelRemark", remark}})
        .json;
}

// The waiting request sends oId in both editions, unlike detail and cancel, which use the
// edition's own key.
nlohmann::json OrderFixture::wait(const std::string& edition, long long id) {
    return get(std::string(pathsOf(edition)) + "GetOrderWaiting", {{"oId", std::to_string(id)}})
        .json;
}

nlohmann::json OrderFixture::rate(const std::string& edition, long long id, int score,
                                  const std::string& reasons, const std::string& proposal) {
    // Rating also sends oId in both editions, and it is posted rather than sent as a GET.
    return post(std::string(pathsOf(edition)) + "OrderEvaluation",
                {{"oScore", std::to_string(score)},
                 {"oId", std::to_string(id)},
                 {"oItem", reasons},
                 {"oProposal", proposal}})
        .json;
}

nlohmann::json OrderFixture::moveOrder(const std::string& edition, long long id,
                                       const std::string& state) {
    // The edition goes to the hook as given, so callers must use the hook's names "enterprise" and
    // "personal".
    return post("_order/state",
                {{"edition", edition}, {"oId", std::to_string(id)}, {"state", state}})
        .json;
}

nlohmann::json OrderFixture::listPage(const std::string& path, const std::string& customerKey,
                                      long long customer, int start, int length) {
    // The page is chosen by its start row and its row count, sent as iDisplayStart and
    // iDisplayLength.
    return get(path, {{customerKey, std::to_string(customer)},
                      {"iDisplayStart", std::to_string(start)},
                      {"iDisplayLength", std::to_string(length)}})
        .json;
}

}  // namespace servicetest
