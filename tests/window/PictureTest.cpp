/*
 * Grabs the main window and compares its pixels with fixed colours and with the pictures held by
 * the labels and the paint box. Each window test gets a fresh 960 by 640 form from ShownForm, and
 * Grab draws it as it is at the call, so changes such as showing a panel must come first. The last
 * test drives a paint box on its own, without a form.
 */
#include "FormProbe.h"
#include "ShownForm.h"

#include "TPaintBox.h"

#include <QLabel>

namespace {

using PictureTest = ShownForm;

// Brings the label's picture to the format Grab returns, because QImage's equality also compares
// formats.
QImage PictureOf(const QLabel* label)
{
    return label->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
}

TEST_F(PictureTest, ColoursAtTheirWindowPlaces)
{
    struct Row {
        const char* what;
        QPoint window;
        const char* rgb;
    };
    // The layout starts at window (8, 8). The tube point (60, 200) is pixel (10, 145) of the tube
    // picture, whose top left lies at (50, 55).
    const Row rows[] = {
        {"form colour left of the layout", {4, 300}, "(52, 103, 103)"},
        {"form colour right of the layout", {935, 300}, "(52, 103, 103)"},
        {"form colour below the layout", {800, 600}, "(52, 103, 103)"},
        {"apparatus ground", {8 + 5, 8 + 300}, "(155, 155, 155)"},
        {"tube interior through the paint box", {60, 200}, "(220, 234, 250)"},
        {"control strip", {740, 470}, "(88, 88, 88)"},
        {"control strip bevel, top left", {8, 456}, "(255, 255, 255)"},
        {"control strip bevel, bottom right", {928, 536}, "(160, 160, 160)"},
        {"readout box", {399, 400}, "(0, 128, 255)"},
        {"readout border", {374, 400}, "(0, 0, 0)"},
    };
    const QImage window = Grab();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(RgbAt(window, row.window.x(), row.window.y()), row.rgb);
    }
}

TEST_F(PictureTest, PicturesShowOneToOneAtTheirPlaces)
{
    const QImage tube = FormProbe(form).TubePicture();
    ASSERT_EQ(tube.size(), QSize(825, 227));
    // The tube picture is compared below without conversion, so it has to be RGB32 already.
    ASSERT_EQ(tube.format(), QImage::Format_RGB32);
    const QImage apparatus = PictureOf(ui.Image1);
    ASSERT_EQ(apparatus.size(), QSize(920, 441));

    struct Row {
        const char* what;
        QImage picture; // the part of a picture that should show ...
        QPoint window;  // ... with its top-left pixel here
    };
    // The apparatus picture starts at window row 8, so its first 47 rows end at row 54, just above
    // the paint box at row 55.
    const Row rows[] = {
        // The paint box shows exactly the tube picture lying under it.
        {"tube picture through the paint box", tube, {50, 55}},
        // Above the tube area nothing covers the apparatus picture.
        {"apparatus picture above the tube", apparatus.copy(0, 0, 920, 47), {8, 8}},
        {"credit picture", PictureOf(ui.Image2), {755, 512}},
    };
    const QImage window = Grab();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        ASSERT_FALSE(row.picture.isNull());
        // The crop takes the picture's own size, so a scaled or shifted picture fails.
        EXPECT_TRUE(window.copy(QRect(row.window, row.picture.size())) == row.picture);
    }
}

TEST_F(PictureTest, InformationPanelCoversTheLayout)
{
    ui.Panel2->show();
    const QImage window = Grab();

    // Its picture hides the whole tube area and the readout.
    const QImage information = PictureOf(ui.Image3);
    ASSERT_EQ(information.size(), QSize(900, 500)) << "decoded from the built-in JPEG";
    // The picture spans columns 18 to 917 and rows 16 to 515; the grey points below lie just
    // outside it.
    EXPECT_TRUE(window.copy(18, 16, 900, 500) == information);
    // Panel grey around it, also over the control strip.
    for (const QPoint p : {QPoint(12, 500), QPoint(920, 520), QPoint(200, 525), QPoint(60, 560)}) {
        SCOPED_TRACE(p.x());
        EXPECT_EQ(RgbAt(window, p.x(), p.y()), "(88, 88, 88)");
    }
    EXPECT_EQ(RgbAt(window, 500, 600), "(52, 103, 103)");
}

TEST(PaintBox, PaintsItsPictureOnWhiteAndRaisesOnPaint)
{
    TPaintBox box;
    box.resize(4, 3);
    QPixmap picture(2, 3);
    picture.fill(QColor(200, 10, 20));
    box.SetPicture(picture);
    int painted = 0;
    box.OnPaint = [&] {
        ++painted;
        return true; // nothing presented yet, so still the picture
    };

    const QImage image = box.grab().toImage();
    EXPECT_EQ(painted, 1);
    // With this attribute Qt does not erase the background first, so the white must come from the
    // box's own painting.
    EXPECT_TRUE(box.testAttribute(Qt::WA_OpaquePaintEvent));
    // Columns 1 and 2 are the last of the picture and the first beyond it, so they pin its right
    // edge.
    for (int y = 0; y < 3; ++y) {
        SCOPED_TRACE(y);
        EXPECT_EQ(RgbAt(image, 1, y), "(200, 10, 20)");
        EXPECT_EQ(RgbAt(image, 2, y), "(255, 255, 255)");
    }
}

} // namespace
