/*
 * Turns an image into a JPEG file through libjpeg, row by row: the file is opened, the compressor
 * set up, each row repacked as RGB bytes and handed over, and the file closed.
 */
#include "JpegFile.h"

#include <QFile>

#include <cstdio>
#include <jpeglib.h>
#include <vector>

namespace {

constexpr int Quality = 92;
constexpr int DotsPerInch = 300;

} // namespace

bool WriteJpeg(const QImage& image, const QString& path)
{
    FILE* file = std::fopen(QFile::encodeName(path).constData(), "wb");
    if (!file)
        return false;

    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    // The error handler must be in place before the compressor is created, since creating it can
    // already report an error.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file);

    info.image_width = JDIMENSION(image.width());
    info.image_height = JDIMENSION(image.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults are a baseline JFIF file in YCbCr with luma sampled 2 x 2
    // against each chroma component; only quality and density are set.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, Quality, TRUE);
    // The density changes no pixels, only the printed size: 900 pixels at 300 per inch come out 3
    // inches wide.
    info.density_unit = 1; // dots per inch
    info.X_density = DotsPerInch;
    info.Y_density = DotsPerInch;

    jpeg_start_compress(&info, TRUE);
    std::vector<JSAMPLE> row(size_t(image.width()) * 3);
    // jpeg_write_scanlines advances next_scanline, which ends the loop.
    while (info.next_scanline < info.image_height) {
        const int y = int(info.next_scanline);
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            row[size_t(x) * 3] = JSAMPLE(qRed(pixel));
            row[size_t(x) * 3 + 1] = JSAMPLE(qGreen(pixel));
            row[size_t(x) * 3 + 2] = JSAMPLE(qBlue(pixel));
        }
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // Closing writes out what stdio still buffers, so a full disk may show only here.
    return std::fclose(file) == 0;
}
