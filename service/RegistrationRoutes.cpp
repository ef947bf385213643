/*
 * Serves sign-up and password recovery against the personal account table. Both code paths check
 * the phone's form and then whether the phone is registered, with the wanted answer reversed
 * between registration and recovery, before an SMS code is sent. Registration checks again that
 * the phone is free before it creates the user.
 */
#include "service/RegistrationRoutes.h"

#include "service/AccountTable.h"
#include "service/ApiRouter.h"
#include "service/Refusal.h"

namespace service {

void RegistrationRoutes::addTo(ApiRouter& router) {
    router.get(
        "PersonalUser/IdentifyingCode", EnvelopeForm::TopLevel,
        [this](const RequestParams& params) { return sendCode(params, Purpose::Registration); });
    router.get("PersonalUser/BackPassCode", EnvelopeForm::TopLevel,
               [this](const RequestParams& params) { return sendCode(params, Purpose::Recovery); });
    router.post("PersonalUser/Register", EnvelopeForm::TopLevel,
                [this](const RequestParams& params) { return registerUser(params); });
    router.get("PersonalUser/PassWordUpdatePassword", EnvelopeForm::TopLevel,
               [this](const RequestParams& params) { return resetPassword(params); });
}

nlohmann::json RegistrationRoutes::sendCode(const RequestParams& params, Purpose purpose) {
    const std::string& phone = params.text("phone");
    AccountTable::checkMobile(phone);
    bool registered = AccountTable(state_, AccountKeys::personal()).byPhone(phone) != nullptr;
    if (purpose == Purpose::Registration && registered) {
        throw Refusal("该手机号已注册");
    }
    if (purpose == Purpose::Recovery && !registered) {
        throw Refusal("该手机号未注册");
    }
    // The value that send answers becomes the envelope's Code, which is where the app reads the
    // code.
    return Envelope::result(state_.smsCodes().send(phone), "验证码已发送");
}

nlohmann::json RegistrationRoutes::registerUser(const RequestParams& params) {
    const std::string& phone = params.text("PU_PHONE");
    AccountTable::checkMobile(phone);
    AccountTable users(state_, AccountKeys::personal());
    // Checked again here because nothing in this request ties it to an earlier code request.
    if (users.byPhone(phone) != nullptr) {
        throw Refusal("该手机号已注册");
    }
    // A new user has only a phone; the rest stays empty until the profile is saved.
    nlohmann::json fields = {
        {"PU_PHONE", phone},      {"PU_NAME", nullptr},    {"PU_SEX", nullptr},
        {"PU_AGEGROUP", nullptr}, {"PU_MAILBOX", nullptr}, {"PU_PHOTO", nullptr},
        {"balanceCents", 0},
    };
    // The password is passed to create separately from the profile fields, so AccountTable decides
    // how it is stored.
    users.create(std::move(fields), params.text("PU_PASSWORD"));
    return Envelope::result(Envelope::kSuccess, "注册成功");
}

nlohmann::json RegistrationRoutes::resetPassword(const RequestParams& params) {
    AccountTable users(state_, AccountKeys::personal());
    // No code is checked here, because the device compares it; only an unknown phone is refused.
    nlohmann::json* user = users.byPhone(params.text("phone"));
    if (user == nullptr) {
        throw Refusal("该手机号未注册");
    }
    users.setPlainPassword(*user, params.text("newpassword"));
    return Envelope::result(Envelope::kSuccess, "密码重置成功");
}

}  // namespace service
