#include "imageio/JpegCodec.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <memory>

// jpeglib.h expects size_t and FILE to be declared first.
#include <jpeglib.h>

namespace imageio {

namespace {

// libjpeg reports fatal errors through `error_exit`, which must not return. The library is C, so
// the only safe way out is a long jump back to the caller's setjmp; the functions that set it
// keep nothing with a destructor on their own frame, so the jump skips no destructor.
struct JpegErrorManager {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

[[noreturn]] void leaveOnError(j_common_ptr info) {
    auto* errors = reinterpret_cast<JpegErrorManager*>(info->err);
    std::longjmp(errors->jump, 1);
}

// Warnings and trace messages would go to stderr; broken pictures are reported by the answer.
void stayQuiet(j_common_ptr) {}

void installErrorManager(jpeg_common_struct& info, JpegErrorManager& errors) {
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = &leaveOnError;
    errors.manager.output_message = &stayQuiet;
}

// Reads the header and allocates `out` through a caller-owned object; answers whether the whole
// picture was decoded.
bool decodeInto(const std::uint8_t* data, std::size_t size, RgbaPixels* out) {
    jpeg_decompress_struct info;
    JpegErrorManager errors;
    installErrorManager(*reinterpret_cast<jpeg_common_struct*>(&info), errors);
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
    jpeg_read_header(&info, TRUE);
    if (!isAcceptableImageSize(info.image_width, info.image_height)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    info.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&info);
    out->width = static_cast<int>(info.output_width);
    out->height = static_cast<int>(info.output_height);
    const std::size_t stride = info.output_width * RgbaPixels::kBytesPerPixel;
    out->bytes.resize(stride * info.output_height);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = out->bytes.data() + info.output_scanline * stride;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

// The library allocates the output with malloc; answers whether the encoding finished.
bool encodeInto(const RgbaPixels* pixels, int quality, unsigned char** buffer,
                unsigned long* size) {
    jpeg_compress_struct info;
    JpegErrorManager errors;
    installErrorManager(*reinterpret_cast<jpeg_common_struct*>(&info), errors);
    if (setjmp(errors.jump)) {
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, buffer, size);
    info.image_width = static_cast<JDIMENSION>(pixels->width);
    info.image_height = static_cast<JDIMENSION>(pixels->height);
    info.input_components = static_cast<int>(RgbaPixels::kBytesPerPixel);
    info.in_color_space = JCS_EXT_RGBA;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    const std::size_t stride = static_cast<std::size_t>(pixels->width) * RgbaPixels::kBytesPerPixel;
    while (info.next_scanline < info.image_height) {
        // libjpeg's row type is not const, but compression only reads the rows.
        auto* row = const_cast<JSAMPLE*>(pixels->bytes.data() + info.next_scanline * stride);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

struct FreeDeleter {
    void operator()(unsigned char* memory) const { std::free(memory); }
};

}  // namespace

bool JpegCodec::looksLikeJpeg(std::span<const std::uint8_t> data) {
    return data.size() >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF;
}

std::optional<RgbaPixels> JpegCodec::decode(std::span<const std::uint8_t> data) {
    if (!looksLikeJpeg(data)) {
        return std::nullopt;
    }
    RgbaPixels pixels;
    if (!decodeInto(data.data(), data.size(), &pixels) || !pixels.isValid()) {
        return std::nullopt;
    }
    return pixels;
}

std::optional<std::vector<std::uint8_t>> JpegCodec::encode(const RgbaPixels& pixels, int quality) {
    if (!pixels.isValid()) {
        return std::nullopt;
    }
    unsigned char* raw = nullptr;
    unsigned long size = 0;
    bool finished = encodeInto(&pixels, std::clamp(quality, 1, 100), &raw, &size);
    std::unique_ptr<unsigned char, FreeDeleter> buffer(raw);
    if (!finished || !buffer) {
        return std::nullopt;
    }
    return std::vector<std::uint8_t>(buffer.get(), buffer.get() + size);
}

}  // namespace imageio
