#include "ui/ImageDecoder.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <fstream>
#include <regex>

#include "foundation/WholeFile.h"

namespace ui {

namespace {

bool endsWith(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

std::uint32_t bigEndian32(const unsigned char* bytes) {
    return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) |
           (std::uint32_t{bytes[2]} << 8) | std::uint32_t{bytes[3]};
}

// A PNG starts with an eight-byte signature and the IHDR chunk, whose first fields are the width
// and the height as big-endian 32-bit numbers.
std::optional<Size> pngSize(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::array<unsigned char, 24> header{};
    if (!file.read(reinterpret_cast<char*>(header.data()), header.size())) {
        return std::nullopt;
    }
    static constexpr std::array<unsigned char, 8> kSignature{0x89, 'P',  'N',  'G',
                                                             '\r', '\n', 0x1A, '\n'};
    if (!std::equal(kSignature.begin(), kSignature.end(), header.begin()) ||
        std::string(header.begin() + 12, header.begin() + 16) != "IHDR") {
        return std::nullopt;
    }
    Size size{static_cast<double>(bigEndian32(&header[16])),
              static_cast<double>(bigEndian32(&header[20]))};
    if (size.isEmpty()) {
        return std::nullopt;
    }
    return size;
}

// A decimal number that never throws: anything unreadable or out of range is 0.
double parseNumber(const std::string& text) {
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

// A length attribute of the root element, in pixels: the number, with "px" or no unit.
std::regex lengthPattern(const std::string& attribute) {
    return std::regex("\\s" + attribute + "\\s*=\\s*[\"']\\s*([0-9]*\\.?[0-9]+)\\s*(px)?\\s*[\"']");
}

double svgLength(const std::string& tag, const std::regex& pattern) {
    std::smatch match;
    if (!std::regex_search(tag, match, pattern)) {
        return 0;
    }
    return parseNumber(match[1].str());
}

// The width and height attributes of the root element, or the viewBox's extent when they are
// missing (or given in units other than pixels). Every image a screen names is measured here,
// and compiling a pattern costs far more than matching it, so the patterns are compiled once.
std::optional<Size> svgSize(const std::string& path) {
    static const std::regex kWidth = lengthPattern("width");
    static const std::regex kHeight = lengthPattern("height");
    static const std::regex kViewBox(
        "viewBox\\s*=\\s*[\"']\\s*[-0-9.]+[\\s,]+[-0-9.]+[\\s,]+([0-9.]+)[\\s,]+([0-9.]+)");
    std::string text = foundation::WholeFile::read(path).value_or("");
    std::size_t start = text.find("<svg");
    std::size_t end = start == std::string::npos ? start : text.find('>', start);
    if (end == std::string::npos) {
        return std::nullopt;
    }
    std::string tag = text.substr(start, end - start);
    Size size{svgLength(tag, kWidth), svgLength(tag, kHeight)};
    if (size.isEmpty()) {
        std::smatch match;
        if (std::regex_search(tag, match, kViewBox)) {
            size = {parseNumber(match[1].str()), parseNumber(match[2].str())};
        }
    }
    if (size.isEmpty()) {
        return std::nullopt;
    }
    return size;
}

class HeaderReader : public ImageDecoder {
  public:
    std::optional<Size> pixelSize(const std::string& path) const override {
        return endsWith(path, ".svg") ? svgSize(path) : pngSize(path);
    }
};

const HeaderReader gHeaderReader;
const ImageDecoder* gCurrent = &gHeaderReader;

}  // namespace

const ImageDecoder& ImageDecoder::current() {
    return *gCurrent;
}

void ImageDecoder::install(const ImageDecoder* decoder) {
    gCurrent = decoder ? decoder : &gHeaderReader;
}

}  // namespace ui
