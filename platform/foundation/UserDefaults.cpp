/*
 * Keeps a JSON object of settings in memory, loaded from one file and written back whole with
 * AtomicFile after changes. Every access to values_, file_ and written_ is guarded by mutex_. The
 * typed getters copy a value out under the lock and convert it outside it, reading strings,
 * numbers and booleans across kinds. Setters build a Changes list and pass it to apply, which
 * changes the map under the lock and writes only when something changed or an earlier write
 * failed, so its answer says whether the file holds the current values.
 */
#include "foundation/UserDefaults.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <system_error>

#include "foundation/AtomicFile.h"
#include "foundation/BoundedJson.h"
#include "foundation/Log.h"
#include "foundation/Paths.h"
#include "foundation/Text.h"
#include "foundation/WholeFile.h"

namespace foundation {

namespace {

using nlohmann::json;

// The stored values are flat; a few levels leave room for what may come, and no more.
constexpr int kDeepestNesting = 32;

bool equalsIgnoringCase(std::string_view text, std::string_view word) {
    // The four-iterator form of std::equal also compares lengths, so "yess" does not match "yes".
    return std::equal(text.begin(), text.end(), word.begin(), word.end(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) ==
               std::tolower(static_cast<unsigned char>(b));
    });
}

// A double converted the way the platform does, without the undefined behaviour of casting a
// value that does not fit.
std::int64_t saturatingInteger(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    // 2^63 is exactly representable as a double, so every value at or beyond it saturates before
    // the cast.
    constexpr double limit = 9223372036854775808.0;  // 2^63
    if (value >= limit) {
        return std::numeric_limits<std::int64_t>::max();
    }
    if (value <= -limit) {
        return std::numeric_limits<std::int64_t>::min();
    }
    // Truncates toward zero: 2.9 gives 2 and -2.9 gives -2.
    return static_cast<std::int64_t>(value);
}

// Whether storing `next` over `current` would change anything a getter answers. The integer kinds
// count as one, since a number read back from the file may come in either.
bool sameValue(const json& current, const json& next) {
    // nlohmann compares numbers by value across kinds, so 1 equals 1.0. The float test makes
    // storing 1.0 over 1 a change, while an unsigned 5 over a signed 5 is not.
    return current == next && current.is_number_float() == next.is_number_float();
}

}  // namespace

UserDefaults& UserDefaults::standard() {
    // Created on first use from the standard file and shared by every caller.
    static UserDefaults instance(standardFile());
    return instance;
}

void UserDefaults::resetStandardForTesting() {
    standard().reopen(standardFile());
}

std::filesystem::path UserDefaults::standardFile() {
    return Paths::dataDirectory() / "UserDefaults.json";
}

UserDefaults::UserDefaults(std::filesystem::path file)
    : file_(std::move(file)), values_(load(file_)) {}

void UserDefaults::reopen(std::filesystem::path file) {
    std::lock_guard lock(mutex_);
    values_ = load(file);
    file_ = std::move(file);
    // The values now match what was just read, so nothing needs writing until something changes.
    written_ = true;
}

json UserDefaults::load(const std::filesystem::path& file) {
    AtomicFile::removeLeftoversOf(file);
    std::error_code error;
    // A missing file is the usual first launch and gives an empty object without a log; an error
    // while checking falls through to the read, which logs.
    if (!std::filesystem::exists(file, error) && !error) {
        return json::object();
    }
    std::optional<std::string> contents =
        std::filesystem::is_regular_file(file, error) ? WholeFile::read(file) : std::nullopt;
    if (!contents) {
        Log::write("UserDefaults: cannot read " + file.string() + "; starting empty");
        return json::object();
    }
    bool tooDeep = false;
    std::optional<json> read = BoundedJson::parse(*contents, kDeepestNesting, &tooDeep);
    if (tooDeep) {
        // Nothing the application stores nests; a file that does is corrupt or planted, and
        // using its values (at the next save, or at every launch) would overflow the stack.
        Log::write("UserDefaults: " + file.string() + " nests values too deeply; starting empty");
        return json::object();
    }
    // A text that does not parse becomes JSON null and is reported below as not an object.
    json values = read ? std::move(*read) : json();
    if (!values.is_object()) {
        Log::write("UserDefaults: " + file.string() + " is not a JSON object; starting empty");
        return json::object();
    }
    return values;
}

std::optional<json> UserDefaults::find(const std::string& key) const {
    std::lock_guard lock(mutex_);
    auto found = values_.find(key);
    // The value is copied, so the caller converts it after the lock is released.
    return found == values_.end() ? std::nullopt : std::optional<json>(*found);
}

std::optional<std::string> UserDefaults::text(const std::string& key) const {
    std::optional<json> value = find(key);
    // Arrays, objects and null give none; a number or boolean is written by describe, so 3.5 gives
    // "3.5" and true gives "1".
    if (!value || !(value->is_string() || value->is_number() || value->is_boolean())) {
        return std::nullopt;
    }
    return Text::describe(*value);
}

