/*
 * Decodes a JPEG with libjpeg or a PNG with libpng, only to learn whether that succeeds; the
 * pixels are thrown away. Both paths read the header first and refuse a picture of too many pixels
 * before its rows are decoded. A fatal libjpeg error must not return to the library, so it jumps
 * back into `jpegDecodesWhole`, which owns all that needs releasing.
 */
#include "server/Decoding.h"

#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>
#include <png.h>

#include <vector>

namespace server {

namespace {

/// A progressive picture can hold a great many scans, each of which walks the whole picture again.
constexpr int MOST_SCANS = 100;

// `manager` must stay first: libjpeg holds a pointer to it, which `leave` casts to the whole
// struct to reach `back`.
struct JpegFailure {
    jpeg_error_mgr manager{};
    std::jmp_buf back{};
};

[[noreturn]] void leave(j_common_ptr codec) {
    std::longjmp(reinterpret_cast<JpegFailure*>(codec->err)->back, 1);
}

// Called by libjpeg as it works: scan 100 still passes, and scan 101 ends the decoding as a
// failure.
void countScans(j_common_ptr codec) {
    if (reinterpret_cast<j_decompress_ptr>(codec)->input_scan_number > MOST_SCANS)
        leave(codec);
}

/// Everything that needs cleaning up lives outside, since leaving by `longjmp` runs no destructor.
bool decodeJpeg(jpeg_decompress_struct& codec, std::string_view bytes, std::uint64_t mostPixels,
                std::vector<JSAMPLE>& row) {
    jpeg_mem_src(&codec, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    if (jpeg_read_header(&codec, TRUE) != JPEG_HEADER_OK)
        return false;
    if (std::uint64_t{codec.image_width} * codec.image_height > mostPixels)
        return false;
    jpeg_start_decompress(&codec);
    row.resize(std::size_t{codec.output_width} * codec.output_components);
    while (codec.output_scanline < codec.output_height) {
        JSAMPROW rows[] = {row.data()};
        jpeg_read_scanlines(&codec, rows, 1);
    }
    jpeg_finish_decompress(&codec);
    // A picture cut short decodes with a warning, its missing rows filled in grey.
    return codec.err->num_warnings == 0;
}

bool jpegDecodesWhole(std::string_view bytes, std::uint64_t mostPixels) {
    jpeg_decompress_struct codec{};
    JpegFailure failure;
    codec.err = jpeg_std_error(&failure.manager);
    failure.manager.error_exit = leave;
    failure.manager.output_message = [](j_common_ptr) {};
    jpeg_progress_mgr progress{.progress_monitor = countScans};
    std::vector<JSAMPLE> row;
    // Gives 0 when set and 1 when `leave` jumps here. It comes before the codec is created, so
    // that an error in creating it has somewhere to land.
    if (setjmp(failure.back) != 0) {
        jpeg_destroy_decompress(&codec);
        return false;
    }
    jpeg_create_decompress(&codec);
    // Set only now, as creating the codec clears this field but keeps `err`.
    codec.progress = &progress;
    const bool whole = decodeJpeg(codec, bytes, mostPixels, row);
    jpeg_destroy_decompress(&codec);
    return whole;
}

bool pngDecodesWhole(std::string_view bytes, std::uint64_t mostPixels) {
    png_image image{.version = PNG_IMAGE_VERSION};
    if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) == 0)
        return false;
    if (std::uint64_t{image.width} * image.height > mostPixels) {
        png_image_free(&image);
        return false;
    }
    image.format = PNG_FORMAT_RGBA;
    // Four bytes for each pixel, so 400 x 354 takes 566,400 bytes.
    std::vector<png_byte> pixels(PNG_IMAGE_SIZE(image));
    return png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr) != 0 &&
           (image.warning_or_error & PNG_IMAGE_ERROR) == 0;
}

} // namespace

bool decodesWhole(std::string_view bytes, bool png, std::uint64_t mostPixels) {
    return png ? pngDecodesWhole(bytes, mostPixels) : jpegDecodesWhole(bytes, mostPixels);
}

} // namespace server
