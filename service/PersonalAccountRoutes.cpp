/*
 * Registers the personal user's account paths and answers each one from the personal account table
 * in the shared service state. Each handler wraps the state in an AccountTable with the personal
 * keys and fetches the user by id, or authenticates by mobile and password. It then reads or
 * changes that row through the returned reference and answers with a success envelope. Login also
 * opens a login record, and the record's id goes back to the client as lrId for SignOut to close.
 */
#include "service/PersonalAccountRoutes.h"

#include "service/AccountTable.h"
#include "service/ApiRouter.h"
#include "service/Refusal.h"

namespace service {

namespace {

// Sex codes: 0 not given, 1 male, 2 female. Age groups: 1 "50后" to 6 "其他".
constexpr long long kHighestSex = 2;
// These are the bounds given to integerInRange for PU_AGEGROUP, one for each of the six groups
// listed above.
constexpr long long kLowestAgeGroup = 1;
constexpr long long kHighestAgeGroup = 6;

}  // namespace

// Login answers in the PERSONALUSER envelope form. Every other path answers at the top level.
void PersonalAccountRoutes::addTo(ApiRouter& router) {
    router.post("PersonalUser/LoginNew", EnvelopeForm::PersonalUser,
                [this](const RequestParams& params) { return login(params); });
    router.post("PersonalUser/UpdatePassword", EnvelopeForm::TopLevel,
                [this](const RequestParams& params) { return updatePassword(params); });
    router.get("PersonalUser/UserInfo", EnvelopeForm::TopLevel,
               [this](const RequestParams& params) { return userInfo(params); });
    router.post("PersonalUser/UpdatePersonalUser", EnvelopeForm::TopLevel,
                [this](const RequestParams& params) { return updateProfile(params); });
    router.post("PersonalUser/SaveFile", EnvelopeForm::TopLevel,
                [this](const RequestParams& params) { return saveFile(params); });
    router.post("PersonalUser/SignOut", EnvelopeForm::TopLevel,
                [this](const RequestParams& params) { return signOut(params); });
}

nlohmann::json PersonalAccountRoutes::login(const RequestParams& params) {
    AccountTable users(state_, AccountKeys::personal());
    // The returned row is a reference into the stored table, so openLogin and the fields copied
    // below act on the stored user.
    nlohmann::json& user = users.authenticate(params.text("Mobile"), params.text("Password"));
    long long recordId = users.openLogin(user);
    nlohmann::json answer =
        Envelope::wrap(EnvelopeForm::PersonalUser, Envelope::kSuccess, "登录成功");
    // In this envelope form, Code and Message sit inside PERSONALUSER, so the user's fields and
    // lrId are merged next to them.
    nlohmann::json& record = answer["PERSONALUSER"];
    record.update(RecordTable::pick(
        user, {"PU_ID", "PU_NAME", "PU_PHOTO", "PU_PHONE", "PU_SEX", "PU_AGEGROUP"}));
    // The login answer gives the e-mail address under the enterprise key "C_EMALL".
    record["C_EMALL"] = RecordTable::valueOr(user, "PU_MAILBOX", nullptr);
    // SignOut later closes the login by this id.
    record["lrId"] = recordId;
    return answer;
}

nlohmann::json PersonalAccountRoutes::updatePassword(const RequestParams& params) {
    AccountTable users(state_, AccountKeys::personal());
    nlohmann::json& user = users.byId(params.integer("puid"));
    // The stored password is changed through the AccountTable, given the current and new values as
    // posted.
    users.changePassword(user, params.text("password"), params.text("newpassword"));
    return Envelope::result(Envelope::kSuccess, "密码修改成功");
}

nlohmann::json PersonalAccountRoutes::userInfo(const RequestParams& params) {
    nlohmann::json& user =
        AccountTable(state_, AccountKeys::personal()).byId(params.integer("puid"));
    // The answer is a bare object of the picked fields, with no Code or Message.
    return RecordTable::pick(
        user, {"PU_NAME", "PU_PHONE", "PU_AGEGROUP", "PU_MAILBOX", "PU_PHOTO", "PU_SEX"});
}

nlohmann::json PersonalAccountRoutes::updateProfile(const RequestParams& params) {
    // This path names the user by PU_ID, not puid as UserInfo does.
    nlohmann::json& user =
        AccountTable(state_, AccountKeys::personal()).byId(params.integer("PU_ID"));
    // Every value is checked before the first is stored, so a refused save changes nothing.
    nlohmann::json changes = {
        {"PU_NAME", params.text("PU_NAME")},
        {"PU_SEX", params.integerInRange("PU_SEX", 0, kHighestSex)},
        {"PU_MAILBOX", params.text("PU_MAILBOX")},
    };
    // An empty age group means the person has not given one: the stored group stays.
    if (!params.text("PU_AGEGROUP").empty()) {
        // Only a non-empty group is range-checked. So "" passes and leaves the stored group, while
        // an out-of-range group is refused before anything is stored.
        changes["PU_AGEGROUP"] =
            params.integerInRange("PU_AGEGROUP", kLowestAgeGroup, kHighestAgeGroup);
    }
    // update overwrites only the keys present in changes. The user's other fields, and PU_AGEGROUP
    // when it was left out, stay as stored.
    user.update(changes);
    return Envelope::result(Envelope::kSuccess, "个人信息修改成功");
}

nlohmann::json PersonalAccountRoutes::saveFile(const RequestParams& params) {
    AccountTable users(state_, AccountKeys::personal());
    nlohmann::json& user = users.byId(params.integer("PU_ID"));
    // The posted Base64 image is handed to the AccountTable, which stores it against this user's
    // row.
    users.storeAvatar(user, params.text("FileData"));
    return Envelope::result(Envelope::kSuccess, "头像上传成功");
}

nlohmann::json PersonalAccountRoutes::signOut(const RequestParams& params) {
    // Only the login record's id is needed, and no user id is compared against the record.
    if (!state_.loginRecords().signOut(params.integer("lrId"))) {
        throw Refusal("登录记录不存在");
    }
    return Envelope::result(Envelope::kSuccess, "退出成功");
}

}  // namespace service
