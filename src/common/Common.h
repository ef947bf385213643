#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/Session.h"
#include "ui/Color.h"

namespace common {

// Small stateless operations that screens of every subsystem share: the theme colours, the
// digest that passwords travel as, the texts of the present and the default booking time, and
// the device's model name that the logins report.
class Common {
  public:
    Common() = delete;

    // A colour from 0xRRGGBB; bits above the lowest 24 are ignored.
    static ui::Color colorWithHex_alpha(std::uint32_t hex, double alpha);

    // The MD5 digest of the text's UTF-8 bytes as 32 lower-case hexadecimal digits.
    static std::string md5HexDigest(std::string_view text);

    // The present moment as "yyyy-MM-dd HH:mm" in the device's time zone.
    static std::string postNowTime();
    // The preset booking time: one hour from now, or 8:00 of the next day from 22:00 on. Written
    // "2015-6-5 10:07": no leading zeros but in the minute, which always has two digits.
    static std::string postOneHourTime();
    // Compares two "yyyy-MM-dd HH:mm" texts to the minute: 1 when the first is later, -1 when it
    // is earlier, 0 when they are the same minute or either text does not read as a time.
    static int compareOneDay_withAnotherDay(std::string_view first, std::string_view second);

    // The device's model name ("iPhone 6") for this machine's identifier.
    static std::string deviceString();
    // The model name for a machine identifier such as "iPhone7,2". An identifier that the table
    // does not know is logged and answered as it is.
    static std::string deviceString(std::string_view machineIdentifier);

    // The single-device session guard: asks the server whether the login record has since been
    // taken over by another device and, if so, returns to a new login screen and says why a
    // second later. Fire and forget; without an id there is nothing to check.
    static void lgoutGetLoad(const std::optional<std::string>& loginRecordId);
    // The guard for the login record the edition stored, as every screen of it runs it.
    static void lgoutGetLoad(app::Edition edition);
};

}  // namespace common
