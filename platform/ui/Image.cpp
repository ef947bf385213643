/*
 * Builds immutable images through factories that fall back to the shared empty image instead of
 * nullptr. named turns a resource name into candidate files in the resource folder and loads the
 * first regular file found. load asks the installed decoder for the pixel size and divides it by
 * the scale to get points. Colour and pixel images are checked for a usable size and stored
 * directly.
 */
#include "ui/Image.h"

#include <cstdlib>
#include <filesystem>

#include "foundation/Log.h"
#include "ui/ImageDecoder.h"

namespace ui {

namespace {

struct Candidate {
    std::string fileName;
    double scale;
};

std::vector<Candidate> candidatesFor(const std::string& name) {
    if (std::filesystem::path(name).has_extension()) {
        bool retina = name.find("@2x.") != std::string::npos;
        return {{name, retina ? 2.0 : 1.0}};
    }
    // The painter works at scale 2, so the @2x bitmap is the sharper choice over the 1x one.
    return {{name + ".svg", 1}, {name + "@2x.png", 2}, {name + ".png", 1}};
}

}  // namespace

std::shared_ptr<const Image> Image::empty() {
    static const std::shared_ptr<const Image> kEmpty(new Image());
    return kEmpty;
}

std::string Image::resourceDirectory() {
    // An unset or empty variable falls back to the folder fixed at build time.
    if (const char* configured = std::getenv("ONDREL_RESOURCES"); configured && *configured) {
        return configured;
    }
    return ONDREL_IMAGES_DIR;
}

std::shared_ptr<const Image> Image::named(const std::string& name) {
    if (name.empty()) {
        return empty();
    }
    std::filesystem::path folder(resourceDirectory());
    for (const auto& candidate : candidatesFor(name)) {
        std::error_code error;
        auto path = folder / candidate.fileName;
        // An error, such as an unreadable folder, counts as not found, so the next candidate is
        // tried.
        if (std::filesystem::is_regular_file(path, error)) {
            return load(path.string(), candidate.scale, name);
        }
    }
    return empty();
}

std::shared_ptr<const Image> Image::fromFile(const std::string& path, double scale) {
    return load(path, scale, {});
}

std::shared_ptr<const Image> Image::load(const std::string& path, double scale,
                                         const std::string& name) {
    auto pixels = ImageDecoder::current().pixelSize(path);
    if (!pixels || scale <= 0) {
        foundation::Log::write("Image: cannot read " + path);
        return empty();
    }
    std::shared_ptr<Image> image(new Image());
    image->kind_ = Kind::File;
    // Points are pixels divided by the scale: a 64x48 PNG at scale 2 becomes 32x24 points.
    image->size_ = {pixels->width / scale, pixels->height / scale};
    image->scale_ = scale;
    image->name_ = name;
    image->path_ = path;
    return image;
}

std::shared_ptr<const Image> Image::withColor(const Color& color, Size size) {
    if (size.isEmpty()) {
        return empty();
    }
    std::shared_ptr<Image> image(new Image());
    image->kind_ = Kind::SolidColor;
    image->size_ = size;
    image->color_ = color;
    return image;
}

std::shared_ptr<const Image> Image::withPixels(std::vector<std::uint8_t> rgba, int pixelWidth,
                                               int pixelHeight, double scale) {
    // Four bytes per pixel, so a 3x2 image needs exactly 24 bytes. Multiplying in size_t keeps the
    // product out of int arithmetic.
    bool wellFormed = pixelWidth > 0 && pixelHeight > 0 && scale > 0 &&
                      rgba.size() == static_cast<std::size_t>(pixelWidth) *
                                         static_cast<std::size_t>(pixelHeight) * 4;
    if (!wellFormed) {
        return empty();
    }
    std::shared_ptr<Image> image(new Image());
    image->kind_ = Kind::Pixels;
    image->size_ = {pixelWidth / scale, pixelHeight / scale};
    image->scale_ = scale;
    image->pixels_ = std::move(rgba);
    image->pixelWidth_ = pixelWidth;
    image->pixelHeight_ = pixelHeight;
    return image;
}

}  // namespace ui
