/*
 * Serves one edition's frequent-contact paths: list, add and delete. The constructor picks the
 * account keys, path family, list key and table for the edition; each handler checks its keys and
 * then reads or changes that table in the shared state.
 */
#include "service/ContactRoutes.h"

#include <string>

#include "service/AccountTable.h"
#include "service/ApiRouter.h"
#include "service/Refusal.h"

namespace service {

namespace {

constexpr long long kRider = 1;
constexpr long long kApprover = 2;

}  // namespace

// An enterprise group uses "Order/", "cId" and "contacts"; a personal one uses "PersonalOrder/",
// "puid" and "personalContacts".
ContactRoutes::ContactRoutes(ServiceState& state, Edition edition)
    : state_(state),
      edition_(edition),
      owners_(edition == Edition::Enterprise ? AccountKeys::enterprise() : AccountKeys::personal()),
      family_(edition == Edition::Enterprise ? "Order/" : "PersonalOrder/"),
      listKey_(edition == Edition::Enterprise ? "cId" : "puid"),
      table_(edition == Edition::Enterprise ? "contacts" : "personalContacts") {}

void ContactRoutes::addTo(ApiRouter& router) {
    std::string family = family_;
    router.get(family + "GetFrequentContactsAll", EnvelopeForm::TopLevel,
               [this](const RequestParams& params) { return list(params); });
    router.post(family + "AddFrequentContacts", EnvelopeForm::TopLevel,
                [this](const RequestParams& params) { return add(params); });
    router.get(family + "DeleteFrequent", EnvelopeForm::TopLevel,
               [this](const RequestParams& params) { return remove(params); });
}

nlohmann::json ContactRoutes::list(const RequestParams& params) {
    // The list reads its owner from listKey_, while add reads it under the account id column, so
    // the two paths name the owner differently.
    long long ownerId = params.integer(listKey_);
    // The result is not kept; the owner is looked up only so that byId's handling of an unknown id
    // applies before any row is read.
    AccountTable(state_, owners_).byId(ownerId);
    nlohmann::json contacts = nlohmann::json::array();
    for (const auto& row : state_.table(table_).rows()) {
        // A row without the owner column yields null, which never equals an integer id, so such
        // rows are skipped.
        if (RecordTable::valueOr(row, owners_.id, nullptr) == ownerId) {
            contacts.push_back(
                RecordTable::pick(row, {"FC_ID", "FC_USERNAME", "FC_PHONE", "FC_TYPE"}));
        }
    }
    return contacts;
}

nlohmann::json ContactRoutes::add(const RequestParams& params) {
    long long ownerId = params.integer(owners_.id);
    AccountTable(state_, owners_).byId(ownerId);
    // Only enterprise contacts can be approvers.
    long long type = params.integerInRange("FC_TYPE", kRider,
                                           edition_ == Edition::Enterprise ? kApprover : kRider);
    std::string name = params.nonBlankText("FC_USERNAME");
    const std::string& phone = params.text("FC_PHONE");
    AccountTable::checkMobile(phone);
    // Every key has been checked by now, so a refused request inserts nothing; the new row takes
    // the next FC_ID of the table.
    RecordTable table = state_.table(table_);
    table.insert({{"FC_ID", table.nextId("FC_ID")},
                  {owners_.id, ownerId},
                  {"FC_USERNAME", name},
                  {"FC_PHONE", phone},
                  {"FC_TYPE", type}});
    return Envelope::result(Envelope::kSuccess, "添加成功");
}

nlohmann::json ContactRoutes::remove(const RequestParams& params) {
    // Deletion is keyed by the lower-case "fc_id" alone; when no row carries that id, erase
    // reports false and the request is refused.
    if (!state_.table(table_).erase("FC_ID", params.integer("fc_id"))) {
        throw Refusal("数据不存在");
    }
    return Envelope::result(kDeleted, "删除成功");
}

}  // namespace service
