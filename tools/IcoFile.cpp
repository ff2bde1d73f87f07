/*
 * Assembles a one-image icon file in memory and writes it in one go. The directory entry comes
 * first and gives the size and offset of the bitmap, so both are computed before any byte is
 * stored. Behind it follow the information header, the palette, the colour rows and the mask, in
 * that fixed order.
 */
#include "IcoFile.h"

#include "LittleEndian.h"

#include <QFile>

#include <cstdint>
#include <vector>

namespace {

constexpr uint32_t PaletteEntries = 256;
constexpr uint32_t DirectorySize = 6 + 16;

} // namespace

bool WriteIco(const QImage& image, const QString& path)
{
    const uint32_t width = uint32_t(image.width());
    const uint32_t height = uint32_t(image.height());
    // Colour and mask rows are each padded to 4 bytes: at 32 x 32 they take 32 and 4 bytes, so
    // bitmapBytes is 40 + 1024 + 36 * 32 = 2216.
    const uint32_t colourRow = (width + 3) / 4 * 4;
    const uint32_t maskRow = (width + 31) / 32 * 4;
    const uint32_t bitmapBytes = 40 + PaletteEntries * 4 + (colourRow + maskRow) * height;

    std::vector<uint8_t> out;
    Put16(out, 0); // reserved
    Put16(out, 1); // icon
    Put16(out, 1); // one image
    // The directory keeps each dimension in one byte; 256 is stored as 0, which the format reads
    // as 256.
    out.push_back(uint8_t(width));
    out.push_back(uint8_t(height));
    out.push_back(0); // 256 colours
    out.push_back(0); // reserved
    Put16(out, 1);    // planes
    Put16(out, 8);    // bits per pixel
    Put32(out, bitmapBytes);
    Put32(out, DirectorySize);

    Put32(out, 40);
    Put32(out, width);
    Put32(out, height * 2); // colour bitmap and mask
    Put16(out, 1);
    Put16(out, 8);
    Put32(out, 0); // uncompressed
    Put32(out, (colourRow + maskRow) * height);
    Put32(out, 0);
    Put32(out, 0);
    Put32(out, PaletteEntries);
    Put32(out, 0);

    const QList<QRgb> colours = image.colorTable();
    for (uint32_t i = 0; i < PaletteEntries; ++i) {
        // Palette entries beyond the image's own colours are filled with black, as the header
        // announces 256.
        const QRgb colour = i < uint32_t(colours.size()) ? colours[qsizetype(i)] : qRgb(0, 0, 0);
        out.push_back(uint8_t(qBlue(colour)));
        out.push_back(uint8_t(qGreen(colour)));
        out.push_back(uint8_t(qRed(colour)));
        out.push_back(0);
    }
    for (int y = int(height) - 1; y >= 0; --y) {
        const uchar* row = image.constScanLine(y);
        // The scan line's bytes are copied unchanged as palette indices, which holds only for an
        // image with 8 bits per pixel.
        out.insert(out.end(), row, row + width);
        out.resize(out.size() + (colourRow - width), 0);
    }
    out.resize(out.size() + maskRow * height, 0);

    QFile file(path);
    return file.open(QIODevice::WriteOnly) &&
           file.write(reinterpret_cast<const char*>(out.data()), qint64(out.size())) == qint64(out.size());
}
