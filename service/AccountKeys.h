#pragma once

#include "service/Edition.h"

namespace service {

// Where the accounts of one edition live and under which server keys, so that the operations
// both editions share (login, password change, avatar upload) are written once.
struct AccountKeys {
    Edition edition;
    const char* table;
    const char* id;
    const char* phone;
    // The stored MD5 digest of the password.
    const char* password;
    const char* photo;

    static const AccountKeys& enterprise();
    static const AccountKeys& personal();
};

inline const AccountKeys& AccountKeys::enterprise() {
    static const AccountKeys keys{Edition::Enterprise, "customers",  "C_ID",
                                  "C_MOBILE",          "C_PASSWORD", "C_PHOTO"};
    return keys;
}

inline const AccountKeys& AccountKeys::personal() {
    static const AccountKeys keys{Edition::Personal, "personalUsers", "PU_ID",
                                  "PU_PHONE",        "PU_PASSWORD",   "PU_PHOTO"};
    return keys;
}

}  // namespace service
