/*
 * Shapes order records into answers. Each answer starts with "O_ID" as stored, then adds the
 * chosen keys as texts, with missing or null values given as "". The key lists are also reached
 * through accessors, for the fee breakdown and for new orders.
 */
#include "service/OrderFields.h"

#include <vector>

#include "service/RecordTable.h"

namespace service {

namespace {

// Eleven list keys. O_ENDTIME is among them but not among the detail keys.
const std::vector<const char*> kListKeys = {
    "O_CODE",           "O_SERVICETYPE",  "O_ORDERSTATUS", "O_BOOKEDTIME",
    "O_BOOKINGADDRESS", "O_ORDERADDRESS", "O_STARTTIME",   "O_STARTADDRESS",
    "O_ENDTIME",        "O_ENDADDRESS",   "O_AMOUNT",
};

// Fifty keys. Both detail and blankOrder walk this list.
const std::vector<const char*> kDetailKeys = {
    "O_CODE",
    "O_SCORE",
    "O_SERVICETYPE",
    "O_ORDERSTATUS",
    "B_SHORTNAME",
    "O_NAME",
    "O_PHONE",
    "D_NAME",
    "D_MOBILE",
    "VL_NAME",
    "O_CANCELTIME",
    "O_STARTTIME",
    "O_BOOKEDTIME",
    "O_BOOKEDTIMES",
    "O_COMPLETETIME",
    "O_BOOKINGADDRESS",
    "O_ORDERADDRESS",
    "O_STARTADDRESS",
    "O_ENDADDRESS",
    "O_AMOUNT",
    "O_PARKINGFEE",
    "O_STAYFEE",
    "O_LENGTH",
    "O_MILEAGE",
    "O_BASEFEE",
    "O_TIMEFEE",
    "O_MILEAGEFEE",
    "O_NIGHTSERVICEFEE",
    "O_IDLERUNFEE",
    "O_HIGHSPEEDFEE",
    "O_LONGFEE",
    "O_AGREEMENTPRICE",
    "O_ORDERMILEAGE",
    "O_ORDERLENGTH",
    "O_MEALSFEE",
    "O_OTHERCOSTS",
    "O_ISINCSTAYFEE",
    "O_ISINCMEALSFEE",
    "O_ISINCOTHERCOSTS",
    "VB_NAME",
    "V_PLATES",
    "NVB_NAME",
    "NV_PLATES",
    "O_VLIDNAME",
    "O_BILLINGMODELSNAME",
    "O_BILLINGMODELS",
    "O_FACEVALUE",
    "O_ISSHOWCOUPON",
    "O_CANCELFEE",
    "O_COSTCENTER",
};

// Twelve money keys, and each of them is also a detail key.
const std::vector<const char*> kFeeKeys = {
    "O_BASEFEE",    "O_TIMEFEE",  "O_MILEAGEFEE",   "O_NIGHTSERVICEFEE",
    "O_IDLERUNFEE", "O_LONGFEE",  "O_HIGHSPEEDFEE", "O_PARKINGFEE",
    "O_STAYFEE",    "O_MEALSFEE", "O_OTHERCOSTS",   "O_AGREEMENTPRICE",
};

nlohmann::json textsOf(const nlohmann::json& order, const std::vector<const char*>& keys) {
    // O_ID is copied as stored, or is null when the record lacks it, so it keeps its number type.
    nlohmann::json answer = {{"O_ID", RecordTable::valueOr(order, "O_ID", nullptr)}};
    for (const char* key : keys) {
        const nlohmann::json& value = RecordTable::valueOr(order, key, "");
        // A stored null becomes "" here before textOf sees it. A missing key reaches textOf as the
        // default "".
        answer[key] = value.is_null() ? "" : RecordTable::textOf(value);
    }
    return answer;
}

}  // namespace

nlohmann::json OrderFields::listRow(const nlohmann::json& order) {
    return textsOf(order, kListKeys);
}

nlohmann::json OrderFields::detail(const nlohmann::json& order) {
    return textsOf(order, kDetailKeys);
}

const std::vector<const char*>& OrderFields::feeKeys() {
    return kFeeKeys;
}

nlohmann::json OrderFields::blankOrder() {
    nlohmann::json order = nlohmann::json::object();
    for (const char* key : kDetailKeys) {
        order[key] = "";
    }
    // The list rows read O_ENDTIME, but it is not a detail key, so it is added here by hand.
    order["O_ENDTIME"] = "";
    return order;
}

const std::vector<const char*>& OrderFields::detailKeys() {
    return kDetailKeys;
}

}  // namespace service
