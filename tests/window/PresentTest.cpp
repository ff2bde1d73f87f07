#include "FormProbe.h"
#include "RunningForm.h"

#include "RasterPresenter.h"
#include "TPaintBox.h"

#include <QElapsedTimer>
#include <QScreen>
#include <QWindow>

#include <cstring>

namespace {

// What the window shows now, read back from the screen (on the offscreen
// platform: the window's backing store), not repainted as grab() would.
QImage OnScreen(TForm1& form)
{
    return form.screen()->grabWindow(form.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

QImage RasterImage(TForm1& form)
{
    return QImage(reinterpret_cast<const uchar*>(FormProbe(form).Raster().Pixels()), 825, 227, 825 * 4,
                  QImage::Format_RGB32);
}

} // namespace

using Presenting = RunningForm;

TEST_F(Presenting, LandsOneToOneOnThePaintBoxAndIsNoRepaint)
{
    display::TubeBitmap& raster = FormProbe(*form).Raster();
    raster.ToggleMark(100, 50);
    raster.ToggleFlash(400, 100, 402, 102);
    raster.ToggleMark(824, 226);
    const std::vector<uint32_t> before(raster.Pixels(), raster.Pixels() + 825 * 227);
    run().StopRequested = false;

    const QImage image = RasterImage(*form);
    ui().PaintBox1->Present(image);
    const QImage first = OnScreen(*form);
    ui().PaintBox1->Present(image);
    const QImage second = OnScreen(*form);

    EXPECT_FALSE(run().StopRequested) << "a presentation must not run the paint handler";
    EXPECT_EQ(0, std::memcmp(before.data(), raster.Pixels(), before.size() * 4)) << "the raster is unchanged";
    EXPECT_EQ(first, second);
    EXPECT_EQ(first.copy(50, 55, 825, 227), image.convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(QColor(first.pixel(150, 105)), QColor(35, 21, 5)) << "the mark at raster (100, 50)";
    EXPECT_EQ(QColor(first.pixel(875, 200)), QColor(first.pixel(876, 200))) << "nothing right of the box";

    // A repaint of the tube area shows the bare tube picture and stops a run.
    ui().PaintBox1->repaint();
    EXPECT_TRUE(run().StopRequested);
    EXPECT_EQ(OnScreen(*form).copy(50, 55, 825, 227), FormProbe(*form).TubePicture());
}

TEST_F(Presenting, NeverShowsThroughTheInformationPanel)
{
    FormProbe(*form).Raster().ToggleFlash(100, 100, 102, 102);
    ui().Panel2->show();
    QCoreApplication::processEvents();
    const QImage covered = OnScreen(*form);
    ui().PaintBox1->Present(RasterImage(*form));
    EXPECT_EQ(OnScreen(*form), covered);
}

namespace {

// Swallows the window's update requests, as Qt 6.4 on Wayland can lose one
// when the compositor's frame callback comes late.
class LostUpdates final : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::UpdateRequest; }
};

} // namespace

TEST(RasterPresenter, ALostUpdateRequestIsNotWaitedForForEver)
{
    TPaintBox box;
    box.resize(825, 227);
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    QImage raster(825, 227, QImage::Format_RGB32);
    raster.fill(Qt::darkBlue);
    RasterPresenter presenter(box, raster, true);
    presenter.FrameDrawn(); // asks the window for its next update
    LostUpdates lost;
    box.windowHandle()->installEventFilter(&lost);

    QElapsedTimer clock;
    clock.start();
    while (presenter.Presentations() == 0 && clock.elapsed() < 2000) {
        QTest::qWait(5);
        presenter.FrameDrawn();
    }
    EXPECT_GT(presenter.Presentations(), 0) << "the raster never reached the screen";
}
