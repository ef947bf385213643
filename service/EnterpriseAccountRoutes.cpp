/*
 * Serves the enterprise customer's account paths through an AccountTable built with the enterprise
 * keys. Each handler makes a fresh table, looks the customer up by its request's id key ("cId",
 * "C_ID" or "cid", as spelled per path) and reads or changes that row in place. Login answers in
 * the OperateResult form with a Br_Customer record that joins the customer's city, business and
 * department; the other paths answer at top level.
 */
#include "service/EnterpriseAccountRoutes.h"

#include "service/AccountTable.h"
#include "service/ApiRouter.h"

namespace service {

void EnterpriseAccountRoutes::addTo(ApiRouter& router) {
    // Login, password change and avatar upload are POSTs; user info and statistics are GETs.
    router.post("Customer/LoginNew", EnvelopeForm::OperateResult,
                [this](const RequestParams& params) { return login(params); });
    router.post("Customer/UpdatePassword", EnvelopeForm::TopLevel,
                [this](const RequestParams& params) { return updatePassword(params); });
    router.get("Customer/UserInfo", EnvelopeForm::TopLevel,
               [this](const RequestParams& params) { return userInfo(params); });
    router.post("Customer/SaveFile", EnvelopeForm::TopLevel,
                [this](const RequestParams& params) { return saveFile(params); });
    router.get("Customer/GetOrderStatisticById", EnvelopeForm::TopLevel,
               [this](const RequestParams& params) { return statistics(params); });
}

nlohmann::json EnterpriseAccountRoutes::login(const RequestParams& params) {
    AccountTable customers(state_, AccountKeys::enterprise());
    nlohmann::json& customer =
        customers.authenticate(params.text("Mobile"), params.text("Password"));
    // The id of the login record that openLogin opens goes into the answer as
    // BR_LOGINRECORD.LR_ID.
    long long recordId = customers.openLogin(customer);
    nlohmann::json answer =
        Envelope::wrap(EnvelopeForm::OperateResult, Envelope::kSuccess, "登录成功");
    answer["Br_Customer"] = brCustomer(customer, recordId);
    return answer;
}

nlohmann::json EnterpriseAccountRoutes::updatePassword(const RequestParams& params) {
    AccountTable customers(state_, AccountKeys::enterprise());
    nlohmann::json& customer = customers.byId(params.integer("cId"));
    // Both the old and the new password text go to AccountTable, which decides whether the change
    // is allowed.
    customers.changePassword(customer, params.text("password"), params.text("newpassword"));
    return Envelope::result(Envelope::kSuccess, "密码修改成功");
}

nlohmann::json EnterpriseAccountRoutes::userInfo(const RequestParams& params) {
    nlohmann::json& customer =
        AccountTable(state_, AccountKeys::enterprise()).byId(params.integer("cId"));
    nlohmann::json answer =
        RecordTable::pick(customer, {"C_NAME", "C_MOBILE", "C_EMAIL", "C_PHOTO"});
    // business and department give null when the customer's B_ID or BD_ID matches no row.
    answer["B_SHORTNAME"] = RecordTable::valueOr(business(customer), "B_SHORTNAME", nullptr);
    answer["BD_NAME"] = RecordTable::valueOr(department(customer), "BD_NAME", nullptr);
    return answer;
}

nlohmann::json EnterpriseAccountRoutes::saveFile(const RequestParams& params) {
    AccountTable customers(state_, AccountKeys::enterprise());
    nlohmann::json& customer = customers.byId(params.integer("C_ID"));
    customers.storeAvatar(customer, params.text("FileData"));
    return Envelope::result(Envelope::kSuccess, "头像上传成功");
}

nlohmann::json EnterpriseAccountRoutes::statistics(const RequestParams& params) {
    nlohmann::json& customer =
        AccountTable(state_, AccountKeys::enterprise()).byId(params.integer("cid"));
    // "statistics" holds the figures as the demo data gave them for this customer.
    nlohmann::json figures = RecordTable::valueOr(customer, "statistics", nullptr);
    nlohmann::json answer = RecordTable::pick(
        figures, {"VH_COUNT", "VHM_COUNT", "VH_CancelCount", "VHM_CancelCount"}, 0);
    answer.update(RecordTable::pick(figures, {"VH_AMOUNT", "VHM_AMOUNT"}, 0.0));
    return answer;
}

nlohmann::json EnterpriseAccountRoutes::brCustomer(const nlohmann::json& customer,
                                                   long long loginRecordId) {
    nlohmann::json record = RecordTable::pick(customer, {"C_NAME", "C_MOBILE", "C_ID", "C_PASSWORD",
                                                         "CT_ID", "B_ID", "C_WHETHERAPPROVAL"});
    // The login answer spells the e-mail key "C_EMALL"; the user-info answer spells it "C_EMAIL".
    record["C_EMALL"] = RecordTable::valueOr(customer, "C_EMAIL", nullptr);
    nlohmann::json* city =
        state_.table("cities").find("CT_ID", RecordTable::valueOr(customer, "CT_ID", nullptr));
    // An unknown city gives a null CT_NAME.
    record["CT_NAME"] = city ? RecordTable::valueOr(*city, "CT_NAME", nullptr) : nlohmann::json();
    record["BR_LOGINRECORD"] = {{"LR_ID", loginRecordId}};
    record["BR_BUSINESS"] = business(customer);
    // The same department and business objects appear in the user-info answer, from which only
    // their names are taken.
    record["BR_BUSINESSDEPARTMENT"] = department(customer);
    return record;
}

nlohmann::json EnterpriseAccountRoutes::department(const nlohmann::json& customer) {
    nlohmann::json* found =
        state_.table("departments").find("BD_ID", RecordTable::valueOr(customer, "BD_ID", nullptr));
    // Only BD_ID and BD_NAME are passed on; there is null when no department row matches.
    return found ? RecordTable::pick(*found, {"BD_ID", "BD_NAME"}) : nlohmann::json();
}

nlohmann::json EnterpriseAccountRoutes::business(const nlohmann::json& customer) {
    nlohmann::json* found =
        state_.table("businesses").find("B_ID", RecordTable::valueOr(customer, "B_ID", nullptr));
    // Only the id, short name and B_BUSINESSMAN are passed on; there is null when no business row
    // matches.
    return found ? RecordTable::pick(*found, {"B_ID", "B_SHORTNAME", "B_BUSINESSMAN"})
                 : nlohmann::json();
}

}  // namespace service
