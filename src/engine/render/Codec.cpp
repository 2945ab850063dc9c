#include "engine/render/Codec.h"

#include <algorithm>
#include <array>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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

/// The JPEG library reports an error through `error_exit`, which must not return, and would paint the rest of a cut
/// file grey after a warning through `emit_message`. Both jump back to where `jpegSafely` was called, as libpng does
/// below, so the frames that they leave hold nothing to be destroyed.
struct JpegErrors {
    jpeg_error_mgr manager{}; ///< First, so that the library's pointer to it is one to the whole.
    std::jmp_buf back{};
};

[[noreturn]] void jumpBack(j_common_ptr coder) {
    std::longjmp(reinterpret_cast<JpegErrors*>(coder->err)->back, 1);
}

jpeg_error_mgr* jumping(JpegErrors& errors) {
    jpeg_std_error(&errors.manager);
    errors.manager.error_exit = jumpBack;
    errors.manager.emit_message = [](j_common_ptr coder, int level) {
        if (level < 0)
            jumpBack(coder);
    };
    return &errors.manager;
}

/// Runs calls into the library, which must leave nothing to destroy on their frames; false when it failed.
template <typename Call>
bool jpegSafely(JpegErrors& errors, const Call& call) {
    if (setjmp(errors.back) != 0)
        return false;
    call();
    return true;
}

