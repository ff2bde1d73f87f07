// The window on a screen of twice the usual density (run with
// QT_SCALE_FACTOR=2): the same layout at twice the size, and every picture and
// the tube raster shown crisply, each pixel as a 2 x 2 block of its colour.
#include "FormProbe.h"
#include "ShownForm.h"

#include <QBackingStore>
#include <QLabel>
#include <QTest>

#include <optional>
#include <string>

namespace {

using HighDpi = ShownForm;

QImage PictureOf(const QLabel* label)
{
    return label->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
}

// Each pixel of `image` as a 2 x 2 block: what crisp scaling shows.
QImage Doubled(const QImage& image)
{
    QImage doubled(image.size() * 2, QImage::Format_RGB32);
    for (int y = 0; y < doubled.height(); ++y)
        for (int x = 0; x < doubled.width(); ++x)
            doubled.setPixel(x, y, image.pixel(x / 2, y / 2));
    return doubled;
}

// Where `shown` first differs from `expected` (same size), in device pixels.
std::optional<std::string> FirstDifference(const QImage& shown, const QImage& expected)
{
    if (shown.size() != expected.size())
        return "sizes differ";
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (shown.pixel(x, y) != expected.pixel(x, y))
                return QStringLiteral("device pixel (%1, %2) is %3, expected %4")
                    .arg(x)
                    .arg(y)
                    .arg(QString::fromStdString(RgbAt(shown, x, y)))
                    .arg(QString::fromStdString(RgbAt(expected, x, y)))
                    .toStdString();
    return std::nullopt;
}

TEST_F(HighDpi, PicturesKeepTheirPlacesAtTwiceTheSizeAndStayCrisp)
{
    const QPixmap grabbed = form.grab();
    ASSERT_EQ(grabbed.devicePixelRatio(), 2.0) << "QT_SCALE_FACTOR=2 is not in force";
    ASSERT_EQ(grabbed.size(), form.size() * 2);
    const QImage window = grabbed.toImage().convertToFormat(QImage::Format_RGB32);

    struct Row {
        const char* what;
        QImage picture; // a picture's part that should show ...
        QPoint at;      // ... with its top-left pixel at this window point
    };
    const Row rows[] = {
        {"tube picture through the paint box", FormProbe(form).TubePicture(), {50, 55}},
        {"apparatus picture above the tube", PictureOf(ui.Image1).copy(0, 0, 920, 47), {8, 8}},
        {"apparatus picture left of the tube", PictureOf(ui.Image1).copy(0, 0, 42, 441), {8, 8}},
        {"credit picture", PictureOf(ui.Image2), {755, 512}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        ASSERT_FALSE(row.picture.isNull());
        const QRect shown(row.at * 2, row.picture.size() * 2);
        EXPECT_EQ(FirstDifference(window.copy(shown), Doubled(row.picture)), std::nullopt);
    }
    // The layout ends where it does at the usual density: form colour beyond it.
    for (const QPoint p : {QPoint(935, 300), QPoint(800, 600)}) {
        SCOPED_TRACE(p.x());
        EXPECT_EQ(RgbAt(window, 2 * p.x(), 2 * p.y()), "(52, 103, 103)");
    }
}

// The tube's black frame against the grey ground and the bright interior,
// crossed along a row and down a column: only those three colours, with the
// frame exactly twice its width.
TEST_F(HighDpi, TubeFrameEdgesHaveNoIntermediateColours)
{
    struct Cut {
        const char* what;
        QPoint from;     // window point where the cut starts, on the ground
        QPoint step;     // one window pixel along the cut
        int length;      // window pixels
        int frameFirst;  // window pixels from the start to the frame's first
        int frameLength; // and its width
    };
    const Cut cuts[] = {
        {"along a row across the left wall", {36, 158}, {1, 0}, 24, 8, 7},
        {"down a column across the top wall", {300, 40}, {0, 1}, 24, 9, 6},
    };
    const QImage window = Grab();
    const QRgb ground = qRgb(155, 155, 155), frame = qRgb(1, 1, 1), interior = qRgb(220, 234, 250);
    for (const Cut& cut : cuts) {
        SCOPED_TRACE(cut.what);
        // Both device pixels across the cut, at each device pixel along it.
        const QPoint across = cut.step.x() ? QPoint(0, 1) : QPoint(1, 0);
        for (int i = 0; i < 2 * cut.length; ++i) {
            const int pixel = i / 2;
            const QRgb expected = pixel < cut.frameFirst                     ? ground
                                  : pixel < cut.frameFirst + cut.frameLength ? frame
                                                                             : interior;
            for (const QPoint side : {QPoint(0, 0), across}) {
                const QPoint p = cut.from * 2 + cut.step * i + side;
                SCOPED_TRACE(i);
                EXPECT_EQ(RgbAt(window, p.x(), p.y()), RgbText(expected));
            }
        }
    }
}

// What Present copies onto the screen, with marks and a flash on the raster:
// each raster pixel a clean 2 x 2 block, also the edges of the flash disc and
// marks clipped at the raster's corners.
TEST_F(HighDpi, PresentedRasterShowsEachPixelAsABlockOfItsColour)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    display::TubeBitmap& raster = FormProbe(form).Raster();
    raster.SelectNotXor();
    for (const QPoint mark : {QPoint(-1, -1), QPoint(300, 100), QPoint(301, 101), QPoint(824, 226)})
        raster.ToggleMark(mark.x(), mark.y());
    raster.ToggleFlash(500, 120, 501, 121);
    const QImage image(reinterpret_cast<const uchar*>(raster.Pixels()), display::RasterWidth, display::RasterHeight,
                       display::RasterWidth * 4, QImage::Format_RGB32);
    ASSERT_NE(image.pixel(300, 100), FormProbe(form).TubePicture().pixel(300, 100)) << "the marks are drawn";

    ui.PaintBox1->Present(image);

    // What is on the screen now is in the window's backing store: a grab
    // would repaint the paint box and show the bare tube picture instead.
    const QPaintDevice* device = form.backingStore()->paintDevice();
    ASSERT_EQ(device->devType(), QInternal::Image);
    const QImage shown = static_cast<const QImage*>(device)->convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), form.size() * 2);
    const QRect box(ui.PaintBox1->mapTo(&form, QPoint(0, 0)) * 2, image.size() * 2);
    EXPECT_EQ(FirstDifference(shown.copy(box), Doubled(image)), std::nullopt);
}

} // namespace
