#include "JpegDecoder.h"

#include <csetjmp>
#include <cstddef>
#include <cstdio> // jpeglib.h uses FILE without including it

#include <jpeglib.h>

namespace jpeg {
namespace {

// What we agree to decode. The information picture is 900 x 500; anything
// near these limits is a damaged or hostile header, refused before allocating.
constexpr JDIMENSION MaxSide = 16384;
constexpr uint64_t MaxPixels = uint64_t{1} << 24;
// A progressive file may repeat scans without end, and libjpeg reads them all.
constexpr int MaxScans = 500;

// libjpeg reports an error by calling error_exit, which must not return; the
// default prints to stderr and ends the process. Ours jumps back to DecodeInto.
struct Failure {
    jpeg_error_mgr errors;
    jpeg_progress_mgr progress;
    std::jmp_buf jump;
};

[[noreturn]] void Fail(j_common_ptr info)
{
    std::longjmp(static_cast<Failure*>(info->client_data)->jump, 1);
}

// Level -1 is a warning about damaged data (corrupt entropy data, premature
// end of file): the picture would come out wrong, so it fails like an error.
// Higher levels are trace messages and are dropped.
void OnMessage(j_common_ptr info, int level)
{
    if (level < 0) {
        Fail(info);
    }
}

void Silent(j_common_ptr) {}

void LimitScans(j_common_ptr info)
{
    if (reinterpret_cast<j_decompress_ptr>(info)->input_scan_number > MaxScans) {
        Fail(info);
    }
}

bool Acceptable(const jpeg_decompress_struct& info)
{
    return info.image_width <= MaxSide && info.image_height <= MaxSide &&
           uint64_t{info.image_width} * info.image_height <= MaxPixels;
}

// Everything libjpeg can jump out of happens in here. Nothing in this frame
// needs a destructor, and the only state that survives a jump lives in the
// caller's objects, so the longjmp skips nothing.
bool DecodeInto(jpeg_decompress_struct& info, std::span<const uint8_t> bytes, DecodedImage& image)
{
    Failure failure{};
    info.err = jpeg_std_error(&failure.errors);
    failure.errors.error_exit = Fail;
    failure.errors.emit_message = OnMessage;
    failure.errors.output_message = Silent;
    failure.progress.progress_monitor = LimitScans;
    info.client_data = &failure;
    if (setjmp(failure.jump) != 0) {
        jpeg_destroy_decompress(&info);
        return false;
    }

    jpeg_create_decompress(&info);
    info.progress = &failure.progress;
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    if (!Acceptable(info)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);

    image.width = static_cast<int32_t>(info.output_width);
    image.height = static_cast<int32_t>(info.output_height);
    const size_t stride = size_t{info.output_width} * 3;
    image.rgb.resize(stride * info.output_height);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = image.rgb.data() + stride * info.output_scanline;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

} // namespace

std::optional<DecodedImage> DecodeJpeg(std::span<const uint8_t> bytes)
{
    jpeg_decompress_struct info{};
    DecodedImage image;
    if (!DecodeInto(info, bytes, image)) {
        return std::nullopt;
    }
    return image;
}

} // namespace jpeg