class JpegReader {
public:
    explicit JpegReader(std::string_view bytes) {
        _coder.err = jumping(_errors);
        const bool read = jpegSafely(_errors, [this, bytes] {
            jpeg_create_decompress(&_coder);
            jpeg_mem_src(&_coder, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
            jpeg_read_header(&_coder, TRUE);
        });
        if (read)
            _size = checkedSize(_coder.image_width, _coder.image_height);
    }
    JpegReader(const JpegReader&) = delete;
    JpegReader& operator=(const JpegReader&) = delete;
    ~JpegReader() { jpeg_destroy_decompress(&_coder); }

    [[nodiscard]] std::optional<Size> size() const { return _size; }

    /// Begins to decode at the largest scale that fits, which gives the size of what is read.
    bool start(std::size_t mostPixels) {
        if (!_size)
            return false;
        _coder.out_color_space = JCS_EXT_RGBA;
        bool fits = false;
        return jpegSafely(_errors,
                          [this, mostPixels, &fits] {
                              fits = scaleToFit(mostPixels);
                              if (fits)
                                  jpeg_start_decompress(&_coder);
                          }) &&
               fits;
    }
    [[nodiscard]] int width() const { return static_cast<int>(_coder.output_width); }
    [[nodiscard]] int height() const { return static_cast<int>(_coder.output_height); }

    /// The next rows, after `start`.
    bool readRows(Pixel* first, int count) {
        return jpegSafely(_errors, [this, first, count] {
            for (int y = 0; y < count; ++y) {
                auto* row = reinterpret_cast<JSAMPROW>(first + static_cast<std::ptrdiff_t>(y) * width());
                jpeg_read_scanlines(&_coder, &row, 1);
            }
        });
    }

    std::optional<Bitmap> read(std::size_t mostPixels) {
        if (!start(mostPixels))
            return std::nullopt;
        Bitmap bitmap{width(), height()};
        if (!readRows(bitmap.pixels().data(), height()))
            return std::nullopt;
        return bitmap;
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

    JpegErrors _errors;
    jpeg_decompress_struct _coder{};
    std::optional<Size> _size;
};

/// Gathers what the JPEG encoder writes, a chunk at a time. Growing the text may fail, which must not be thrown
/// through the library's frames: it is noted, and the encoding is refused once the library is done.
class JpegSink {
public:
    JpegSink() {
        _manager.init_destination = [](j_compress_ptr coder) { of(coder).rewind(); };
        _manager.empty_output_buffer = [](j_compress_ptr coder) -> boolean {
            of(coder).keep(CHUNK);
            return TRUE;
        };
        _manager.term_destination = [](j_compress_ptr coder) {
            auto& sink = of(coder);
            sink.keep(CHUNK - sink._manager.free_in_buffer);
        };
    }
    JpegSink(const JpegSink&) = delete;
    JpegSink& operator=(const JpegSink&) = delete;

    jpeg_destination_mgr* manager() { return &_manager; }
    /// What was written, or none when it could not all be kept.
    std::optional<std::string> bytes() && { return _failed ? std::nullopt : std::optional{std::move(_bytes)}; }

private:
    static constexpr std::size_t CHUNK = 1U << 14U;

    static JpegSink& of(j_compress_ptr coder) { return *reinterpret_cast<JpegSink*>(coder->dest); }

    void keep(std::size_t count) noexcept {
        try {
            if (!_failed)
                _bytes.append(reinterpret_cast<const char*>(_chunk.data()), count);
        } catch (const std::bad_alloc&) {
            _failed = true;
        }
        rewind();
    }
    void rewind() noexcept {
        _manager.next_output_byte = _chunk.data();
        _manager.free_in_buffer = CHUNK;
    }

    jpeg_destination_mgr _manager{}; ///< First, so that the library's pointer to it is one to the whole.
    std::array<JOCTET, CHUNK> _chunk{};
    std::string _bytes;
    bool _failed = false;
};

/// libpng reports an error by jumping back to where this was called, so the frames that it leaves hold nothing to be
/// destroyed.
template <typename Call>
bool pngSafely(png_structp png, const Call& call) {
    if (setjmp(png_jmpbuf(png)) != 0)
        return false;
    call();
    return true;
}

/// A PNG read row by row, widened as the one-shot reader widens it: palettes, transparency chunks and grey become
/// RGBA, sixteen bits become eight, and opacity is added where there is none.
class PngBands final : public PictureReader {
public:
    PngBands(std::string bytes, std::size_t mostPixels) : _bytes(std::move(bytes)) {
        _png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, fail, ignore);
        _info = _png ? png_create_info_struct(_png) : nullptr;
        if (!_info || !pngSafely(_png, [this] { readHeader(); }))
            return;
        const auto size = checkedSize(png_get_image_width(_png, _info), png_get_image_height(_png, _info));
        if (!size ||
            pixelsOf(static_cast<std::size_t>(size->width), static_cast<std::size_t>(size->height)) > mostPixels)
            return;
        if (_interlaced) {
            // Its passes each cover the whole picture, so it is decoded whole.
            _whole = decodePicture(_bytes, mostPixels);
            if (_whole)
                setSize(_whole->width(), _whole->height());
            return;
        }
        if (png_get_rowbytes(_png, _info) == static_cast<std::size_t>(size->width) * sizeof(Pixel))
            setSize(static_cast<int>(size->width), static_cast<int>(size->height));
    }
    PngBands(const PngBands&) = delete;
    PngBands& operator=(const PngBands&) = delete;
    ~PngBands() override { png_destroy_read_struct(&_png, &_info, nullptr); }

private:
    bool readRows(Pixel* first, int count) override {
        if (_whole) {
            const auto start = static_cast<std::size_t>(rowsRead()) * static_cast<std::size_t>(width());
            std::copy_n(_whole->pixels().data() + start, static_cast<std::size_t>(count) * width(), first);
            return true;
        }
        return pngSafely(_png, [this, first, count] {
            for (int y = 0; y < count; ++y)
                png_read_row(_png, reinterpret_cast<png_bytep>(first + static_cast<std::ptrdiff_t>(y) * width()),
                             nullptr);
        });
    }

    void readHeader() {
        png_set_read_fn(_png, this, supply);
        png_set_benign_errors(_png, 1);
        png_read_info(_png, _info);
        const png_byte type = png_get_color_type(_png, _info);
        const png_byte depth = png_get_bit_depth(_png, _info);
        _interlaced = png_get_interlace_type(_png, _info) != PNG_INTERLACE_NONE;
        png_set_expand(_png);
        if ((type & PNG_COLOR_MASK_COLOR) == 0)
            png_set_gray_to_rgb(_png);
        // Sixteen bits are taken for linear light where the file does not say, and eight for what screens show.
        png_set_alpha_mode_fixed(_png, PNG_ALPHA_PNG, depth == 16 ? PNG_GAMMA_LINEAR : PNG_DEFAULT_sRGB);
        png_set_alpha_mode_fixed(_png, PNG_ALPHA_PNG, PNG_DEFAULT_sRGB);
        if (depth == 16)
            png_set_scale_16(_png);
        if ((type & PNG_COLOR_MASK_ALPHA) == 0 && png_get_valid(_png, _info, PNG_INFO_tRNS) == 0)
            png_set_add_alpha(_png, 0xFF, PNG_FILLER_AFTER);
        png_read_update_info(_png, _info);
    }

    static void supply(png_structp png, png_bytep into, std::size_t length) {
        auto& self = *static_cast<PngBands*>(png_get_io_ptr(png));
        if (length > self._bytes.size() - self._offset)
            png_error(png, "the file is cut short");
        std::memcpy(into, self._bytes.data() + self._offset, length);
        self._offset += length;
    }
    [[noreturn]] static void fail(png_structp png, png_const_charp /*message*/) { png_longjmp(png, 1); }
    static void ignore(png_structp /*png*/, png_const_charp /*message*/) {}

    std::string _bytes;
    std::size_t _offset = 0;
    png_structp _png = nullptr;
    png_infop _info = nullptr;
    bool _interlaced = false;
    std::optional<Bitmap> _whole;
};

class JpegBands final : public PictureReader {
public:
    JpegBands(std::string bytes, std::size_t mostPixels) : _bytes(std::move(bytes)), _reader(_bytes) {
        if (_reader.start(mostPixels))
            setSize(_reader.width(), _reader.height());
    }

private:
    bool readRows(Pixel* first, int count) override { return _reader.readRows(first, count); }

