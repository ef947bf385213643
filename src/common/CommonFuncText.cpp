/*
 * Checks, trims, converts and formats text for the app, using ICU for Unicode work and
 * foundation::Regex for whole-text pattern checks. forEachCodePoint decodes UTF-8 one code point
 * at a time; trim and the character-set checks build on it. A character counts as in a set when
 * it, or its case fold, is one of the set's ASCII characters, and the sets are built from the
 * letter, digit and punctuation constants. The Big5 helpers share a converter opened with stop
 * callbacks. Both encode and decode use ICU's two-pass pattern: a first call without a buffer
 * reports the length, and a second call fills a buffer of that size.
 */
#include <unicode/decimfmt.h>
#include <unicode/locid.h>
#include <unicode/numfmt.h>
#include <unicode/uchar.h>
#include <unicode/ucnv.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <memory>

#include "common/CommonFunc.h"
#include "foundation/Log.h"
#include "foundation/Regex.h"
#include "foundation/Text.h"

namespace common {

namespace {

constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::string_view kDigits = "0123456789";
// The punctuation of the character checks; it ends with a blank.
constexpr std::string_view kPunctuation = ",./;'_|[]<>?:{}@$%&*-() ";
constexpr std::size_t kShortestEmail = 5;

// Walks the code points of a UTF-8 text; an invalid byte reads as U+FFFD.
template <class Visit>
void forEachCodePoint(std::string_view text, Visit visit) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    auto length = static_cast<std::int32_t>(text.size());
    std::int32_t offset = 0;
    while (offset < length) {
        std::int32_t start = offset;
        UChar32 c = 0;
        // U8_NEXT moves offset past one code point of 1 to 4 bytes and yields a negative value for
        // a malformed sequence; the visitor receives the byte range [start, offset) of that code
        // point.
        U8_NEXT(bytes, offset, length, c);
        if (c < 0) {
            c = 0xFFFD;
        }
        // A visitor that returns false ends the walk early.
        if (!visit(c, static_cast<std::size_t>(start), static_cast<std::size_t>(offset))) {
            return;
        }
    }
}

// Whether `c`, or the character it folds to when case is ignored, is one of the ASCII
// characters of `set`.
bool isInSet(UChar32 c, std::string_view set) {
    auto inAscii = [set](UChar32 candidate) {
        return candidate >= 0 && candidate < 0x80 &&
               set.find(static_cast<char>(candidate)) != std::string_view::npos;
    };
    // Case folding lets a non-ASCII character whose fold is ASCII count as in the set, such as
    // U+212A KELVIN SIGN, which folds to 'k'.
    return inAscii(c) || inAscii(u_foldCase(c, U_FOLD_CASE_DEFAULT));
}

// Whether some character of the text is (or, with `wanted` false, is not) in the set.
bool hasCharacterWhereInSetIs(std::string_view text, std::string_view set, bool wanted) {
    bool found = false;
    forEachCodePoint(text, [&](UChar32 c, std::size_t, std::size_t) {
        // The walk stops at the first match, so found stays true. Otherwise the last assignment
        // leaves it false, and empty text never assigns it, so empty text gives false.
        found = isInSet(c, set) == wanted;
        return !found;
    });
    return found;
}

bool containsAnyOf(std::string_view text, std::string_view set) {
    return hasCharacterWhereInSetIs(text, set, true);
}

bool containsOtherThan(std::string_view text, std::string_view set) {
    return hasCharacterWhereInSetIs(text, set, false);
}

bool isWhiteSpaceOrLineBreak(UChar32 c) {
    // Tab through carriage return, and NEL, are control characters to u_charType rather than
    // separators, so they are tested here first.
    if ((c >= 0x09 && c <= 0x0D) || c == 0x85) {
        return true;
    }
    auto type = u_charType(c);
    return type == U_SPACE_SEPARATOR || type == U_LINE_SEPARATOR || type == U_PARAGRAPH_SEPARATOR;
}

std::string lowercased(std::string_view text) {
    std::string lower;
    // Lowercases under the root locale, so locale-specific rules such as the Turkish dotted and
    // dotless i do not apply.
    icu::UnicodeString::fromUTF8(
        icu::StringPiece(text.data(), static_cast<std::int32_t>(text.size())))
        .toLower(icu::Locale::getRoot())
        .toUTF8String(lower);
    return lower;
}

struct ConverterCloser {
    void operator()(UConverter* converter) const { ucnv_close(converter); }
};
using Converter = std::unique_ptr<UConverter, ConverterCloser>;

// A converter that stops at the first character it cannot map, instead of substituting one.
Converter strictConverter(const char* name) {
    UErrorCode status = U_ZERO_ERROR;
    // If opening fails, the pointer stays null, and the log line names the encoding that was asked
    // for.
    Converter converter(ucnv_open(name, &status));
    if (U_FAILURE(status)) {
        foundation::Log::write(std::string("CommonFunc: no converter for ") + name);
        return nullptr;
    }
    // Stop callbacks make a conversion report an error on an unmappable character instead of
    // writing a substitute.
    ucnv_setFromUCallBack(converter.get(), UCNV_FROM_U_CALLBACK_STOP, nullptr, nullptr, nullptr,
                          &status);
    ucnv_setToUCallBack(converter.get(), UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr,
                        &status);
    // If either callback could not be set, no converter is returned, so callers never get one that
    // substitutes.
    return U_SUCCESS(status) ? std::move(converter) : nullptr;
}

std::optional<std::string> encoded(UConverter& converter, const icu::UnicodeString& text) {
    UErrorCode status = U_ZERO_ERROR;
    // Preflight: with no buffer and a capacity of 0, ICU reports U_BUFFER_OVERFLOW_ERROR together
    // with the needed length, which is why that status is not treated as failure.
    std::int32_t length =
        ucnv_fromUChars(&converter, nullptr, 0, text.getBuffer(), text.length(), &status);
    if (status != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(status)) {
        return std::nullopt;
    }
    // The buffer holds exactly length bytes, leaving no room for a terminator; the resulting
    // not-terminated warning still passes U_SUCCESS.
    std::string bytes(static_cast<std::size_t>(length), '\0');
    // The status must be reset, because ICU functions do nothing when they are handed a failure
    // status.
    status = U_ZERO_ERROR;
    ucnv_fromUChars(&converter, bytes.data(), length, text.getBuffer(), text.length(), &status);
    return U_SUCCESS(status) ? std::optional(bytes) : std::nullopt;
}

std::optional<icu::UnicodeString> decoded(UConverter& converter, const std::string& bytes) {
    UErrorCode status = U_ZERO_ERROR;
    auto size = static_cast<std::int32_t>(bytes.size());
    std::int32_t length = ucnv_toUChars(&converter, nullptr, 0, bytes.data(), size, &status);
    if (status != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(status)) {
        return std::nullopt;
    }
    icu::UnicodeString text;
    status = U_ZERO_ERROR;
    // getBuffer(length) opens a writable buffer; releaseBuffer then sets the real length, or 0 on
    // failure, so the string is never left open.
    UChar* buffer = text.getBuffer(length);
    length = ucnv_toUChars(&converter, buffer, length, bytes.data(), size, &status);
    text.releaseBuffer(U_SUCCESS(status) ? length : 0);
    return U_SUCCESS(status) ? std::optional(text) : std::nullopt;
}

}  // namespace