bool UserDefaults::boolean(const std::string& key) const {
    std::optional<json> value = find(key);
    if (!value) {
        return false;
    }
    if (value->is_boolean()) {
        return value->get<bool>();
    }
    if (value->is_number()) {
        // Any nonzero number is true, 0.5 included.
        return value->get<double>() != 0;
    }
    if (value->is_string()) {
        const auto& text = value->get_ref<const std::string&>();
        // "YES", "True" or a text starting with a nonzero number such as "2x" is true; "no" reads
        // 0 and is false.
        return equalsIgnoringCase(text, "yes") || equalsIgnoringCase(text, "true") ||
               Text::intValue(text) != 0;
    }
    return false;
}

std::int64_t UserDefaults::integer(const std::string& key) const {
    std::optional<json> value = find(key);
    if (!value) {
        return 0;
    }
    if (value->is_number_float()) {
        return saturatingInteger(value->get<double>());
    }
    if (value->is_number_unsigned()) {
        // An unsigned value above the int64_t maximum is capped to that maximum.
        return static_cast<std::int64_t>(std::min<std::uint64_t>(
            value->get<std::uint64_t>(), std::numeric_limits<std::int64_t>::max()));
    }
    if (value->is_number()) {
        // The only number kind left here is the signed integer.
        return value->get<std::int64_t>();
    }
    if (value->is_boolean()) {
        return value->get<bool>() ? 1 : 0;
    }
    // A string is read by its leading number, so "12abc" gives 12; any other kind gives 0.
    return value->is_string() ? Text::integerValue(value->get_ref<const std::string&>()) : 0;
}

double UserDefaults::doubleValue(const std::string& key) const {
    std::optional<json> value = find(key);
    if (!value) {
        return 0;
    }
    if (value->is_number()) {
        return value->get<double>();
    }
    if (value->is_boolean()) {
        return value->get<bool>() ? 1 : 0;
    }
    // A string "1.5" reads 1.5; arrays, objects and null give 0.
    return value->is_string() ? Text::doubleValue(value->get_ref<const std::string&>()) : 0;
}

bool UserDefaults::hasKey(const std::string& key) const {
    std::lock_guard lock(mutex_);
    return values_.contains(key);
}

UserDefaults::Changes& UserDefaults::Changes::setText(const std::string& key, std::string value) {
    // Entries are kept in order and applied in that order, so a later entry for the same key wins.
    values_.emplace_back(key, json(std::move(value)));
    return *this;
}

UserDefaults::Changes& UserDefaults::Changes::setBoolean(const std::string& key, bool value) {
    values_.emplace_back(key, json(value));
    return *this;
}

UserDefaults::Changes& UserDefaults::Changes::setInteger(const std::string& key,
                                                         std::int64_t value) {
    values_.emplace_back(key, json(value));
    return *this;
}

UserDefaults::Changes& UserDefaults::Changes::remove(const std::string& key) {
    // An entry without a value stands for removal.
    values_.emplace_back(key, std::nullopt);
    return *this;
}

bool UserDefaults::apply(const Changes& changes) {
    std::lock_guard lock(mutex_);
    bool changed = false;
    for (const auto& [key, value] : changes.values_) {
        // change is called before the ||, so every entry is applied even after an earlier one has
        // changed the map.
        changed = change(key, value) || changed;
    }
    // The values change as one under the lock, and a write takes them all: the file never
    // holds part of a group.
    if (changed) {
        written_ = false;
    }
    // Nothing is written when nothing changed and the last write succeeded; after a failed write
    // the same values are written again.
    return written_ || writeLocked();
}

bool UserDefaults::change(const std::string& key, const std::optional<json>& value) {
    if (!value) {
        // Removing a key that is not there changes nothing.
        return values_.erase(key) > 0;
    }
    auto found = values_.find(key);
    if (found != values_.end() && sameValue(*found, *value)) {
        return false;
    }
    values_[key] = *value;
    return true;
}

bool UserDefaults::setText(const std::string& key, std::string value) {
    return apply(Changes().setText(key, std::move(value)));
}

bool UserDefaults::setBoolean(const std::string& key, bool value) {
    return apply(Changes().setBoolean(key, value));
}

bool UserDefaults::setInteger(const std::string& key, std::int64_t value) {
    return apply(Changes().setInteger(key, value));
}

bool UserDefaults::setDouble(const std::string& key, double value) {
    // NaN and infinities have no JSON form, so they are refused and the stored value is left as it
    // was.
    if (!std::isfinite(value)) {
        Log::write("UserDefaults: " + key + " cannot hold " + Text::fixed(value) + "; kept as was");
        return false;
    }
    Changes changes;
    // Changes has no setter for doubles, so the entry is added directly.
    changes.values_.emplace_back(key, json(value));
    return apply(changes);
}

bool UserDefaults::remove(const std::string& key) {
    return apply(Changes().remove(key));
}

bool UserDefaults::synchronize() {
    std::lock_guard lock(mutex_);
    // Writes even when nothing has changed since the last write.
    return writeLocked();
}

bool UserDefaults::writeLocked() {
    // Texts that are not valid UTF-8 are written with replacement characters rather than lost.
    std::string contents = values_.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
    // A failed write leaves written_ false, so the next apply writes again even if it changes
    // nothing.
    written_ = AtomicFile::write(file_, contents);
    return written_;
}

std::filesystem::path UserDefaults::file() const {
    std::lock_guard lock(mutex_);
    // Returns a copy under the lock, because reopen can replace file_ from another thread.
    return file_;
}

}  // namespace foundation
