// Frames per second of the real window, next to a bare loop of event handling
// plus one opaque repaint of an image of the raster's size, measured in the
// same run. Start it through window_fps.sh, which provides an X server.
#include "Unit1.h"
#include "ui_Unit1.h"

#include "ElectronCloud.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr qint64 MeasureMs = 1500;
constexpr int Rounds = 5;

// The reference: an opaque widget that only draws a 32-bit image.
class ImageWidget final : public QWidget {
public:
    ImageWidget() : image_(825, 227, QImage::Format_RGB32)
    {
        image_.fill(QColor(220, 234, 250));
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFixedSize(image_.size());
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(0, 0, image_); }

private:
    QImage image_;
};

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double BareLoop(ImageWidget& widget)
{
    QElapsedTimer clock;
    clock.start();
    int64_t frames = 0;
    while (clock.elapsed() < MeasureMs) {
        QCoreApplication::processEvents();
        widget.repaint();
        ++frames;
    }
    return frames * 1000.0 / clock.elapsed();
}

double PresentOnly(TForm1& form)
{
    QElapsedTimer clock;
    clock.start();
    int64_t frames = 0;
    const QImage raster(reinterpret_cast<const uchar*>(form.TubeBitmap().Pixels()), 825, 227, 825 * 4,
                        QImage::Format_RGB32);
    while (clock.elapsed() < MeasureMs) {
        form.form().PaintBox1->Present(raster);
        ++frames;
    }
    return frames * 1000.0 / clock.elapsed();
}

// Passes the marks on to the raster and, once per frame (the frame step
// begins by selecting the mix), tops the table up to `live` electrons spread
// over the tube as a long run leaves them, and ends the run after the
// measuring time.
class FrameDriver final : public sim::TubeMarks {
public:
    FrameDriver(TForm1& form, int32_t live) : form_(form), live_(live), random_(live) {}

    void SelectNotXor() override
    {
        TopUpElectrons(form_.Simulation().table, live_, random_);
        if (!clock_.isValid()) {
            clock_.start();
            firstFrame_ = form_.PresentedFrames();
        } else if (clock_.elapsed() >= MeasureMs && fps_ == 0) {
            fps_ = (form_.PresentedFrames() - firstFrame_) * 1000.0 / clock_.elapsed();
            form_.Simulation().run.StopRequested = true;
        }
        form_.TubeBitmap().SelectNotXor();
    }
    void ToggleMark(int32_t col, int32_t row) override { form_.TubeBitmap().ToggleMark(col, row); }
    void ToggleFlash(int32_t l, int32_t t, int32_t r, int32_t b) override
    {
        form_.TubeBitmap().ToggleFlash(l, t, r, b);
    }

    double fps() const { return fps_; }

private:
    TForm1& form_;
    int32_t live_;
    sim::SplitMixRandom random_;
    QElapsedTimer clock_;
    int64_t firstFrame_ = 0;
    double fps_ = 0;
};

double RunWith(TForm1& form, int32_t live)
{
    FrameDriver driver(form, live);
    form.DrawMarksThrough(driver);
    form.form().ScrollBar1->setValue(300);
    form.form().ScrollBar2->setValue(400);
    form.form().Button1->click();
    form.DrawMarksThrough(form.TubeBitmap());
    return driver.fps();
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    TForm1 form;
    form.showMaximized();
    if (!QTest::qWaitForWindowExposed(&form))
        return 1;
    ImageWidget reference;
    reference.move(0, 700);
    reference.show();
    if (!QTest::qWaitForWindowExposed(&reference))
        return 1;
    QTest::qWait(300);

    // Rounds interleave the four measurements, so that a passing load on
    // the machine touches all of them alike; the medians are printed.
    std::vector<double> bare, present, run50, run800;
    for (int round = 0; round < Rounds; ++round) {
        bare.push_back(BareLoop(reference));
        present.push_back(PresentOnly(form));
        run50.push_back(RunWith(form, 50));
        run800.push_back(RunWith(form, 800));
    }
    const double b = Median(bare), p = Median(present), r50 = Median(run50), r800 = Median(run800);
    std::printf("medians of %d rounds of %lld ms each\n", Rounds, static_cast<long long>(MeasureMs));
    std::printf("bare loop (processEvents + opaque repaint of 825x227 RGB32): %6.0f /s      (%5.1f us)\n", b, 1e6 / b);
    std::printf("presentation of the raster alone:                         %6.0f /s      (%5.1f us)\n", p, 1e6 / p);
    std::printf("run, 50 live electrons:                                   %6.0f frames/s (%5.1f us, %.2f of the bare loop)\n",
                r50, 1e6 / r50, r50 / b);
    std::printf("run, 800 live electrons:                                  %6.0f frames/s (%5.1f us, %.2f of the bare loop)\n",
                r800, 1e6 / r800, r800 / b);
    return 0;
}
