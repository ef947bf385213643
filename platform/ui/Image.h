#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/Color.h"
#include "ui/Geometry.h"

namespace ui {

// An immutable picture: nothing, a file resource, a solid colour or RGBA pixels. Its size is in
// points; `scale` is the number of pixels per point. Images are shared as
// std::shared_ptr<const Image>; every factory answers an image, never nullptr, so a missing
// resource shows as nothing instead of failing.
class Image {
  public:
    enum class Kind { Empty, File, SolidColor, Pixels };

    static std::shared_ptr<const Image> empty();
    // The image resource `name` from the resource folder (see resourceDirectory): name.svg, then
    // name@2x.png, then name.png; a name with its own extension is looked up as it is. An
    // unknown name or an unreadable file gives an empty image.
    static std::shared_ptr<const Image> named(const std::string& name);
    // The image file at `path` (SVG or PNG), or an empty image when it cannot be read.
    static std::shared_ptr<const Image> fromFile(const std::string& path, double scale = 1);
    // A rectangle of one colour, 1 x 1 point unless told otherwise.
    static std::shared_ptr<const Image> withColor(const Color& color, Size size = {1, 1});
    // Pixels row by row, four bytes (R, G, B, A) each; wrong-sized data gives an empty image.
    static std::shared_ptr<const Image> withPixels(std::vector<std::uint8_t> rgba, int pixelWidth,
                                                   int pixelHeight, double scale = 1);

    // The folder named by the environment variable ONDREL_RESOURCES, else the project's
    // resources/images folder.
    static std::string resourceDirectory();

    Kind kind() const { return kind_; }
    bool isEmpty() const { return kind_ == Kind::Empty; }
    Size size() const { return size_; }
    double scale() const { return scale_; }
    // The resource name the image was asked for (empty when it was not made by `named`).
    const std::string& name() const { return name_; }
    // The file the image comes from (File images only).
    const std::string& path() const { return path_; }
    // The colour of a SolidColor image.
    const Color& color() const { return color_; }
    // The pixels of a Pixels image and their dimensions.
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    int pixelWidth() const { return pixelWidth_; }
    int pixelHeight() const { return pixelHeight_; }

    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;

  private:
    Image() = default;
    static std::shared_ptr<const Image> load(const std::string& path, double scale,
                                             const std::string& name);

    Kind kind_ = Kind::Empty;
    Size size_;
    double scale_ = 1;
    std::string name_;
    std::string path_;
    Color color_;
    std::vector<std::uint8_t> pixels_;
    int pixelWidth_ = 0;
    int pixelHeight_ = 0;
};

}  // namespace ui
