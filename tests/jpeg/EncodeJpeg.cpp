/*
 * Builds the quadrant test image in memory, feeding libjpeg one generated RGB row at a time and
 * returning the finished stream.
 */
#include "EncodeJpeg.h"

#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

namespace jpegtest {

std::vector<uint8_t> EncodeQuadrants(int32_t width, int32_t height, bool progressive)
{
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // With a null buffer libjpeg allocates the output itself and leaves it to the caller to free.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // Reads in_color_space, so that must be set first; quality and progression then adjust these
    // defaults.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 95, TRUE);
    if (progressive) {
        jpeg_simple_progression(&info);
    }
    jpeg_start_compress(&info, TRUE);

    std::vector<uint8_t> row(static_cast<size_t>(width) * 3);
    while (info.next_scanline < info.image_height) {
        // Halves round down: at height 5, rows 0 and 1 are top.
        const bool top = info.next_scanline < info.image_height / 2;
        for (int32_t x = 0; x < width; ++x) {
            const bool left = x < width / 2;
            const Rgb c = top ? (left ? TopLeft : TopRight) : (left ? BottomLeft : BottomRight);
            row[x * 3 + 0] = c.r;
            row[x * 3 + 1] = c.g;
            row[x * 3 + 2] = c.b;
        }
        JSAMPROW rows = row.data();
        jpeg_write_scanlines(&info, &rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);

    // Buffer and size are final only after jpeg_finish_compress.
    std::vector<uint8_t> bytes(buffer, buffer + size);
    std::free(buffer);
    return bytes;
}

} // namespace jpegtest