    std::string _bytes;
    JpegReader _reader; ///< Reads `_bytes`, so it comes after them.
};

} // namespace

bool PictureReader::read(std::span<Pixel> rows) {
    const int count =
        std::min(static_cast<int>(rows.size() / static_cast<std::size_t>(std::max(_width, 1))), _height - _rowsRead);
    if (_failed || count <= 0)
        return !_failed;
    _failed = !readRows(rows.data(), count);
    _rowsRead += count;
    return !_failed;
}

std::unique_ptr<PictureReader> PictureReader::open(std::string bytes, std::size_t mostPixels) {
    if (bytes.size() > LARGEST_PICTURE_FILE)
        return nullptr;
    std::unique_ptr<PictureReader> reader;
    if (isPng(bytes))
        reader = std::make_unique<PngBands>(std::move(bytes), mostPixels);
    else if (isJpeg(bytes))
        reader = std::make_unique<JpegBands>(std::move(bytes), mostPixels);
    if (!reader || reader->width() == 0)
        return nullptr;
    return reader;
}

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
    JpegErrors errors;
    jpeg_compress_struct coder{};
    coder.err = jumping(errors);
    const auto sink = std::make_unique<JpegSink>();
    const bool encoded = jpegSafely(errors, [&coder, &sink, &bitmap, quality] {
        jpeg_create_compress(&coder);
        coder.dest = sink->manager();
        coder.image_width = static_cast<JDIMENSION>(bitmap.width());
        coder.image_height = static_cast<JDIMENSION>(bitmap.height());
        coder.input_components = 4;
        coder.in_color_space = JCS_EXT_RGBA;
        jpeg_set_defaults(&coder);
        jpeg_set_quality(&coder, quality, TRUE);
        jpeg_start_compress(&coder, TRUE);
        for (std::size_t start = 0; start < bitmap.pixels().size(); start += coder.image_width) {
            // The library only reads the row, but its interface predates const.
            auto* row = reinterpret_cast<JSAMPROW>(const_cast<Pixel*>(&bitmap.pixels()[start]));
            jpeg_write_scanlines(&coder, &row, 1);
        }
        jpeg_finish_compress(&coder);
    });
    jpeg_destroy_compress(&coder);
    auto bytes = encoded ? std::move(*sink).bytes() : std::nullopt;
    if (!bytes)
        throw std::runtime_error("cannot encode a JPEG");
    return std::move(*bytes);
}

} // namespace engine
