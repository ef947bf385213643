/*
 * Decodes SVG files with librsvg, PNG files with cairo, and raw RGBA buffers into an immutable
 * shared image. The image paints into a rectangle on a cairo context, stretched to fit it. A
 * raster image is scaled straight from its surface. An SVG is first rendered at the rectangle's
 * device-pixel size, and the last render is kept for reuse.
 */
#include "render/DecodedImage.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <string_view>

#include "foundation/Log.h"

namespace render {

namespace {

bool hasExtension(std::string_view path, std::string_view extension) {
    if (path.size() < extension.size()) {
        return false;
    }
    std::string_view tail = path.substr(path.size() - extension.size());
    // Only the path's characters are lowercased, so the extension must be passed in lowercase;
    // "photo.PNG" matches ".png".
    return std::equal(tail.begin(), tail.end(), extension.begin(),
                      [](char a, char b) { return g_ascii_tolower(a) == b; });
}

}  // namespace

DecodedImage::DecodedImage(GObjectPtr<RsvgHandle> svg, ui::Size size)
    : svg_(std::move(svg)), size_(size) {}

DecodedImage::DecodedImage(CairoSurfacePtr raster, ui::Size size)
    : raster_(std::move(raster)), size_(size) {}

std::shared_ptr<const DecodedImage> DecodedImage::fromFile(const std::string& path) {
    // The type is chosen by the file's extension alone, not its content.
    if (hasExtension(path, ".svg")) {
        return fromSvg(path);
    }
    if (hasExtension(path, ".png")) {
        return fromPng(path);
    }
    foundation::Log::write("image: unsupported file type: " + path);
    return nullptr;
}

std::shared_ptr<const DecodedImage> DecodedImage::fromSvg(const std::string& path) {
    GError* error = nullptr;
    GObjectPtr<RsvgHandle> handle(rsvg_handle_new_from_file(path.c_str(), &error));
    if (!handle) {
        foundation::Log::write("image: cannot read " + path + ": " +
                               (error ? error->message : "?"));
        // g_clear_error frees the error and sets the pointer back to null.
        g_clear_error(&error);
        return nullptr;
    }
    gdouble width = 0;
    gdouble height = 0;
    // Documents whose size librsvg cannot give in pixels, or whose size is zero, are rejected.
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &width, &height) || width <= 0 ||
        height <= 0) {
        foundation::Log::write("image: no usable size in " + path);
        return nullptr;
    }
    return std::shared_ptr<const DecodedImage>(
        new DecodedImage(std::move(handle), {width, height}));
}

std::shared_ptr<const DecodedImage> DecodedImage::fromPng(const std::string& path) {
    // Cairo reports a failed read through an error surface's status, not a null pointer; the
    // owning pointer still destroys that surface.
    CairoSurfacePtr surface(cairo_image_surface_create_from_png(path.c_str()));
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
        foundation::Log::write("image: cannot read " + path + ": " +
                               cairo_status_to_string(cairo_surface_status(surface.get())));
        return nullptr;
    }
    ui::Size size{static_cast<double>(cairo_image_surface_get_width(surface.get())),
                  static_cast<double>(cairo_image_surface_get_height(surface.get()))};
    return std::shared_ptr<const DecodedImage>(new DecodedImage(std::move(surface), size));
}