std::string CommonFunc::trim(std::string_view text) {
    // begin starts past the end and end starts at 0, so text with only spaces and line breaks
    // leaves begin >= end and returns empty. For "  ab \n", begin ends at 2 and end at 4, giving
    // "ab".
    std::size_t begin = text.size();
    std::size_t end = 0;
    forEachCodePoint(text, [&](UChar32 c, std::size_t start, std::size_t next) {
        if (!isWhiteSpaceOrLineBreak(c)) {
            begin = std::min(begin, start);
            end = next;
        }
        return true;
    });
    return begin < end ? std::string(text.substr(begin, end - begin)) : std::string();
}

bool CommonFunc::isExists_find(std::string_view text, std::string_view find) {
    // An empty find returns false, although std::string_view::find would report a match at
    // position 0.
    return !find.empty() && text.find(find) != std::string_view::npos;
}

bool CommonFunc::isIncludeChinese(std::string_view text) {
    static const std::string kSet =
        std::string(kLetters) + std::string(kDigits) + std::string(kPunctuation);
    // True when any character lies outside the ASCII letters, digits and the listed punctuation.
    // This covers any non-ASCII character and also unlisted ASCII such as '+' or '!'; empty text
    // gives false.
    return containsOtherThan(text, kSet);
}

bool CommonFunc::isExistsAtoZ(std::string_view text) {
    static const std::string kSet = std::string(kLetters) + std::string(kPunctuation);
    // Empty text passes. Otherwise at least one letter or listed punctuation mark, the blank
    // included, must appear; "123" fails and "12 3" passes.
    return text.empty() || containsAnyOf(text, kSet);
}

bool CommonFunc::isIncludeNonChineseChar(std::string_view text) {
    static const std::string kSet =
        std::string(kDigits) + std::string(kLetters) + std::string(kPunctuation);
    // Empty text passes. Otherwise any letter, digit or listed punctuation mark is enough.
    return text.empty() || containsAnyOf(text, kSet);
}

bool CommonFunc::isCorrectEngName(std::string_view text) {
    // Lowercased first so the pattern lists only a-z. The text must start with a letter, followed
    // only by letters, full stops, commas or whitespace; "Li, M." passes and " Li" fails.
    return !text.empty() &&
           foundation::Regex::matchesWhole(R"([a-z]+[a-z.,\s]*)", lowercased(text));
}

