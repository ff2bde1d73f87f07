#pragma once

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QRect>
#include <QString>

#include <cstdint>
#include <cstdlib>
#include <ostream>

// Access to the built-in pictures as the program gets them, and a colour
// type that prints readably in failures.
namespace pictures {

inline QByteArray Bytes(const QString& resource)
{
    QFile file(resource);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline QImage Image(const QString& resource)
{
    return QImage(resource).convertToFormat(QImage::Format_RGB32);
}

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Rgb& c)
{
    return out << "RGB(" << c.r << ", " << c.g << ", " << c.b << ")";
}

inline Rgb At(const QImage& picture, int x, int y)
{
    const QRgb p = picture.pixel(x, y);
    return {qRed(p), qGreen(p), qBlue(p)};
}

// Within `tolerance` in every channel: for the JPEG, whose colours drift.
inline bool Near(const Rgb& a, const Rgb& b, int tolerance)
{
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// Little-endian fields of the file formats.
inline uint32_t U16(const QByteArray& data, int offset)
{
    return uint32_t(uint8_t(data[offset])) | uint32_t(uint8_t(data[offset + 1])) << 8;
}

inline uint32_t U32(const QByteArray& data, int offset)
{
    return U16(data, offset) | U16(data, offset + 2) << 16;
}

constexpr Rgb Ground{155, 155, 155};
constexpr Rgb White{255, 255, 255};
constexpr Rgb Frame{1, 1, 1};
constexpr Rgb Interior{220, 234, 250};
constexpr Rgb CentimetreLine{208, 208, 208};
constexpr Rgb HiddenLine{214, 214, 214};
constexpr Rgb Wire{65, 65, 65};
constexpr Rgb Red{151, 17, 17};

} // namespace pictures

// Rectangles in failures, as the ranges the pictures are described in.
inline std::ostream& operator<<(std::ostream& out, const QRect& r)
{
    return out << "x " << r.left() << ".." << r.right() << ", y " << r.top() << ".." << r.bottom();
}
