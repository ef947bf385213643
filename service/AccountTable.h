#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "service/AccountKeys.h"
#include "service/RecordTable.h"
#include "service/ServiceState.h"

namespace service {

// The accounts of one edition and what both editions do with them in the same way: look an
// account up, check a login, open its login record, change or set its password, keep its avatar.
// Every check that fails throws the Refusal that the app shows to the user.
class AccountTable {
  public:
    AccountTable(ServiceState& state, const AccountKeys& keys);

    // The account with that id; refuses an unknown id.
    nlohmann::json& byId(long long id);
    // The account with that phone, or null.
    nlohmann::json* byPhone(const std::string& phone);
    // The account whose phone and password digest match. An unknown phone and a wrong password
    // get the same refusal, so that nobody can probe which phones have accounts.
    nlohmann::json& authenticate(const std::string& phone, const std::string& passwordDigest);
    // Adds an account made of `fields` with the next free id and the password sent in plain text;
    // checks the password before anything is added.
    nlohmann::json& create(nlohmann::json fields, const std::string& password);
    // Opens a login record for the account (taking over its older ones); answers the record's id.
    // An account flagged "takenOverElsewhere" has the new record taken over at once.
    long long openLogin(const nlohmann::json& account);

    // Replaces the password after checking the old one; the app sends both as MD5 digests.
    void changePassword(nlohmann::json& account, const std::string& oldDigest,
                        const std::string& newDigest);
    // Sets a password that the app sent in plain text (registration and reset).
    void setPlainPassword(nlohmann::json& account, const std::string& password);
    // Decodes an uploaded Base64 JPEG, keeps it and points the account's photo at it; answers
    // the photo's path relative to the API base.
    std::string storeAvatar(nlohmann::json& account, const std::string& base64);

    // Refuses a phone that is not eleven digits beginning with 1.
    static void checkMobile(const std::string& phone);

  private:
    static void checkPlainPassword(const std::string& password);
    static void checkDigest(const std::string& digest);

    ServiceState& state_;
    const AccountKeys& keys_;
    RecordTable table_;
};

}  // namespace service
