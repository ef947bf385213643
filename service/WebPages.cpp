/*
 * Registers one catch-all GET handler, plus an error handler for requests that reach it with an
 * empty body. receive logs each request, strips the leading slash and dispatches on the path.
 * Billing rules and the agreement are built here; vehicle pictures and map packages claim their
 * own prefixes; anything else gets a 404 page. billingRule holds the state mutex while it resolves
 * the city and renders that city's levels. sendPage wraps every page, and text taken from the data
 * is escaped.
 */
#include "service/WebPages.h"

namespace service {

namespace {

constexpr int kOk = 200;
constexpr int kBadRequest = 400;
constexpr int kNotFound = 404;

// The values of usePlatFormType; any other value is a bad request.
constexpr long long kEnterprisePlatform = 1;
constexpr long long kPersonalPlatform = 2;
// The value of CT_SERVICESTATUS for a city in service.
constexpr long long kInService = 1;

// The pages fit a 320-point phone: small margins, a table as wide as the page, level names on one
// line. The customer-service number is plain text, so that the web view's data detection finds it.
const char* const kStyle =
    "<style>body{margin:0;padding:12px;font-size:14px;color:#333}h1{font-size:18px}"
    "h2{font-size:15px;color:#35b05a}table{width:100%;border-collapse:collapse}"
    "th,td{border:1px solid #e0e0e0;padding:4px;text-align:center}"
    "td:first-child{white-space:nowrap}.note{color:#999;font-size:12px}</style>";
const std::string kServiceLine = "<p class=\"note\">客服电话：400-820-0000</p>";

const char* const kAgreement =
    "<p>一、充值金额存入您的个人账户余额，仅可用于支付本平台的用车费用。</p>"
    "<p>二、充值赠送的金额以充值时页面公布的规则为准，赠送金额不可提现。</p>"
    "<p>三、账户余额不计利息，不可转让；如需退款，请联系客服办理。</p>"
    "<p>四、您点击“充值”即表示已阅读并同意本协议。</p>";

}  // namespace

WebPages::WebPages(httplib::Server& server, ServiceState& state, RequestLog& log,
                   MapPackages& mapPackages)
    : state_(state), log_(log), mapPackages_(mapPackages) {
    // ".*" matches every path, so all routing happens in receive.
    server.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
        receive(request, response);
    });
    // Other methods, which httplib refuses on its own, get a page that says so.
    httplib::Server::HandlerWithResponse errorHandler = [](const httplib::Request&,
                                                           httplib::Response& response) {
        // A response that already has a body is left to httplib; an empty one gets the GET-only
        // page with the status already set.
        if (!response.body.empty()) {
            return httplib::Server::HandlerResponse::Unhandled;
        }
        sendPage(response, response.status, "请求无效", "<p>只支持GET请求</p>");
        return httplib::Server::HandlerResponse::Handled;
    };
    server.set_error_handler(std::move(errorHandler));
}

void WebPages::receive(const httplib::Request& request, httplib::Response& response) {
    RequestParams params = RequestParams::of(request, std::string());
    // "/RechargeAgreement.html" becomes "RechargeAgreement.html"; an empty path stays empty.
    std::string path = request.path.empty() ? std::string() : request.path.substr(1);
    log_.record("web", "GET", path, params.values());
    // The rules page is reached with or without the trailing slash.
    if (path == "BillingRule/BillingRule/" || path == "BillingRule/BillingRule") {
        billingRule(params, response);
    } else if (path == "RechargeAgreement.html") {
        sendPage(response, kOk, "充值协议", kAgreement);
    } else if (vehiclePictures_.answer(path, response)) {
        return;
    } else if (mapPackages_.answer(path, response)) {
        return;
    } else {
        sendPage(response, kNotFound, "页面不存在", "<p>页面不存在：" + escaped(path) + "</p>");
    }
}

