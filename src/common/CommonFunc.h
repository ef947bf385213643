#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/ImageOrientation.h"
#include "foundation/Bytes.h"
#include "foundation/Date.h"
#include "ui/AlertViewDelegate.h"
#include "ui/Button.h"
#include "ui/ControlState.h"
#include "ui/Geometry.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/View.h"
#include "ui/ViewController.h"

namespace common {

// The general utility class: text checks, device facts, files in the documents folder, alerts,
// dates, digests, AES, images, JSON, user defaults and the application's busy indicator. All are
// class operations without state, except the busy indicator, one object for the whole process.
//
// Facts that only a phone has (interface idiom, system version, vendor identifier, carrier,
// Wi-Fi network) answer the empty or unknown value that the phone gives when it lacks them.
class CommonFunc {
  public:
    CommonFunc() = delete;

    // Texts (CommonFuncText.cpp). Texts are UTF-8; "characters" are Unicode code points.

    // Without white space and line breaks at either end.
    static std::string trim(std::string_view text);
    // Whether `text` contains `find`; an empty `find` is found nowhere.
    static bool isExists_find(std::string_view text, std::string_view find);
    // Whether some character is none of the ASCII letters, digits, blank and the punctuation
    // ",./;'_|[]<>?:{}@$%&*-()" (compared ignoring case); false for an empty text.
    static bool isIncludeChinese(std::string_view text);
    // Whether some character is an ASCII letter, blank or one of the punctuation above; true
    // for an empty text.
    static bool isExistsAtoZ(std::string_view text);
    // The same with digits counted too; true for an empty text.
    static bool isIncludeNonChineseChar(std::string_view text);
    // A Latin name: the lower-cased text is letters, then letters, ".", "," and white space.
    // False for an empty text.
    static bool isCorrectEngName(std::string_view text);
    static bool isOnlyAtoZ(std::string_view text);
    // Only ASCII letters and what is allowed besides; true for an empty text.
    static bool isOnlyAtoZ_allowFullstop_allowSapce_allowComma(std::string_view text,
                                                               bool allowFullstop, bool allowSpace,
                                                               bool allowComma);
    // Letters and digits, then also "(", ")", "." and "/"; true for an empty text.
    static bool isValidID(std::string_view text);
    // False for texts of four characters or fewer.
    static bool isValidEmail(std::string_view text);
    // Only digits (and white space when allowed); true for an empty text.
    static bool isOnlyDigit_allowSapce(std::string_view text, bool allowSpace);
    // Whether the text is "<" or ">".
    static bool isXMLEscapeCharacter(std::string_view text);
    // Percent-escapes the UTF-8 bytes of everything but letters, digits, "-", ".", "_" and "~".
    static std::string urlEncode(std::string_view text);
    // The text after a round trip through Big5-HKSCS; none when it has characters that the
    // encoding lacks.
    static std::optional<std::string> stringEncodingBig5(std::string_view text);
    // The text's floating value as money in the device's locale, without a currency symbol and
    // with at most `maxFractionDigits` decimals ("1234.5" with 2 reads "1,234.50" in English).
    static std::string formatCurrency_withMaxFractionDigits(std::string_view amount,
                                                            int maxFractionDigits);
    static std::string formatCurrency(std::string_view amount);

    // Device facts (CommonFuncDevice.cpp).

    // Always false: the application runs as a phone.
    static bool isIPAD();
    // The phone's system version; there is none here, so the text is empty and the number 0.
    static double iOSVersion();
    static std::string iOSVersionString();
    // The phone's model text and vendor identifier: empty, as there is no phone.
    static std::string deviceModel();
    static std::string deviceID();
    // The machine name ("x86_64").
    static std::string getDeviceHardwareName();
    // "mobile country code:mobile network code:carrier name"; each part is empty without a SIM,
    // which is always the case here, so the answer is "::".
    static std::string getNetworkCarrier();
    // The Wi-Fi network's information; none, as no Wi-Fi interface reports any here.
    static std::optional<nlohmann::json> getSSID();
    static std::optional<nlohmann::json> fetchSSIDInfo();
    // The IPv4 address of the interface "en0" as dotted text, or "error" when the interfaces
    // cannot be read or "en0" has no IPv4 address.
    static std::string getIPAddress();
    // 1 when the application window is not 568 points high (also when there is no window),
    // else 0.
    static int getScreenHeight();

    // Files in the documents folder (CommonFuncDevice.cpp). Leading "/" of a name are dropped,
    // so a name always stays inside the folder's path.
    static bool isFileExistsInDocument(std::string_view fileName);
    static std::string getFullfilePathInDocument(std::string_view fileName);
    // The same path as a "file://" URL.
    static std::string getFullfileURLInDocument(std::string_view fileName);

    // Alerts and screens (CommonFuncInterface.cpp).

    // An alert with the message and one button "OK"; without a title the alert has none.
    static void showMsg(const std::string& message);
    static void showMsg_withTitle(const std::string& message,
                                  const std::optional<std::string>& title);
    static void showMsg_withTitle_delegate(const std::string& message,
                                           const std::optional<std::string>& title,
                                           std::weak_ptr<ui::AlertViewDelegate> delegate);
    static void showMsg_withTitle_tag_delegate(const std::string& message,
                                               const std::optional<std::string>& title, int tag,
                                               std::weak_ptr<ui::AlertViewDelegate> delegate);
    // Walks up the controller's chain of parents and, from the topmost down, dismisses without
    // animation whatever each parent presents.
    static void popModalsToRootFrom(ui::ViewController& controller);
    // Hides the image views directly inside the scroll views among the web view's subviews:
    // the shadows drawn around a web page.
    static void removeBackgroundFromWebView(ui::View& webView);
    // The height that `text` needs at the label's width, font and line-break mode, on as many
    // lines as it takes.
    static double minimumHeightWithLabel_Text(const ui::Label& label, const std::string& text);
    // Sets the background image for the state. The platform's images have no cap insets, so the
    // whole image stretches over the button.
    static void button_withScaledBackgroundImage_forState(ui::Button& button,
                                                          std::shared_ptr<const ui::Image> image,
                                                          ui::ControlState state);
    // Does nothing; there is nothing to release.
    static void destory();

