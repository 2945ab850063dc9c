#include "engine/render/Codec.h"

#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>
#include <memory>
#include <png.h>
#include <stdexcept>

namespace engine {

namespace {

bool isPng(std::string_view bytes) {
    return bytes.starts_with("\x89PNG\r\n\x1A\n");
}

bool isJpeg(std::string_view bytes) {
    return bytes.starts_with("\xFF\xD8\xFF");
}

std::optional<Size> checkedSize(unsigned width, unsigned height) {
    if (width == 0 || height == 0 || width > LARGEST_PICTURE_SIDE || height > LARGEST_PICTURE_SIDE)
        return std::nullopt;
    return Size{static_cast<float>(width), static_cast<float>(height)};
}

Bitmap bitmapOf(Size size) {
    return {static_cast<int>(size.width), static_cast<int>(size.height)};
}

std::size_t pixelsOf(std::size_t width, std::size_t height) {
    return width * height;
}

class PngReader {
public:
    explicit PngReader(std::string_view bytes) {
        if (png_image_begin_read_from_memory(&_image, bytes.data(), bytes.size()) != 0)
            _size = checkedSize(_image.width, _image.height);
    }
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;
    ~PngReader() { png_image_free(&_image); }

    [[nodiscard]] std::optional<Size> size() const { return _size; }

    std::optional<Bitmap> read(std::size_t mostPixels) {
        if (!_size || pixelsOf(_image.width, _image.height) > mostPixels)
            return std::nullopt;
        Bitmap bitmap = bitmapOf(*_size);
        _image.format = PNG_FORMAT_RGBA;
        if (png_image_finish_read(&_image, nullptr, bitmap.pixels().data(), 0, nullptr) == 0)
            return std::nullopt;
        return bitmap;
    }

private:
    png_image _image{.version = PNG_IMAGE_VERSION};
    std::optional<Size> _size;
};

struct JpegError : std::runtime_error {
    JpegError() : std::runtime_error("the JPEG coder failed") {}
};

/// By default the library ends the process on an error, and paints the rest of a cut file grey with a warning.
jpeg_error_mgr* throwing(jpeg_error_mgr& errors) {
    jpeg_std_error(&errors);
    errors.error_exit = [](j_common_ptr) { throw JpegError{}; };
    errors.emit_message = [](j_common_ptr, int level) {
        if (level < 0)
            throw JpegError{};
    };
    return &errors;
}

class JpegReader {
public:
    explicit JpegReader(std::string_view bytes) {
        _coder.err = throwing(_errors);
        jpeg_create_decompress(&_coder);
        try {
            jpeg_mem_src(&_coder, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
            jpeg_read_header(&_coder, TRUE);
            _size = checkedSize(_coder.image_width, _coder.image_height);
        } catch (const JpegError&) {
            _size.reset();
        }
    }
    JpegReader(const JpegReader&) = delete;
    JpegReader& operator=(const JpegReader&) = delete;
    ~JpegReader() { jpeg_destroy_decompress(&_coder); }

    [[nodiscard]] std::optional<Size> size() const { return _size; }

    std::optional<Bitmap> read(std::size_t mostPixels) {
        if (!_size)
            return std::nullopt;
        _coder.out_color_space = JCS_EXT_RGBA;
        try {
            if (!scaleToFit(mostPixels))
                return std::nullopt;
            Bitmap bitmap{static_cast<int>(_coder.output_width), static_cast<int>(_coder.output_height)};
            jpeg_start_decompress(&_coder);
            for (int y = 0; y < bitmap.height(); ++y) {
                auto* row = reinterpret_cast<JSAMPROW>(&bitmap.at(0, y));
                jpeg_read_scanlines(&_coder, &row, 1);
            }
            return bitmap;
        } catch (const JpegError&) {
            return std::nullopt;
        }
    }

private:
    /// The coder leaves out the finer detail of a smaller scale, so the full size is never held.
    bool scaleToFit(std::size_t mostPixels) {
        constexpr unsigned SMALLEST = 8;
        _coder.scale_num = 1;
        for (_coder.scale_denom = 1; _coder.scale_denom <= SMALLEST; _coder.scale_denom *= 2) {
            jpeg_calc_output_dimensions(&_coder);
            if (pixelsOf(_coder.output_width, _coder.output_height) <= mostPixels)
                return true;
        }
        return false;
    }

    jpeg_error_mgr _errors{};
    jpeg_decompress_struct _coder{};
    std::optional<Size> _size;
};

} // namespace

std::optional<Bitmap> decodePicture(std::string_view bytes, std::size_t mostPixels) {
    if (bytes.size() > LARGEST_PICTURE_FILE)
        return std::nullopt;
    if (isPng(bytes))
        return PngReader{bytes}.read(mostPixels);
    return isJpeg(bytes) ? JpegReader{bytes}.read(mostPixels) : std::nullopt;
}

std::optional<Size> pictureSize(std::string_view bytes) {
    if (isPng(bytes))
        return PngReader{bytes}.size();
    return isJpeg(bytes) ? JpegReader{bytes}.size() : std::nullopt;
}

std::string encodePng(const Bitmap& bitmap) {
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(bitmap.width()),
                    .height = static_cast<png_uint_32>(bitmap.height()),
                    .format = PNG_FORMAT_RGBA};
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string bytes(size, '\0');
    if (png_image_write_to_memory(&image, bytes.data(), &size, 0, bitmap.pixels().data(), 0, nullptr) == 0)
        throw std::runtime_error(std::string{"cannot encode a PNG: "} + image.message);
    bytes.resize(size);
    return bytes;
}

std::string encodeJpeg(const Bitmap& bitmap, int quality) {
    jpeg_error_mgr errors{};
    jpeg_compress_struct coder{};
    coder.err = throwing(errors);
    jpeg_create_compress(&coder);
    const std::unique_ptr<jpeg_compress_struct, decltype(&jpeg_destroy_compress)> cleanUp{&coder,
                                                                                          jpeg_destroy_compress};
    coder.image_width = static_cast<JDIMENSION>(bitmap.width());
    coder.image_height = static_cast<JDIMENSION>(bitmap.height());
    coder.input_components = 4;
    coder.in_color_space = JCS_EXT_RGBA;
    jpeg_set_defaults(&coder);
    jpeg_set_quality(&coder, quality, TRUE);

    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&coder, &buffer, &size);
    jpeg_start_compress(&coder, TRUE);
    for (std::size_t start = 0; start < bitmap.pixels().size(); start += coder.image_width) {
        // The library only reads the row, but its interface predates const.
        auto* row = reinterpret_cast<JSAMPROW>(const_cast<Pixel*>(&bitmap.pixels()[start]));
        jpeg_write_scanlines(&coder, &row, 1);
    }
    jpeg_finish_compress(&coder);

    const std::unique_ptr<unsigned char, decltype(&std::free)> written{buffer, std::free};
    return {reinterpret_cast<const char*>(written.get()), size};
}

} // namespace engine
