/*
 * Keeps the state of the static CrashReporter in one function-local Record created on first use.
 * Each start overwrites the identifier and adds one to the count, and resetForTesting sets both
 * back to none and zero.
 */
#include "crash/CrashReporter.h"

namespace crash {

namespace {

struct Record {
    std::optional<std::string> appId;
    int starts = 0;
};

Record& record() {
    static Record r;
    return r;
}

}  // namespace

void CrashReporter::startWithAppId(const std::string& appId) {
    record().appId = appId;
    ++record().starts;
}

std::optional<std::string> CrashReporter::startedAppId() {
    return record().appId;
}

int CrashReporter::startCount() {
    return record().starts;
}

void CrashReporter::resetForTesting() {
    record() = Record{};
}

}  // namespace crash