void WebPages::billingRule(const RequestParams& params, httplib::Response& response) {
    // A missing parameter becomes "", which fails to parse and leads to the 400 page.
    auto id = RequestParams::parseInteger(params.optionalText("id").value_or(""));
    auto platform =
        RequestParams::parseInteger(params.optionalText("usePlatFormType").value_or(""));
    if (!id || !platform || (*platform != kEnterprisePlatform && *platform != kPersonalPlatform)) {
        sendPage(response, kBadRequest, "计费规则", "<p>参数错误</p>");
        return;
    }
    // Held through every table read below, until the page is sent.
    std::scoped_lock lock(state_.mutex());
    // The enterprise page is that of a customer ("C_ID"): the rules of the customer's city.
    nlohmann::json cityId = *id;
    // Stays empty for a personal page, so the heading gets no customer line.
    std::string customerLine;
    // For an enterprise customer, cityId is replaced by the customer's CT_ID, which may be null
    // when the customer has none.
    if (*platform == kEnterprisePlatform && !customerCity(*id, cityId, customerLine)) {
        sendPage(response, kNotFound, "计费规则", "<p>企业客户不存在</p>" + kServiceLine);
        return;
    }
    nlohmann::json* city = state_.table("cities").find("CT_ID", cityId);
    if (city == nullptr) {
        sendPage(response, kNotFound, "计费规则", "<p>该城市暂未开通服务</p>" + kServiceLine);
        return;
    }
    std::string heading =
        "<h2>" + escaped(RecordTable::textOf(RecordTable::valueOr(*city, "CT_NAME", ""))) + " · " +
        (*platform == kEnterprisePlatform ? "企业用户" : "个人用户") + "</h2>" + customerLine;
    std::string rows = levelRows(cityId);
    // Only an equal JSON value counts, so a status stored as "1" is not in service. Such a city,
    // or one without levels, still answers 200 with the "not yet opened" note.
    bool served = RecordTable::valueOr(*city, "CT_SERVICESTATUS", nullptr) == kInService;
    sendPage(response, kOk, "计费规则",
             heading + (served && !rows.empty() ? levelTable(rows) : "<p>该城市暂未开通服务</p>") +
                 kServiceLine);
}

bool WebPages::customerCity(long long customerId, nlohmann::json& cityId, std::string& line) {
    nlohmann::json* customer = state_.table("customers").find("C_ID", customerId);
    if (customer == nullptr) {
        return false;
    }
    cityId = RecordTable::valueOr(*customer, "CT_ID", nullptr);
    const nlohmann::json* business =
        state_.table("businesses").find("B_ID", RecordTable::valueOr(*customer, "B_ID", nullptr));
    // An unknown business still gives the customer line, with an empty name.
    std::string name =
        business == nullptr
            ? std::string()
            : RecordTable::textOf(RecordTable::valueOr(*business, "B_SHORTNAME", ""));
    line = "<p>企业客户：" + escaped(name) + "</p>";
    return true;
}

std::string WebPages::levelTable(const std::string& rows) {
    return "<table><tr><th>车型</th><th>起步价(元)</th><th>里程费(元/公里)</th>"
           "<th>时长费(元/分钟)</th><th>返空费(元/公里)</th></tr>" +
           rows +
           "</table><p class=\"note\">起步价含基础里程与时长，超出部分按里程费和时长费计算；"
           "23:00至次日6:00用车另收夜间服务费。</p>";
}

// Compares CT_ID as a JSON value, so a city id of 3 does not match a level whose CT_ID is "3".
std::string WebPages::levelRows(const nlohmann::json& cityId) {
    std::string rows;
    for (const auto& level : state_.table("vehicleLevels").rows()) {
        if (RecordTable::valueOr(level, "CT_ID", nullptr) != cityId) {
            continue;
        }
        rows += "<tr>";
        // These columns follow the headers of levelTable in order; a missing field shows as the
        // text of "".
        for (const char* key :
             {"VL_NAME", "CRD_BASEPRICE", "CR_MILEAGEPRICE", "CR_TIMEPRICE", "CR_IDLERUNFEE"}) {
            rows += "<td>" + escaped(RecordTable::textOf(RecordTable::valueOr(level, key, ""))) +
                    "</td>";
        }
        rows += "</tr>";
    }
    return rows;
}

void WebPages::sendPage(httplib::Response& response, int status, const std::string& title,
                        const std::string& body) {
    // The title is inserted unescaped; every caller here passes fixed text.
    response.status = status;
    response.set_content(
        "<!DOCTYPE html><html><head><meta charset=\"utf-8\">"
        "<meta name=\"viewport\" content=\"width=device-width\"><title>" +
            title + "</title>" + kStyle + "</head><body><h1>" + title + "</h1>" + body +
            "</body></html>",
        "text/html; charset=utf-8");
}

// Works one character at a time, so "&lt;" in the input becomes "&amp;lt;" and nothing is escaped
// twice: "a<b" gives "a&lt;b".
std::string WebPages::escaped(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

}  // namespace service
