/*
 * Builds ICU time zones from identifiers, with a test override held in a mutex-guarded singleton.
 * create resolves an empty identifier to the override, and an empty override to ICU's default
 * zone. A name ICU does not recognise is logged and gives UTC. defaultIdentifier goes through
 * create with the empty name, so it reflects the override whenever one is set.
 */
#include "foundation/TimeZones.h"

#include <mutex>

#include "foundation/Log.h"

namespace foundation {

namespace {

struct DefaultZone {
    std::mutex mutex;
    std::string chosenForTesting;
};

DefaultZone& defaultZone() {
    // A function-local static is initialised once, even when several threads call this at the same
    // time.
    static DefaultZone instance;
    return instance;
}

std::string chosenForTesting() {
    auto& zone = defaultZone();
    std::lock_guard lock(zone.mutex);
    return zone.chosenForTesting;
}

std::string identifierOf(const icu::TimeZone& zone) {
    icu::UnicodeString id;
    std::string result;
    zone.getID(id).toUTF8String(result);
    return result;
}

}  // namespace

std::string TimeZones::defaultIdentifier() {
    return identifierOf(*create(""));
}

void TimeZones::setDefaultForTesting(const std::string& identifier) {
    auto& zone = defaultZone();
    std::lock_guard lock(zone.mutex);
    zone.chosenForTesting = identifier;
}

std::unique_ptr<icu::TimeZone> TimeZones::create(const std::string& identifier) {
    std::string name = identifier.empty() ? chosenForTesting() : identifier;
    if (name.empty()) {
        return std::unique_ptr<icu::TimeZone>(icu::TimeZone::createDefault());
    }
    std::unique_ptr<icu::TimeZone> zone(
        icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(name)));
    // ICU answers an unrecognised identifier with its unknown zone rather than a null pointer, so
    // the comparison catches it; an unknown override falls back to UTC the same way.
    if (*zone == icu::TimeZone::getUnknown()) {
        Log::write("TimeZones: unknown time zone \"" + name + "\"; using UTC");
        zone.reset(icu::TimeZone::createTimeZone(u"UTC"));
    }
    return zone;
}

}  // namespace foundation
