// The run of the real window as a user gets it, with the frame clock and
// presentation at the screen's rate, at 50 and 800 live electrons: frames,
// presentations and processor use per second, and presentations per refresh
// of the screen. Beside it the capacity, frames per second with the clock
// off, and the processor use at rest. A line with the screen's refresh rate,
// then one line per case:
//   paced <platform> <live electrons> <frames/s> <presentations/s> <cpu % of one core> <per refresh>
//   capacity <platform> <live electrons> <frames/s> <presentations/s> <cpu %> <per refresh>
//   paced-sweeping <platform> <live electrons> <frames/s> <presentations/s> <cpu %> <per refresh>
//   idle <platform> - 0 0 <cpu %> 0
// (paced-sweeping: the same with the curve's window shown and a sweep running
// beside the animation)
// Started as `bench_window_fps zoomed`, the window shows the curve and is
// zoomed to 200 %; a line with the part of the tube area in sight, then
//   paced-zoomed <platform> <live electrons> <frames/s> <presentations/s> <cpu %> <per refresh>
//   idle-zoomed <platform> - 0 0 <cpu %> 0
// Started as `bench_window_fps realistic`, the window runs the realistic
// model, neon at 65 V, topped up to 800 electrons like the simplified cases,
// its glow and the excitation profile shown; a line with the mean count,
// then
//   paced-realistic <platform> <mean live> <frames/s> <presentations/s> <cpu %> <per refresh>
//   idle-realistic <platform> - 0 0 <cpu %> 0
// Where KOLVANE_SERVER_PID names the display server, a line `server ...`
// follows each case with the server's processor use over the same time.
// Start it through window_fps.sh, which runs it on every platform.
#include "FormControls.h"
#include "FormProbe.h"
#include "Unit1.h"
#include "curve/CurveWindow.h"

#include "ElectronCloud.h"
#include "sim/realistic/RealisticModel.h"

#include "WindowApplication.h"

#include <QAction>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

constexpr qint64 MeasureMs = 3000;

double ProcessCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec + t.tv_nsec * 1e-9;
}

