/*
 * Answers the device facts: fixed empty or unknown values where only a phone has them, the machine
 * identifier, the IPv4 address of en0 and a check of the key window's height. Document file names
 * are joined under the documents folder after leading "/" are dropped. The URL form
 * percent-escapes every byte that is not a path character.
 */
#include <algorithm>
#include <cctype>
#include <filesystem>

#include "common/CommonFunc.h"
#include "common/NetworkInterfaces.h"
#include "foundation/Device.h"
#include "foundation/Paths.h"
#include "ui/Application.h"
#include "ui/Window.h"

namespace common {

namespace {

constexpr const char* kAddressInterface = "en0";
// The text handed back instead of an address when en0 has none or the interfaces cannot be read.
constexpr const char* kNoAddress = "error";
// The height of the tall phone screen, in points.
constexpr double kTallPhoneHeight = 568;

// Drops leading separators, so that a name cannot replace the folder's path with its own.
std::filesystem::path documentPath(std::string_view fileName) {
    // find_first_not_of gives npos for an empty name or one made only of "/", and min clamps that
    // to the size, so the substring is empty. For example, "//a.txt" becomes "a.txt".
    auto relative = fileName.substr(std::min(fileName.find_first_not_of('/'), fileName.size()));
    auto folder = foundation::Paths::documentsDirectory();
    // Joining an absolute path with operator/ would replace the folder, which is why the slashes
    // go first. An empty name answers the folder itself, without a trailing separator.
    return relative.empty() ? folder : folder / std::filesystem::path(relative);
}

// Characters that stand for themselves in the path of a URL.
bool isPathCharacter(unsigned char c) {
    // Letters and digits, the unreserved marks, the sub-delimiters, ":", "@" and "/" are the
    // characters a URI path may hold unescaped.
    static constexpr std::string_view kAllowed = "-._~!$&'()*+,;=:@/";
    return std::isalnum(c) != 0 || kAllowed.find(static_cast<char>(c)) != std::string_view::npos;
}

std::string fileUrl(const std::string& path) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string url = "file://";
    for (unsigned char c : path) {
        if (isPathCharacter(c)) {
            url.push_back(static_cast<char>(c));
        } else {
            // The high and low halves of the byte, as upper-case hex digits: a space (0x20)
            // becomes "%20".
            url += {'%', kHex[c >> 4], kHex[c & 0x0F]};
        }
    }
    return url;
}

}  // namespace

bool CommonFunc::isIPAD() {
    return false;
}

double CommonFunc::iOSVersion() {
    return 0;
}

std::string CommonFunc::iOSVersionString() {
    return {};
}

std::string CommonFunc::deviceModel() {
    return {};
}

std::string CommonFunc::deviceID() {
    return {};
}

std::string CommonFunc::getDeviceHardwareName() {
    return foundation::Device::machineIdentifier();
}

std::string CommonFunc::getNetworkCarrier() {
    // Country code, network code and carrier name, each empty: there is no SIM to read them from.
    return "::";
}

std::optional<nlohmann::json> CommonFunc::getSSID() {
    return std::nullopt;
}

std::optional<nlohmann::json> CommonFunc::fetchSSIDInfo() {
    return getSSID();
}

std::string CommonFunc::getIPAddress() {
    // value_or makes "error" the answer for both failure cases.
    return NetworkInterfaces::ipv4Address(kAddressInterface).value_or(kNoAddress);
}

int CommonFunc::getScreenHeight() {
    const auto& window = ui::Application::shared().keyWindow();
    double height = window ? window->frame().height() : 0;
    // For example, a window 480 points high gives 1, one 568 high gives 0, and no window counts as
    // height 0 and gives 1.
    return height != kTallPhoneHeight ? 1 : 0;
}

bool CommonFunc::isFileExistsInDocument(std::string_view fileName) {
    std::error_code error;
    // The error_code overload answers false when the path cannot be checked, instead of throwing.
    return std::filesystem::exists(documentPath(fileName), error);
}

std::string CommonFunc::getFullfilePathInDocument(std::string_view fileName) {
    return documentPath(fileName).string();
}

std::string CommonFunc::getFullfileURLInDocument(std::string_view fileName) {
    // The path is built as for the plain path and then escaped.
    return fileUrl(documentPath(fileName).string());
}

}  // namespace common
