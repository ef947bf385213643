/*
 * Compiles the pattern anew through ICU on every call, converting the UTF-8 inputs to ICU strings
 * first. matchesWhole logs and answers false on a compile or matching error, so a false answer
 * does not tell a mismatch from a failure. isValid only compiles.
 */
#include "foundation/Regex.h"

#include <unicode/regex.h>

#include <memory>
#include <string>

#include "foundation/Log.h"

namespace foundation {

namespace {

icu::UnicodeString toUnicode(std::string_view text) {
    return icu::UnicodeString::fromUTF8(
        icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}

struct Compiled {
    std::unique_ptr<icu::RegexPattern> pattern;
    UErrorCode status = U_ZERO_ERROR;
    // Filled by ICU with the position of a syntax error; its offset goes into the log line.
    UParseError where{};
};

Compiled compile(std::string_view pattern, bool caseInsensitive) {
    Compiled result;
    result.pattern.reset(icu::RegexPattern::compile(toUnicode(pattern),
                                                    caseInsensitive ? UREGEX_CASE_INSENSITIVE : 0,
                                                    result.where, result.status));
    if (U_FAILURE(result.status)) {
        // Drops whatever compile returned on failure, so a null pattern is the one failure signal
        // that callers test.
        result.pattern.reset();
    }
    return result;
}

}  // namespace

bool Regex::matchesWhole(std::string_view pattern, std::string_view text, bool caseInsensitive) {
    Compiled compiled = compile(pattern, caseInsensitive);
    if (!compiled.pattern) {
        Log::write("Regex: invalid pattern \"" + std::string(pattern) + "\" (" +
                   u_errorName(compiled.status) + " at offset " +
                   std::to_string(compiled.where.offset) + ")");
        return false;
    }
    // The matcher keeps a reference to its input, so the text lives as long as the matcher.
    const icu::UnicodeString input = toUnicode(text);
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::RegexMatcher> matcher(compiled.pattern->matcher(input, status));
    // matches requires the entire input to match, unlike find. It runs only when creating the
    // matcher succeeded, and its own errors land in the same status.
    bool matched = U_SUCCESS(status) && matcher->matches(status);
    if (U_FAILURE(status)) {
        Log::write("Regex: matching \"" + std::string(pattern) + "\" failed (" +
                   u_errorName(status) + ")");
        return false;
    }
    return matched;
}

bool Regex::isValid(std::string_view pattern) {
    return compile(pattern, false).pattern != nullptr;
}

}  // namespace foundation