// Processor time of the display server, from /proc; 0 when none is named.
double ServerCpuSeconds()
{
    const char* pid = std::getenv("KOLVANE_SERVER_PID");
    if (!pid)
        return 0;
    std::ifstream stat(std::string("/proc/") + pid + "/stat");
    std::string field;
    // utime and stime are fields 14 and 15; the name in field 2 has no spaces here.
    unsigned long long utime = 0, stime = 0;
    for (int k = 1; k <= 15 && stat >> field; ++k) {
        if (k == 14)
            utime = std::stoull(field);
        if (k == 15)
            stime = std::stoull(field);
    }
    return static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

struct Figures {
    double framesPerSecond = 0;
    double presentationsPerSecond = 0;
    double cpuPercent = 0;
    double serverCpuPercent = 0;
};

// What passed between two moments.
class Sample {
public:
    explicit Sample(TForm1& form)
        : form_(form), frames_(FormProbe(form).FramesRun()), presentations_(FormProbe(form).Presentations()),
          cpu_(ProcessCpuSeconds()), server_(ServerCpuSeconds())
    {
        clock_.start();
    }

    Figures Since() const
    {
        const double seconds = clock_.nsecsElapsed() * 1e-9;
        return {(FormProbe(form_).FramesRun() - frames_) / seconds,
                (FormProbe(form_).Presentations() - presentations_) / seconds,
                100 * (ProcessCpuSeconds() - cpu_) / seconds, 100 * (ServerCpuSeconds() - server_) / seconds};
    }

private:
    TForm1& form_;
    int64_t frames_;
    int64_t presentations_;
    double cpu_;
    double server_;
    QElapsedTimer clock_;
};

// Passes the marks on to the raster and, once per frame (the frame step
// begins by selecting the mix), tops the table up to `live` electrons; ends
// the run after the measuring time, which starts after a short settling.
class FrameDriver final : public sim::TubeMarks {
public:
    FrameDriver(TForm1& form, int32_t live) : form_(form), live_(live), random_(live) {}

    void SelectNotXor() override
    {
        sim::Simulation& simulation = FormProbe(form_).Simulation();
        if (sim::RealisticRun* realistic = sim::RealisticRunOf(*simulation.model))
            realistic->EmitUpTo(static_cast<size_t>(live_));
        else
            TopUpElectrons(sim::SimplifiedOf(simulation)->table, live_, random_);
        if (sample_ && !done_) {
            liveSum_ += static_cast<double>(sim::LiveElectrons(FormProbe(form_).Simulation()));
            ++liveFrames_;
        }
        if (!clock_.isValid()) {
            clock_.start();
        } else if (!sample_ && clock_.elapsed() >= 300) {
            sample_ = std::make_unique<Sample>(form_);
        } else if (sample_ && clock_.elapsed() >= 300 + MeasureMs && !done_) {
            figures_ = sample_->Since();
            done_ = true;
            FormProbe(form_).Simulation().run.StopRequested = true;
        }
        FormProbe(form_).Marks().SelectNotXor();
    }
    void ToggleMark(int32_t col, int32_t row) override { FormProbe(form_).Marks().ToggleMark(col, row); }
    void ToggleFlash(int32_t l, int32_t t, int32_t r, int32_t b) override
    {
        FormProbe(form_).Marks().ToggleFlash(l, t, r, b);
    }
    void Excitation(int32_t col, int32_t row, int32_t level) override
    {
        FormProbe(form_).Marks().Excitation(col, row, level);
    }

    Figures figures() const { return figures_; }
    double MeanLive() const { return liveFrames_ > 0 ? liveSum_ / static_cast<double>(liveFrames_) : 0; }

private:
    TForm1& form_;
    int32_t live_;
    sim::SplitMixRandom random_;
    QElapsedTimer clock_;
    std::unique_ptr<Sample> sample_;
    Figures figures_;
    bool done_ = false;
    double liveSum_ = 0;
    int64_t liveFrames_ = 0;
};

Figures RunWith(TForm1& form, int32_t live, int64_t periodNs, int32_t voltagePosition = 300, double* meanLive = nullptr)
{
    FrameDriver driver(form, live);
    FormProbe(form).DrawMarksThrough(driver);
    FormProbe(form).Simulation().run.Clock.periodNs = periodNs;
    FormControls(form).ScrollBar1->setValue(voltagePosition);
    FormControls(form).ScrollBar2->setValue(400);
    FormControls(form).Button1->click();
    FormProbe(form).DrawMarksThrough(FormProbe(form).Marks());
    FormProbe(form).Simulation().run.Clock.periodNs = sim::FrameClock::NominalPeriodNs;
    if (meanLive)
        *meanLive = driver.MeanLive();
    return driver.figures();
}

void Print(const char* kind, const std::string& platform, const char* live, const Figures& f, double hertz)
{
    std::printf("%s %s %s %.0f %.1f %.1f %.2f\n", kind, platform.c_str(), live, f.framesPerSecond,
                f.presentationsPerSecond, f.cpuPercent, hertz > 0 ? f.presentationsPerSecond / hertz : 0);
    if (std::getenv("KOLVANE_SERVER_PID"))
        std::printf("server %s %s %s %.1f\n", platform.c_str(), kind, live, f.serverCpuPercent);
    std::fflush(stdout);
}

// At rest: a plain event loop, as the program waits for the user.
Figures AtRest(TForm1& form)
{
    const Sample rest(form);
    QEventLoop loop;
    QTimer::singleShot(MeasureMs, &loop, &QEventLoop::quit);
    loop.exec();
    return rest.Since();
}

// The curve shown and the window at 200 %, as on a projector.
int Zoomed(TForm1& form, const std::string& platform, double hertz)
{
    FormProbe(form).ShowCurve();
    form.findChild<QAction*>(QStringLiteral("zoom200"))->trigger();
    QTest::qWait(500);
    const QSize shown = FormControls(form).PaintBox1->visibleRegion().boundingRect().size();
    std::printf("tube-area %s %dx%d of %dx%d in sight\n", platform.c_str(), shown.width(), shown.height(),
                FormControls(form).PaintBox1->width(), FormControls(form).PaintBox1->height());
    for (const int32_t live : {50, 800}) {
        const std::string count = std::to_string(live);
        Print("paced-zoomed", platform, count.c_str(), RunWith(form, live, sim::FrameClock::NominalPeriodNs), hertz);
    }
    Print("idle-zoomed", platform, "-", AtRest(form), hertz);
    return 0;
}

// The realistic model's neon tube at 65 V, its flashes drawn over the raster.
int Realistic(TForm1& form, const std::string& platform, double hertz)
{
    form.findChild<QComboBox*>(QStringLiteral("tubeModel"))->setCurrentIndex(1);
    form.findChild<QComboBox*>(QStringLiteral("tubeGas"))->setCurrentIndex(1);
    // The glow over the tube and the excitation profile below it, shown.
    form.findChild<QPushButton*>(QStringLiteral("profileButton"))->setChecked(true);
    QTest::qWait(500);
    double meanLive = 0;
    const Figures paced = RunWith(form, 800, sim::FrameClock::NominalPeriodNs, 650, &meanLive);
    std::printf("mean-live %s %.0f\n", platform.c_str(), meanLive);
    const std::string live = std::to_string(static_cast<int>(std::lround(meanLive)));
    Print("paced-realistic", platform, live.c_str(), paced, hertz);
    Print("idle-realistic", platform, "-", AtRest(form), hertz);
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    WindowApplication app(argc, argv);
    const char* label = std::getenv("KOLVANE_PLATFORM_LABEL");
    const std::string platform = label ? label : QGuiApplication::platformName().toStdString();
    TForm1 form;
    form.showMaximized();
    if (!QTest::qWaitForWindowExposed(&form))
        return 1;
    QTest::qWait(1500);
    const double hertz = form.screen()->refreshRate();
    std::printf("screen %s %.1f Hz\n", platform.c_str(), hertz);
    if (argc > 1 && std::string(argv[1]) == "zoomed")
        return Zoomed(form, platform, hertz);
    if (argc > 1 && std::string(argv[1]) == "realistic")
        return Realistic(form, platform, hertz);

    for (const int32_t live : {50, 800}) {
        const std::string count = std::to_string(live);
        Print("paced", platform, count.c_str(), RunWith(form, live, sim::FrameClock::NominalPeriodNs), hertz);
        Print("capacity", platform, count.c_str(), RunWith(form, live, 0), hertz);
    }
    // A sweep beside the animation, started while it runs, as a teacher
    // would; the curve's window shows it and the points of the run.
    FormProbe(form).ShowCurve();
    QTest::qWait(500);
    for (const int32_t live : {50, 800}) {
        const std::string count = std::to_string(live);
        QTimer::singleShot(100, &form, [&form] { FormProbe(form).Curve().StartSweep(); });
        Print("paced-sweeping", platform, count.c_str(), RunWith(form, live, sim::FrameClock::NominalPeriodNs), hertz);
        FormProbe(form).Curve().CancelSweep();
        if (!QTest::qWaitFor([&form] { return !FormProbe(form).Curve().Sweeping(); }, 30000))
            return 1;
    }
    Print("idle", platform, "-", AtRest(form), hertz);
    return 0;
}