std::shared_ptr<const DecodedImage> DecodedImage::fromRgba(const std::uint8_t* pixels,
                                                           std::size_t length, int width,
                                                           int height) {
    // Dividing the length, rather than multiplying the dimensions, keeps the check from
    // overflowing: 3×2 pixels need 24 bytes, and a length of 23 gives 23/4/3 = 1, which is less
    // than 2, so it is rejected.
    if (!pixels || width <= 0 || height <= 0 ||
        length / 4 / static_cast<std::size_t>(width) < static_cast<std::size_t>(height)) {
        return nullptr;
    }
    CairoSurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
        return nullptr;
    }
    // The flush before writing to the memory directly and the mark_dirty after it are the pair
    // cairo requires around direct access.
    cairo_surface_flush(surface.get());
    unsigned char* data = cairo_image_surface_get_data(surface.get());
    int stride = cairo_image_surface_get_stride(surface.get());
    for (int y = 0; y < height; ++y) {
        auto* row =
            reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        // Source rows are packed at width·4 bytes, while destination rows are `stride` bytes
        // apart, which may include padding.
        const std::uint8_t* source = pixels + static_cast<std::size_t>(y) * width * 4;
        for (int x = 0; x < width; ++x, source += 4) {
            // Cairo keeps native-endian ARGB words with the colour premultiplied by alpha.
            std::uint32_t a = source[3];
            // The products are truncated: red 200 at alpha 128 becomes 200·128/255 = 100.
            std::uint32_t r = source[0] * a / 255;
            std::uint32_t g = source[1] * a / 255;
            std::uint32_t b = source[2] * a / 255;
            row[x] = (a << 24) | (r << 16) | (g << 8) | b;
        }
    }
    cairo_surface_mark_dirty(surface.get());
    ui::Size size{static_cast<double>(width), static_cast<double>(height)};
    return std::shared_ptr<const DecodedImage>(new DecodedImage(std::move(surface), size));
}

void DecodedImage::paint(cairo_t* cr, const ui::Rect& rect, double alpha) const {
    if (rect.isEmpty() || alpha <= 0) {
        return;
    }
    // Raster images are scaled straight from their surface on each paint.
    if (!svg_) {
        paintSurface(cr, raster_.get(), size_, rect, alpha);
        return;
    }
    // The document is rendered once per device size and then blitted: rendering a full-screen
    // SVG at every frame would cost more than all the rest of the frame.
    double width = rect.width();
    double height = rect.height();
    // Converting to device distances makes the render match the pixels actually covered; the abs
    // values handle flipped transforms.
    cairo_user_to_device_distance(cr, &width, &height);
    int pixelWidth = static_cast<int>(std::ceil(std::abs(width)));
    int pixelHeight = static_cast<int>(std::ceil(std::abs(height)));
    if (cairo_surface_t* rendered = svgAtPixelSize(pixelWidth, pixelHeight)) {
        ui::Size renderedSize{static_cast<double>(pixelWidth), static_cast<double>(pixelHeight)};
        paintSurface(cr, rendered, renderedSize, rect, alpha);
    }
}

cairo_surface_t* DecodedImage::svgAtPixelSize(int width, int height) const {
    // Sizes over kLargestRender on either side give null, and paint() then draws nothing.
    if (width <= 0 || height <= 0 || width > kLargestRender || height > kLargestRender) {
        return nullptr;
    }
    // Only one render is kept, and only its size is compared, so painting at a new size replaces
    // it.
    if (rendered_ && cairo_image_surface_get_width(rendered_.get()) == width &&
        cairo_image_surface_get_height(rendered_.get()) == height) {
        return rendered_.get();
    }
    CairoSurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    CairoContextPtr cr(cairo_create(surface.get()));
    // The document is stretched to the rectangle, as a scaled image view would show it.
    cairo_scale(cr.get(), width / size_.width, height / size_.height);
    RsvgRectangle viewport{0, 0, size_.width, size_.height};
    GError* error = nullptr;
    // A failed render is logged, and the surface is still kept as the render for this size.
    if (!rsvg_handle_render_document(svg_.get(), cr.get(), &viewport, &error)) {
        foundation::Log::write(std::string("image: cannot paint SVG: ") +
                               (error ? error->message : "?"));
        g_clear_error(&error);
    }
    rendered_ = std::move(surface);
    return rendered_.get();
}

void DecodedImage::paintSurface(cairo_t* cr, cairo_surface_t* surface, ui::Size surfaceSize,
                                const ui::Rect& rect, double alpha) {
    cairo_save(cr);
    cairo_rectangle(cr, rect.x(), rect.y(), rect.width(), rect.height());
    cairo_clip(cr);
    cairo_translate(cr, rect.x(), rect.y());
    // This maps the surface's size onto the rectangle, which stretches the image when the aspect
    // ratios differ.
    cairo_scale(cr, rect.width() / surfaceSize.width, rect.height() / surfaceSize.height);
    cairo_set_source_surface(cr, surface, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    // Scaling up must not blend the outermost pixels with the transparency beyond the edge.
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
}

}  // namespace render