    // The busy indicator (`requests::BusyIndicator`): one indicator for the whole process, labelled
    // "Loading", made on first use. Showing it puts it on top of the view (on a window, above
    // the screens), covering it so that nothing below takes touches; hiding leaves it there,
    // hidden. These calls are not counted: one hide undoes any number of shows, and a hide before
    // any show does nothing; a request in flight that holds the indicator keeps it up.

    // On the application window; nothing happens when there is no window.
    static void showHUD(bool show);
    static void showHUD_toView(bool show, ui::View& view);
    // With a progress bar instead of the spinning mark.
    static void showHUD_withProgressBar(bool show, bool progressBar);
    // The operation behind the three above; nothing happens without a view.
    static void showHUD_toView_withProgressBar(bool show, ui::View* view, bool progressBar);
    // The progress (0 to 1) that the bar shows, once the indicator exists.
    static void updateHUBProgress(double progress);

    // Dates (CommonFuncData.cpp), in the device's time zone. Formats are ICU date patterns
    // ("yyyy-MM-dd HH:mm"), read and written in the root locale.
    static std::optional<foundation::Date> dateStringToDate_Format(std::string_view text,
                                                                   const std::string& format);
    static std::string dateToDateString_Format(foundation::Date date, const std::string& format);
    // None when the text does not read with `fromFormat`.
    static std::optional<std::string> dateStringToDateString_FromFormat_ToFormat(
        std::string_view text, const std::string& fromFormat, const std::string& toFormat);
    // A time stamp in milliseconds since 1970, as a number or as a text read by its leading
    // number.
    static std::string dateStringWithTimestamp_Format(double milliseconds,
                                                      const std::string& format);
    static std::string dateStringWithTimestamp_Format(std::string_view milliseconds,
                                                      const std::string& format);

    // JSON (CommonFuncData.cpp): compact text, and containers read back from text. Each answers
    // none when the value is not of the named kind or the text is not such JSON.
    static std::optional<std::string> jsonStringWithDictionary(const nlohmann::json& dictionary);
    static std::optional<std::string> jsonStringWithArray(const nlohmann::json& array);
    static std::optional<nlohmann::json> dictionaryWithJsonString(std::string_view text);
    static std::optional<nlohmann::json> arrayWithJsonString(std::string_view text);

    // User defaults (CommonFuncData.cpp), written to disk at once. A missing value stores
    // nothing. The changes answer whether the file holds them.
    static bool setUserDefaultWithKey_value(const std::string& key,
                                            const std::optional<std::string>& value);
    static std::optional<std::string> getUserDefaultWithKey(const std::string& key);
    static bool removeUserDefaultWithKey(const std::string& key);

    // Digests and AES (CommonFuncCrypto.cpp). Digests are lower-case hexadecimal text.
    static std::string md5WithString(std::string_view text);
    static std::string md5WithData(const foundation::Bytes& data);
    // HMAC-SHA1 of the text keyed with `key`: 40 digits.
    static std::string sha1_withKey(std::string_view text, std::string_view key);
    // AES-256 in CBC mode with an all-zero initial vector and PKCS#7 padding. The key is the
    // key text's UTF-8 bytes in 32 bytes: shorter keys are filled with zero bytes, longer ones
    // cut. None when the data does not decrypt.
    static std::optional<foundation::Bytes> AES256EncryptData_Key(const foundation::Bytes& data,
                                                                  std::string_view key);
    static std::optional<foundation::Bytes> AES256DecryptData_Key(const foundation::Bytes& data,
                                                                  std::string_view key);
    static std::optional<foundation::Bytes> AES256EncryptStringToData_Key(std::string_view text,
                                                                          std::string_view key);
    // None also when the decrypted bytes are not UTF-8 text.
    static std::optional<std::string> AES256DecryptDataToString_Key(const foundation::Bytes& data,
                                                                    std::string_view key);

    // Images (CommonFuncImage.cpp). Pixel and colour images are redrawn; the platform gives no
    // pixels of image files, so those, and images that cannot be drawn at the size asked,
    // answer the empty image.

    // The image drawn at exactly `size` (scale 1).
    static std::shared_ptr<const ui::Image> resizeImage_absoluteNewSize(
        const std::shared_ptr<const ui::Image>& image, ui::Size size);
    // An image larger than `size` in either direction is drawn smaller: with the ratio kept,
    // scaled to the width when it is wider than tall and to the height otherwise, to whole
    // points; without, at `size`. An image that fits is answered as it is.
    static std::shared_ptr<const ui::Image> resizeImage_newSize_isKeepRatio(
        const std::shared_ptr<const ui::Image>& image, ui::Size size, bool keepRatio);
    // The image redrawn upright for its orientation (see ImageOrientation); width and height
    // swap for the left and right forms. A value outside the eight orientations is logged as
    // "Invalid image orientation" and answers the empty image.
    static std::shared_ptr<const ui::Image> rotateImage_ImageOrientation(
        const std::shared_ptr<const ui::Image>& image, ImageOrientation orientation);
};

}  // namespace common
