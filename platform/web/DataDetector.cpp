#include "web/DataDetector.h"

#include <unicode/regex.h>
#include <unicode/utext.h>

#include <algorithm>
#include <cctype>
#include <memory>

namespace web {

namespace {

// Service numbers (400 and 800), mobile numbers, and numbers with a trunk prefix and area code,
// not inside a longer run of digits.
constexpr const char* kPhonePattern =
    R"((?<![0-9])(?:(?:400|800)-?[0-9]{3}-?[0-9]{4}|1[3-9][0-9]{9}|0[0-9]{2,3}-?[0-9]{7,8})(?![0-9]))";
// An address ends at the first character that may not stand in a URL (a space, a CJK
// character, a closing bracket of the sentence around it).
constexpr const char* kLinkPattern = R"(https?://[A-Za-z0-9\-._~:/?#@!$&'*+,;=%\[\]]+)";

using PatternPtr = std::unique_ptr<icu::RegexPattern>;
using UTextPtr = std::unique_ptr<UText, decltype(&utext_close)>;

PatternPtr compile(const char* pattern) {
    UErrorCode status = U_ZERO_ERROR;
    UParseError where{};
    PatternPtr compiled(
        icu::RegexPattern::compile(icu::UnicodeString::fromUTF8(pattern), 0, where, status));
    return U_SUCCESS(status) ? std::move(compiled) : nullptr;
}

// Matches over the UTF-8 bytes themselves (a UTF-8 UText), so the offsets found are byte offsets.
template <typename MakeUrl>
void findAll(const icu::RegexPattern* pattern, std::string_view text, const MakeUrl& makeUrl,
             std::vector<DataDetector::Found>& out) {
    UErrorCode status = U_ZERO_ERROR;
    UTextPtr input(utext_openUTF8(nullptr, text.data(), static_cast<int64_t>(text.size()), &status),
                   &utext_close);
    if (!pattern || U_FAILURE(status)) {
        return;
    }
    std::unique_ptr<icu::RegexMatcher> matcher(pattern->matcher(status));
    if (U_FAILURE(status)) {
        return;
    }
    matcher->reset(input.get());
    while (matcher->find(status) && U_SUCCESS(status)) {
        auto begin = static_cast<std::size_t>(matcher->start64(status));
        auto end = static_cast<std::size_t>(matcher->end64(status));
        out.push_back({begin, end, makeUrl(text.substr(begin, end - begin))});
    }
}

// The fewest digits a number of kPhonePattern has (a service number).
constexpr std::ptrdiff_t kFewestPhoneDigits = 10;

// Whether `text` may hold a number at all: most of a page's texts have too few digits, and
// running the pattern over them costs more than counting.
bool mayHoldPhoneNumber(std::string_view text) {
    return std::count_if(text.begin(), text.end(), [](char c) {
               return std::isdigit(static_cast<unsigned char>(c));
           }) >= kFewestPhoneDigits;
}

std::string telephoneUrl(std::string_view number) {
    std::string url = "tel:";
    std::copy_if(number.begin(), number.end(), std::back_inserter(url),
                 [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
    return url;
}

}  // namespace

std::vector<DataDetector::Found> DataDetector::find(std::string_view text) const {
    static const PatternPtr phone = compile(kPhonePattern);
    static const PatternPtr link = compile(kLinkPattern);
    std::vector<Found> found;
    if (contains(types_, DataDetectorTypes::Link) && text.find("http") != std::string_view::npos) {
        findAll(
            link.get(), text, [](std::string_view url) { return std::string(url); }, found);
    }
    if (contains(types_, DataDetectorTypes::PhoneNumber) && mayHoldPhoneNumber(text)) {
        std::vector<Found> numbers;
        findAll(phone.get(), text, telephoneUrl, numbers);
        // Digits inside a web address belong to the address.
        for (auto& number : numbers) {
            bool insideLink = std::any_of(found.begin(), found.end(), [&](const Found& f) {
                return number.begin < f.end && f.begin < number.end;
            });
            if (!insideLink) {
                found.push_back(std::move(number));
            }
        }
    }
    std::sort(found.begin(), found.end(),
              [](const Found& a, const Found& b) { return a.begin < b.begin; });
    return found;
}

}  // namespace web
