#include "IcoFile.h"

#include "LittleEndian.h"

#include <QFile>

#include <cstdint>
#include <vector>

namespace {

constexpr uint32_t PaletteEntries = 256;
constexpr uint32_t DirectorySize = 6 + 16;

}  // namespace

bool writeIco(const QImage& image, const QString& path)
{
    const uint32_t width = uint32_t(image.width());
    const uint32_t height = uint32_t(image.height());
    const uint32_t colourRow = (width + 3) / 4 * 4;
    const uint32_t maskRow = (width + 31) / 32 * 4;
    const uint32_t bitmapBytes = 40 + PaletteEntries * 4 + (colourRow + maskRow) * height;

    std::vector<uint8_t> out;
    put16(out, 0);  // reserved
    put16(out, 1);  // icon
    put16(out, 1);  // one image
    out.push_back(uint8_t(width));
    out.push_back(uint8_t(height));
    out.push_back(0);  // 256 colours
    out.push_back(0);  // reserved
    put16(out, 1);     // planes
    put16(out, 8);     // bits per pixel
    put32(out, bitmapBytes);
    put32(out, DirectorySize);

    put32(out, 40);
    put32(out, width);
    put32(out, height * 2);  // colour bitmap and mask
    put16(out, 1);
    put16(out, 8);
    put32(out, 0);  // uncompressed
    put32(out, (colourRow + maskRow) * height);
    put32(out, 0);
    put32(out, 0);
    put32(out, PaletteEntries);
    put32(out, 0);

    const QList<QRgb> colours = image.colorTable();
    for (uint32_t i = 0; i < PaletteEntries; ++i) {
        const QRgb colour = i < uint32_t(colours.size()) ? colours[qsizetype(i)] : qRgb(0, 0, 0);
        out.push_back(uint8_t(qBlue(colour)));
        out.push_back(uint8_t(qGreen(colour)));
        out.push_back(uint8_t(qRed(colour)));
        out.push_back(0);
    }
    for (int y = int(height) - 1; y >= 0; --y) {
        const uchar* row = image.constScanLine(y);
        out.insert(out.end(), row, row + width);
        out.resize(out.size() + (colourRow - width), 0);
    }
    out.resize(out.size() + maskRow * height, 0);

    QFile file(path);
    return file.open(QIODevice::WriteOnly)
        && file.write(reinterpret_cast<const char*>(out.data()), qint64(out.size())) == qint64(out.size());
}
