#include "display/FlashDisc.h"
#include "display/TubeLayers.h"
#include "gases/GasTable.h"
#include "tube/FlashPainter.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using display::ExcitationFlashes;
using display::GlowLayer;
using display::RasterHeight;
using display::RasterWidth;

// The reference: the glow and the flashes as the window painted them with
// the toolkit's own painter, the cells scaled smooth, the discs filled.
void PaintGlowReference(QPainter& painter, const GlowLayer& glow, const QColor& colour)
{
    if (!glow.Lit())
        return;
    const float full = 0.4f * std::max(glow.Brightest(), 1.5f);
    QImage layer(GlowLayer::Columns, GlowLayer::Rows, QImage::Format_ARGB32_Premultiplied);
    for (int row = 0; row < layer.height(); ++row) {
        auto* line = reinterpret_cast<QRgb*>(layer.scanLine(row));
        for (int col = 0; col < layer.width(); ++col) {
            const float alpha = std::min(0.75f, glow.Cells()[size_t(row) * layer.width() + size_t(col)] / full);
            const int a = static_cast<int>(alpha * 255);
            line[col] = qRgba(colour.red() * a / 255, colour.green() * a / 255, colour.blue() * a / 255, a);
        }
    }
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(0, 0, layer.width() * GlowLayer::Cell, layer.height() * GlowLayer::Cell), layer);
    painter.restore();
}

void PaintFlashesReference(QPainter& painter, const std::vector<ExcitationFlashes::Flash>& flashes,
                           const QColor& colour)
{
    for (const ExcitationFlashes::Flash& flash : flashes) {
        int32_t row = flash.row + display::FlashFirstRow;
        for (const display::Span& span : display::FlashSpans) {
            painter.fillRect(QRect(flash.col + span.first, row, span.last - span.first + 1, 1), colour);
            ++row;
        }
    }
}

// A raster whose every pixel differs from its neighbours, with marks in it.
display::TubeBitmap StripedRaster()
{
    std::vector<uint32_t> picture(size_t(RasterWidth) * RasterHeight);
    for (int32_t row = 0; row < RasterHeight; ++row)
        for (int32_t col = 0; col < RasterWidth; ++col)
            picture[size_t(row) * RasterWidth + size_t(col)] = qRgb(col % 256, row, (col * 7 + row * 3) % 256);
    display::TubeBitmap raster(picture);
    raster.SelectNotXor();
    for (int32_t k = 0; k < 40; ++k)
        raster.ToggleMark(20 * k, (k * 37) % RasterHeight);
    return raster;
}

// Excitations in clusters of every density, at the edges and corners too.
GlowLayer LitGlow()
{
    GlowLayer glow;
    const int32_t places[][3] = {{0, 0, 9},     {824, 226, 9}, {400, 0, 3},   {0, 120, 30},
                                 {600, 110, 1}, {300, 60, 60}, {301, 66, 20}, {824, 5, 12}};
    for (const auto& place : places)
        for (int32_t k = 0; k < place[2]; ++k)
            glow.Add(place[0] + k % 7, place[1] - k % 5);
    glow.AgeTo(0);
    return glow;
}

const std::vector<ExcitationFlashes::Flash> Flashes{{1, 1, 0},    {823, 225, 0}, {300, 60, 1},
                                                    {303, 62, 0}, {500, 100, 2}, {0, 226, 0}};

QImage RasterImage(const display::TubeBitmap& raster)
{
    return QImage(reinterpret_cast<const uchar*>(raster.Pixels()), RasterWidth, RasterHeight, RasterWidth * 4,
                  QImage::Format_RGB32)
        .copy();
}

// The largest difference of a channel between the composed layer and an image.
int LargestDifference(const std::vector<uint8_t>& rgba, const QImage& image)
{
    int largest = 0;
    for (int32_t row = 0; row < RasterHeight; ++row)
        for (int32_t col = 0; col < RasterWidth; ++col) {
            const QRgb want = image.pixel(col, row);
            const uint8_t* got = &rgba[(size_t(row) * RasterWidth + size_t(col)) * 4];
            largest = std::max({largest, std::abs(got[0] - qRed(want)), std::abs(got[1] - qGreen(want)),
                                std::abs(got[2] - qBlue(want)), std::abs(got[3] - qAlpha(want))});
        }
    return largest;
}

// What the tube shows, composed without the toolkit, is what the toolkit's
// painter made of the raster, the glow and the flashes, but that the
// toolkit's vector code rounds the scaled glow a unit apart in places; and
// the window, which lays the composed overlay over the raster, shows the
// same exactly.
TEST(TubeOverlay, ComposesWhatThePainterPainted)
{
    const display::TubeBitmap raster = StripedRaster();
    const GlowLayer glow = LitGlow();
    for (const gases::Gas gas : {gases::Gas::Mercury, gases::Gas::Neon, gases::Gas::Argon}) {
        SCOPED_TRACE(std::string(gases::RowOf(gas).name));
        QImage reference = RasterImage(raster);
        {
            QPainter painter(&reference);
            PaintGlowReference(painter, glow, GlowColour(gas));
            PaintFlashesReference(painter, Flashes, GlowColour(gas));
        }
        display::TubeOverlay overlay;
        overlay.Draw(glow, Flashes, gases::RowOf(gas).glow);
        std::vector<uint8_t> composed(display::RgbaBytes);
        display::ComposeTube(composed, raster, overlay.Pixels());
        EXPECT_LE(LargestDifference(composed, reference), 1);

        QImage window = RasterImage(raster);
        {
            QPainter painter(&window);
            PaintOverlay(painter, overlay);
        }
        EXPECT_EQ(LargestDifference(composed, window), 0);
    }
}

} // namespace
