#include "map/SearchText.h"

#include <unicode/normalizer2.h>
#include <unicode/translit.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <memory>
#include <mutex>

#include "foundation/Log.h"
#include "map/CharacterReadings.h"

namespace mapkit {

namespace {

// The transliterator takes long to make (its rules are compiled), so it is made once per process
// and shared under a lock.
struct Transliteration {
    std::once_flag made;
    std::mutex mutex;
    std::unique_ptr<icu::Transliterator> transliterator;

    void make() {
        std::call_once(made, [this] {
            UErrorCode status = U_ZERO_ERROR;
            transliterator.reset(icu::Transliterator::createInstance(
                "Han-Latin/Names; Latin-ASCII; Lower", UTRANS_FORWARD, status));
            if (U_FAILURE(status)) {
                transliterator.reset();
                foundation::Log::write(std::string("map search: no pinyin transliterator: ") +
                                       u_errorName(status));
            }
        });
    }
};

// Never destroyed: the first load may make it on its own thread, after the map data's state, and
// the exit stops and joins a load only as that state goes; until then its index may ask for pinyin
// for the last name. A shared object destroyed with the other statics could go first.
Transliteration& transliteration() {
    static auto* const shared = new Transliteration;
    return *shared;
}

bool isDropped(UChar32 c) {
    return u_isUWhiteSpace(c) || u_ispunct(c);
}

// The characters of a normalised name as its reading's syllables fall: a run of ASCII letters or
// of digits reads as one syllable (0 here), any other character as one of its own.
std::vector<char32_t> syllableCharacters(std::string_view name) {
    enum class Run { None, Letters, Digits };
    std::vector<char32_t> characters;
    Run run = Run::None;
    for (int32_t i = 0; i < static_cast<int32_t>(name.size());) {
        UChar32 c = 0;
        U8_NEXT(name.data(), i, static_cast<int32_t>(name.size()), c);
        const Run kind = c >= 'a' && c <= 'z'   ? Run::Letters
                         : c >= '0' && c <= '9' ? Run::Digits
                                                : Run::None;
        if (kind == Run::None) {
            characters.push_back(static_cast<char32_t>(c));
        } else if (kind != run) {
            characters.push_back(0);
        }
        run = kind;
    }
    return characters;
}

}  // namespace

std::string SearchText::normalize(std::string_view text) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* folding = icu::Normalizer2::getNFKCCasefoldInstance(status);
    icu::UnicodeString source = icu::UnicodeString::fromUTF8(
        icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    icu::UnicodeString folded = U_SUCCESS(status) ? folding->normalize(source, status) : source;
    if (U_FAILURE(status)) {
        folded = source;
    }
    icu::UnicodeString kept;
    for (int32_t i = 0; i < folded.length();) {
        const UChar32 c = folded.char32At(i);
        if (!isDropped(c)) {
            kept.append(c);
        }
        i += U16_LENGTH(c);
    }
    std::string result;
    kept.toUTF8String(result);
    return result;
}

std::string SearchText::syllablesOf(std::string_view name) {
    Transliteration& shared = transliteration();
    shared.make();
    icu::UnicodeString text = icu::UnicodeString::fromUTF8(
        icu::StringPiece(name.data(), static_cast<int32_t>(name.size())));
    {
        std::lock_guard lock(shared.mutex);
        if (!shared.transliterator) {
            return {};
        }
        shared.transliterator->transliterate(text);
    }
    std::string latin;
    text.toUTF8String(latin);
    return latin;
}

Pinyin SearchText::pinyinOf(std::string_view name) {
    return pinyinOf(name, syllablesOf(name));
}

Pinyin SearchText::pinyinOf(std::string_view name, std::string_view syllables) {
    Pinyin pinyin = pinyinFromSyllables(syllables);
    const std::vector<char32_t> characters = syllableCharacters(name);
    if (characters.size() != pinyin.syllableStarts.size()) {
        return pinyin;
    }
    for (std::size_t syllable = 0; syllable < characters.size(); ++syllable) {
        if (characters[syllable] == 0) {
            continue;
        }
        for (const std::string& reading : CharacterReadings::of(characters[syllable])) {
            if (reading != pinyin.spelling(syllable)) {
                pinyin.otherReadings.push_back({syllable, reading});
            }
        }
    }
    return pinyin;
}

Pinyin SearchText::pinyinFromSyllables(std::string_view syllables) {
    // Syllables are separated by spaces; a number is a syllable of its own ("dao100" is two).
    Pinyin pinyin;
    bool atStart = true;
    bool lastWasDigit = false;
    for (char c : syllables) {
        const bool digit = c >= '0' && c <= '9';
        if (!digit && !(c >= 'a' && c <= 'z')) {
            atStart = true;
            continue;
        }
        if (atStart || digit != lastWasDigit) {
            pinyin.syllableStarts.push_back(pinyin.full.size());
            pinyin.initials.push_back(c);
            atStart = false;
        }
        lastWasDigit = digit;
        pinyin.full.push_back(c);
    }
    return pinyin;
}

bool SearchText::isLatin(std::string_view text) {
    if (text.empty()) {
        return false;
    }
    for (char c : text) {
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) {
            return false;
        }
    }
    return true;
}

}  // namespace mapkit
