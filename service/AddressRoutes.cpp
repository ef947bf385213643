/*
 * Registers the common-address endpoints of both editions and serves them from two record tables.
 * Each handler reads its parameters and confirms that the owner exists through AccountTable::byId,
 * which throws a Refusal for an unknown id, before it reads or changes a table. The editions
 * differ in table, owner key, extra field and the shape of the answer. Saves share one POST path
 * and are split on the presence of PU_ID.
 */
#include "service/AddressRoutes.h"

#include "service/AccountTable.h"
#include "service/ApiRouter.h"
#include "service/Refusal.h"

namespace service {

namespace {

constexpr const char* kEnterpriseTable = "addresses";
constexpr const char* kPersonalTable = "personalAddresses";
// "ON_PLATFORM" of a personal address save.
constexpr long long kPersonalPlatform = 2;

// Bounds in degrees for placeOf's checks.
constexpr double kLatitudeLimit = 90;
constexpr double kLongitudeLimit = 180;

nlohmann::json listRows(RecordTable table, const char* ownerKey, long long ownerId,
                        const nlohmann::json& cityId, std::initializer_list<const char*> keys) {
    nlohmann::json rows = nlohmann::json::array();
    for (const auto& row : table.rows()) {
        // A null cityId means no city filter (the personal list); otherwise the row's CT_ID must
        // equal it.
        bool inCity = cityId.is_null() || RecordTable::valueOr(row, "CT_ID", nullptr) == cityId;
        // Compared as JSON values, so a row without the owner key reads as null and never matches.
        if (RecordTable::valueOr(row, ownerKey, nullptr) == ownerId && inCity) {
            // pick copies only the listed keys, so other stored fields are not answered.
            rows.push_back(RecordTable::pick(row, keys));
        }
    }
    return rows;
}

}  // namespace

void AddressRoutes::addTo(ApiRouter& router) {
    router.get("Order/GetAddressList", EnvelopeForm::TopLevel,
               [this](const RequestParams& params) { return enterpriseList(params); });
    router.get("PersonalOrder/GetAddressList", EnvelopeForm::TopLevel,
               [this](const RequestParams& params) { return personalList(params); });
    router.post("Order/AddOftenuseAddress", EnvelopeForm::TopLevel,
                [this](const RequestParams& params) { return add(params); });
    router.get("Order/DeleteAddress", EnvelopeForm::TopLevel,
               [this](const RequestParams& params) { return remove(Edition::Enterprise, params); });
    router.get("PersonalOrder/DeleteAddress", EnvelopeForm::TopLevel,
               [this](const RequestParams& params) { return remove(Edition::Personal, params); });
}

nlohmann::json AddressRoutes::enterpriseList(const RequestParams& params) {
    long long customerId = params.integer("cId");
    long long cityId = params.integer("CtId");
    // The account itself is unused; the call is made for its refusal of an unknown customer.
    AccountTable(state_, AccountKeys::enterprise()).byId(customerId);
    // The enterprise list is wrapped under "aaData", while the personal list returns a bare array.
    return {{"aaData", listRows(state_.table(kEnterpriseTable), "C_ID", customerId, cityId,
                                {"OUA_ID", "OUA_BOOKINGADDRESS", "OUA_BOOKINGLAT",
                                 "OUA_BOOKINGLONG", "CT_ID"})}};
}

nlohmann::json AddressRoutes::personalList(const RequestParams& params) {
    long long userId = params.integer("puid");
    AccountTable(state_, AccountKeys::personal()).byId(userId);
    // nullptr as the city lists the user's addresses in every city.
    return listRows(state_.table(kPersonalTable), "PU_ID", userId, nullptr,
                    {"OUA_ID", "OUA_BOOKINGADDRESS", "OUA_BOOKINGLAT", "OUA_BOOKINGLONG",
                     "OUA_DETAILEDADDRESS", "CT_ID"});
}

nlohmann::json AddressRoutes::add(const RequestParams& params) {
    // Both editions save through this one path; the personal save is the one that names a
    // personal user.
    if (params.optionalText("PU_ID")) {
        // The mere presence of PU_ID picks the personal save; a malformed value is then refused by
        // integer().
        return addPersonal(params);
    }
    return addEnterprise(params);
}

nlohmann::json AddressRoutes::addEnterprise(const RequestParams& params) {
    long long customerId = params.integer("C_ID");
    AccountTable(state_, AccountKeys::enterprise()).byId(customerId);
    long long cityId = params.integer("CT_ID");
    // The city must exist before anything is built.
    if (state_.table("cities").find("CT_ID", cityId) == nullptr) {
        throw Refusal("城市不存在");
    }
    // Every check runs before nextId and insert, so a refused save adds no row.
    nlohmann::json address = placeOf(params);
    RecordTable table = state_.table(kEnterpriseTable);
    address["OUA_ID"] = table.nextId("OUA_ID");
    address["C_ID"] = customerId;
    address["CT_ID"] = cityId;
    table.insert(std::move(address));
    return Envelope::result(Envelope::kSuccess, "添加成功");
}

nlohmann::json AddressRoutes::addPersonal(const RequestParams& params) {
    long long userId = params.integer("PU_ID");
    AccountTable(state_, AccountKeys::personal()).byId(userId);
    // Only the value 2 is accepted; it is checked and then not stored.
    params.integerInRange("ON_PLATFORM", kPersonalPlatform, kPersonalPlatform);
    nlohmann::json address = placeOf(params);
    address["OUA_DETAILEDADDRESS"] = params.text("OUA_DETAILEDADDRESS");
    RecordTable table = state_.table(kPersonalTable);
    address["OUA_ID"] = table.nextId("OUA_ID");
    address["PU_ID"] = userId;
    table.insert(std::move(address));
    return Envelope::result(Envelope::kSuccess, "添加成功");
}

nlohmann::json AddressRoutes::remove(Edition edition, const RequestParams& params) {
    long long addressId = params.integer("oua_id");
    RecordTable table =
        state_.table(edition == Edition::Enterprise ? kEnterpriseTable : kPersonalTable);
    // The row is found by id alone, in whichever table the path names, without checking its owner.
    if (!table.erase("OUA_ID", addressId)) {
        throw Refusal("数据不存在");
    }
    // kDeleted (2) is used here instead of kSuccess, as the app expects for deletes.
    return Envelope::result(kDeleted, "删除成功");
}

nlohmann::json AddressRoutes::placeOf(const RequestParams& params) {
    // The coordinates are checked as numbers but kept as the app wrote them ("%f").
    params.decimalInRange("OUA_BOOKINGLAT", -kLatitudeLimit, kLatitudeLimit);
    params.decimalInRange("OUA_BOOKINGLONG", -kLongitudeLimit, kLongitudeLimit);
    return {{"OUA_BOOKINGADDRESS", params.nonBlankText("OUA_BOOKINGADDRESS")},
            {"OUA_BOOKINGLAT", params.text("OUA_BOOKINGLAT")},
            {"OUA_BOOKINGLONG", params.text("OUA_BOOKINGLONG")}};
}

}  // namespace service
