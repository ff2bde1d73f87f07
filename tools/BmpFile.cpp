/*
 * Builds the whole bitmap in one byte vector, headers first and then the pixel rows, and hands it
 * to the file in a single write. The sizes are worked out first because the headers state them
 * ahead of the pixels. The order of the Put calls is the file's layout.
 */
#include "BmpFile.h"

#include "LittleEndian.h"

#include <QFile>

#include <cstdint>
#include <vector>

namespace {

constexpr uint32_t HeadersSize = 14 + 40;
constexpr uint32_t PixelsPerMetre = 3780; // 96 pixels per inch

} // namespace

bool WriteBmp(const QImage& image, const QString& path)
{
    const uint32_t width = uint32_t(image.width());
    const uint32_t height = uint32_t(image.height());
    // Rounds the row up to a multiple of 4: a width of 5 gives 15 colour bytes and a 16-byte row.
    const uint32_t rowBytes = (width * 3 + 3) / 4 * 4;
    const uint32_t pixelBytes = rowBytes * height;

    std::vector<uint8_t> out;
    out.reserve(HeadersSize + pixelBytes);
    out.push_back('B');
    out.push_back('M');
    Put32(out, HeadersSize + pixelBytes);
    Put32(out, 0); // reserved
    Put32(out, HeadersSize);

    Put32(out, 40);
    Put32(out, width);
    Put32(out, height); // positive: rows bottom-up
    Put16(out, 1);      // planes
    Put16(out, 24);
    Put32(out, 0); // uncompressed
    Put32(out, pixelBytes);
    Put32(out, PixelsPerMetre);
    Put32(out, PixelsPerMetre);
    Put32(out, 0); // no colour table
    Put32(out, 0);

    // The counter is signed so that it can reach -1 and end the loop.
    for (int y = int(height) - 1; y >= 0; --y) {
        const size_t rowStart = out.size();
        for (int x = 0; x < int(width); ++x) {
            const QRgb pixel = image.pixel(x, y);
            out.push_back(uint8_t(qBlue(pixel)));
            out.push_back(uint8_t(qGreen(pixel)));
            out.push_back(uint8_t(qRed(pixel)));
        }
        out.resize(rowStart + rowBytes, 0);
    }

    QFile file(path);
    // A short write counts as failure too.
    return file.open(QIODevice::WriteOnly) &&
           file.write(reinterpret_cast<const char*>(out.data()), qint64(out.size())) == qint64(out.size());
}