bool CommonFunc::isOnlyAtoZ(std::string_view text) {
    return isOnlyAtoZ_allowFullstop_allowSapce_allowComma(text, false, false, false);
}

bool CommonFunc::isOnlyAtoZ_allowFullstop_allowSapce_allowComma(std::string_view text,
                                                                bool allowFullstop, bool allowSpace,
                                                                bool allowComma) {
    // Empty text counts as letters only, whatever the flags.
    if (text.empty()) {
        return true;
    }
    // With all three flags set, the class becomes "[A-Za-z,.\s]+"; a '.' inside a class is a
    // literal full stop.
    std::string pattern = "[A-Za-z";
    pattern += allowComma ? "," : "";
    pattern += allowFullstop ? "." : "";
    pattern += allowSpace ? R"(\s)" : "";
    pattern += "]+";
    return foundation::Regex::matchesWhole(pattern, text);
}

bool CommonFunc::isValidID(std::string_view text) {
    // Empty text passes; otherwise, after lowercasing, the first character must be a letter or a
    // digit.
    return text.empty() ||
           foundation::Regex::matchesWhole("[a-z0-9]+[a-z0-9.-/(/)]*", lowercased(text));
}

bool CommonFunc::isValidEmail(std::string_view text) {
    return foundation::Text::utf16Length(text) >= kShortestEmail &&
           foundation::Regex::matchesWhole(R"([A-Z0-9a-z._%+-]+@[A-Za-z0-9-_.]+\.[A-Za-z0-9]+)",
                                           text);
}

bool CommonFunc::isOnlyDigit_allowSapce(std::string_view text, bool allowSpace) {
    // Empty text passes; with allowSpace, any whitespace is accepted between the digits.
    return text.empty() ||
           foundation::Regex::matchesWhole(allowSpace ? R"([0-9\s]+)" : "[0-9]+", text);
}

bool CommonFunc::isXMLEscapeCharacter(std::string_view text) {
    // Only a text that is exactly one '<' or '>' matches; longer text containing them gives false.
    return text == "<" || text == ">";
}

std::string CommonFunc::urlEncode(std::string_view text) {
    return foundation::Text::percentEscape(text);
}

std::optional<std::string> CommonFunc::stringEncodingBig5(std::string_view text) {
    // Empty text gives an empty string rather than nullopt, and no converter is opened.
    if (text.empty()) {
        return std::string();
    }
    auto converter = strictConverter("Big5-HKSCS");
    if (!converter) {
        return std::nullopt;
    }
    auto unicode = icu::UnicodeString::fromUTF8(
        icu::StringPiece(text.data(), static_cast<std::int32_t>(text.size())));
    // Encodes to Big5-HKSCS and decodes back. Any character without a mapping stops the conversion
    // and the result is nullopt; otherwise the result is the text as it reads after the round
    // trip.
    auto bytes = encoded(*converter, unicode);
    auto back = bytes ? decoded(*converter, *bytes) : std::nullopt;
    if (!back) {
        return std::nullopt;
    }
    std::string result;
    // toUTF8String appends to result and returns a reference to it, which is copied into the
    // optional.
    return back->toUTF8String(result);
}

std::string CommonFunc::formatCurrency_withMaxFractionDigits(std::string_view amount,
                                                             int maxFractionDigits) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::NumberFormat> format(
        icu::NumberFormat::createCurrencyInstance(icu::Locale::getDefault(), status));
    auto* decimal = dynamic_cast<icu::DecimalFormat*>(format.get());
    if (U_FAILURE(status) || decimal == nullptr) {
        foundation::Log::write("CommonFunc: no currency format for the locale");
        return {};
    }
    icu::DecimalFormatSymbols symbols(*decimal->getDecimalFormatSymbols());
    // Emptying the currency symbol keeps the locale's grouping and decimal marks but drops the
    // symbol. Under en_US, "1234.6" with 0 digits gives "1,235".
    symbols.setSymbol(icu::DecimalFormatSymbols::kCurrencySymbol, icu::UnicodeString());
    decimal->setDecimalFormatSymbols(symbols);
    // A negative digit count is clamped to 0. Lowering the maximum below the pattern's minimum
    // also lowers the minimum, so whole amounts show no decimals.
    decimal->setMaximumFractionDigits(std::max(0, maxFractionDigits));
    icu::UnicodeString formatted;
    decimal->format(foundation::Text::doubleValue(amount), formatted);
    std::string text;
    return formatted.toUTF8String(text);
}

std::string CommonFunc::formatCurrency(std::string_view amount) {
    return formatCurrency_withMaxFractionDigits(amount, 0);
}

}  // namespace common
