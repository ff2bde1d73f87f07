// A long run of the real window at 30.0 V and speed 400 with 800 live
// electrons: frames per second and resident memory in every interval, and
// the memory growth from the end of the warm-up to the end of the run, which
// must stay under 1 MiB. Start it through soak.sh, which provides an X server.
//   bench_soak [seconds]     (or KOLVANE_SOAK_SECONDS; 600 when neither is given)
#include "FormControls.h"
#include "FormProbe.h"
#include "Unit1.h"

#include "ElectronCloud.h"

#include "WindowApplication.h"

#include <QElapsedTimer>
#include <QMetaObject>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

constexpr int32_t LiveElectrons = 800;
constexpr long GrowthLimitKb = 1024;

// Resident memory of this process in kB, as the kernel counts it.
long ResidentKb()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return -1;
}

long Seconds(int argc, char* argv[])
{
    const char* text = argc > 1 ? argv[1] : std::getenv("KOLVANE_SOAK_SECONDS");
    return text ? std::strtol(text, nullptr, 10) : 600;
}

// The run's figures and what the next report needs.
struct Soak {
    TForm1& form;
    qint64 warmUpMs;
    qint64 intervalMs;
    qint64 endMs;
    sim::SplitMixRandom random{LiveElectrons};
    QElapsedTimer clock{};
    qint64 lastReportMs = 0;
    int64_t framesAtLastReport = 0;
    long rssAfterWarmUp = -1;
    long rssAtEnd = -1;
    bool finished = false;
};

// Keeps the table at 800 electrons, spread over the tube as a long run
// leaves them.
void TopUp(Soak& soak)
{
    TopUpElectrons(sim::SimplifiedOf(FormProbe(soak.form).Simulation())->table, LiveElectrons, soak.random);
}

// One line per interval; after the last one the run is stopped.
void Report(Soak& soak, qint64 now)
{
    const int64_t frames = FormProbe(soak.form).FramesRun();
    const double fps = (frames - soak.framesAtLastReport) * 1000.0 / (now - soak.lastReportMs);
    const long rss = ResidentKb();
    std::printf("%6.0f s  %7.1f frames/s  VmRSS %7ld kB\n", now / 1000.0, fps, rss);
    std::fflush(stdout);
    soak.lastReportMs = now;
    soak.framesAtLastReport = frames;
    if (soak.rssAfterWarmUp < 0 && now >= soak.warmUpMs)
        soak.rssAfterWarmUp = rss;
    if (now >= soak.endMs) {
        soak.rssAtEnd = rss;
        soak.finished = true;
        FormControls(soak.form).Button4->click();
    }
}

// Runs once in every event pump of the run, that is between two frames,
// until the run is stopped.
void Tick(Soak& soak)
{
    QMetaObject::invokeMethod(
        &soak.form,
        [&soak] {
            TopUp(soak);
            const qint64 now = soak.clock.elapsed();
            if (now >= soak.lastReportMs + soak.intervalMs)
                Report(soak, now);
            if (!soak.finished)
                Tick(soak);
        },
        Qt::QueuedConnection);
}

} // namespace

int main(int argc, char* argv[])
{
    const long seconds = Seconds(argc, argv);
    if (seconds <= 0) {
        std::fprintf(stderr, "usage: bench_soak [seconds]\n");
        return 2;
    }
    WindowApplication app(argc, argv);
    TForm1 form;
    form.showMaximized();
    if (!QTest::qWaitForWindowExposed(&form))
        return 1;
    QTest::qWait(300);

    // A minute of warm-up and 30 s intervals; a short run uses quarters instead.
    Soak soak{form, std::min(60'000L, seconds * 250), std::min(30'000L, seconds * 250), seconds * 1000};
    std::printf("soak: %ld s at 30.0 V, speed 400, %d live electrons\n", seconds, LiveElectrons);
    QMetaObject::invokeMethod(
        &form,
        [&soak] {
            soak.clock.start();
            soak.framesAtLastReport = FormProbe(soak.form).FramesRun();
            Tick(soak);
        },
        Qt::QueuedConnection);
    FormControls(form).ScrollBar1->setValue(300);
    FormControls(form).ScrollBar2->setValue(400);
    FormControls(form).Button1->click();

    if (!soak.finished) {
        std::fprintf(stderr, "the run ended before its time\n");
        return 1;
    }
    const long growth = soak.rssAtEnd - soak.rssAfterWarmUp;
    std::printf("VmRSS after %lld s: %ld kB, at the end: %ld kB, growth %ld kB (limit %ld kB)\n",
                static_cast<long long>(soak.warmUpMs / 1000), soak.rssAfterWarmUp, soak.rssAtEnd, growth,
                GrowthLimitKb);
    return growth < GrowthLimitKb ? 0 : 1;
}
