/*
 * Keeps login records per edition and account in a map keyed by increasing ids; opening a record
 * takes over the account's earlier active ones.
 */
#include "service/LoginRecords.h"

namespace service {

long long LoginRecords::open(Edition edition, long long accountId) {
    // Every still active record of the same edition and account becomes TakenOver, so each account
    // keeps at most one active record.
    for (auto& [id, record] : records_) {
        bool sameAccount = record.edition == edition && record.accountId == accountId;
        if (sameAccount && record.status == Status::Active) {
            record.status = Status::TakenOver;
        }
    }
    // Ids increase from kFirstId and are not reused until clear.
    long long id = nextId_++;
    records_[id] = Record{edition, accountId, Status::Active};
    return id;
}

LoginRecords::Status LoginRecords::status(long long recordId) const {
    auto found = records_.find(recordId);
    // Unknown ids report Unknown rather than failing.
    return found == records_.end() ? Status::Unknown : found->second.status;
}

bool LoginRecords::takeOver(long long recordId) {
    auto found = records_.find(recordId);
    if (found == records_.end()) {
        return false;
    }
    // Overwrites any status, including SignedOut; false only for an unknown id.
    found->second.status = Status::TakenOver;
    return true;
}

bool LoginRecords::signOut(long long recordId) {
    auto found = records_.find(recordId);
    if (found == records_.end()) {
        return false;
    }
    found->second.status = Status::SignedOut;
    return true;
}

void LoginRecords::clear() {
    records_.clear();
    // Ids restart from kFirstId after clearing.
    nextId_ = kFirstId;
}

}  // namespace service
