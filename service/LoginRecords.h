#pragma once

#include <map>

#include "service/Edition.h"

namespace service {

// The login records of the service. An account is logged in on one device at a time: each login
// opens a record, and a newer login of the same account takes the older records over, which the
// session check reports to the device that still holds them.
class LoginRecords {
  public:
    enum class Status { Active, TakenOver, SignedOut, Unknown };

    // Opens a record for the account and takes over its earlier active records; answers the id.
    long long open(Edition edition, long long accountId);
    Status status(long long recordId) const;
    // Marks a record as taken over by another device, as a login elsewhere would; false when the
    // record is unknown.
    bool takeOver(long long recordId);
    // Ends a record; false when it is unknown.
    bool signOut(long long recordId);
    void clear();

  private:
    struct Record {
        Edition edition;
        long long accountId;
        Status status;
    };

    // Ids start high enough not to be mistaken for account ids in logs and tests.
    static constexpr long long kFirstId = 1001;

    std::map<long long, Record> records_;
    long long nextId_ = kFirstId;
};

}  // namespace service
