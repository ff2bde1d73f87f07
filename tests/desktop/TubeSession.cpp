// The tube's settings in a real X window, in German: a screen reader finds
// the four controls with their values; the realistic neon tube at 65 V
// flashes red-orange, then glows in three layers, which the excitation
// profile shows as three zones; back in the simplified model the slider runs
// to 30.0 V again, the designed form shows the pixels it showed before, and
// at 20 V the profile's zones are sharp and sit on their marks. Run it
// through scripts/with-xvfb.sh with a German locale; KOLVANE_GLOW_SHOT names
// a file for a picture of the glowing neon tube.
#include "FormControls.h"
#include "FormProbe.h"
#include "Unit1.h"
#include "curve/CurveWindow.h"
#include "display/ExcitationProfile.h"
#include "sim/Apparatus.h"
#include "tube/FlashPainter.h"

#include "SessionChecks.h"
#include "SessionScript.h"
#include "WindowApplication.h"

#include <QAccessible>
#include <QComboBox>
#include <QElapsedTimer>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

struct Control {
    const char* objectName;
    const char* name;  // what a screen reader names it
    const char* value; // and reads as its value
};

constexpr Control Controls[] = {
    {"tubeModel", "Modell", "vereinfacht"},
    {"tubeGas", "Gas", "Quecksilber"},
    {"tubeOven", "Ofentemperatur", "180 °C"},
    {"tubeContact", "Kontaktspannung", "2,0"},
};

int Coloured(const QImage& image, QRgb colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == colour;
    }
    return count;
}

// Pixels of the tube's interior in neon's red-orange or blended with it.
int RedOrange(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            count += qRed(p) > 180 && qGreen(p) < qRed(p) - 60 && qBlue(p) < qGreen(p);
        }
    }
    return count;
}

} // namespace

int main(int argc, char* argv[])
{
    WindowApplication app(argc, argv);
    TForm1 form;
    form.showMaximized();
    if (!QTest::qWaitForWindowExposed(&form))
        return 1;
    FormControls ui{form};
    auto& model = *form.findChild<QComboBox*>(QStringLiteral("tubeModel"));
    auto& gas = *form.findChild<QComboBox*>(QStringLiteral("tubeGas"));
    QImage last;
    QImage designed;
    QImage atRest;
    QElapsedTimer waited;
    int64_t framesAtStart = 0;
    auto& profileButton = *form.findChild<QPushButton*>(QStringLiteral("profileButton"));
    auto& profile = *form.findChild<QWidget*>(QStringLiteral("excitationProfile"));
    const QRgb neon = GlowColour(gases::Gas::Neon).rgb();

    std::vector<Script::Step> steps{
        {"the simplified form at 30 V", Always,
         [&] {
             ui.ScrollBar1->setValue(300);
             ui.ScrollBar2->setValue(400);
             ui.Button1->setFocus();
         }},
        {"the form settled", [&] { return Settled(*ui.FormClient, last); },
         [&] {
             designed = last;
             atRest = OnScreen(*ui.PaintBox1);
             for (const Control& control : Controls) {
                 QWidget* widget = form.findChild<QWidget*>(QLatin1String(control.objectName));
                 QAccessibleInterface* reader = widget ? QAccessible::queryAccessibleInterface(widget) : nullptr;
                 // On Linux a combo box's name is its text, and its caption
                 // reaches the screen reader as the label it is labelled by.
                 QString name = reader ? reader->text(QAccessible::Name) : QString();
                 if (qobject_cast<QComboBox*>(widget) && reader) {
                     const auto labels = reader->relations(QAccessible::Label);
                     name = labels.isEmpty() ? QString() : labels.front().first->text(QAccessible::Name);
                 }
                 const QString value = reader ? reader->text(QAccessible::Value) : QString();
                 std::fprintf(stderr, "  %s: %s\n", qPrintable(name), qPrintable(value));
                 Check(name == QString::fromUtf8(control.name) && value == QString::fromUtf8(control.value),
                       "a screen reader finds a tube control by its name, with its value");
             }
             // Chosen by keyboard, as a user without the mouse does.
             model.setFocus();
             QTest::keyClick(&model, Qt::Key_Down);
             gas.setFocus();
             QTest::keyClick(&gas, Qt::Key_Down);
             Check(model.currentText() == QStringLiteral("realistisch") && gas.currentText() == QStringLiteral("Neon"),
                   "realistisch and Neon chosen");
             ui.ScrollBar1->setValue(650);
             Check(ui.Edit2->text() == QStringLiteral("65,0 V"), "the readout shows 65,0 V");
             QTest::mouseClick(ui.Button1, Qt::LeftButton); // returns when the run ends
         }},
        {"red-orange flashes in the tube", [&] { return Coloured(OnScreen(*ui.PaintBox1), neon) > 0; },
         [&] {
             Check(FormProbe(form).Run().RunLevels > 0, "the run started right after the new tube goes on");
             profileButton.click();
             Check(profile.isVisible(), "the profile shows below the tube");
             waited.start();
             // For the picture, the neon curve beside the tube.
             if (std::getenv("KOLVANE_GLOW_SHOT"))
                 FormProbe(form).ShowCurve().StartSweep();
         }},
        // Neon's electrons drift through the gas: the layers are all there
        // after some 5e-7 s of simulated time, ten seconds at full speed.
        {"the neon tube glowing in layers", [&] { return waited.elapsed() > 12000; },
         [&] {
             const QImage tube = OnScreen(*ui.PaintBox1);
             const int glowing = RedOrange(tube);
             const int resting = RedOrange(atRest);
             std::fprintf(stderr, "  red-orange pixels %d, at rest %d; the profile: %s\n", glowing, resting,
                          qPrintable(profile.accessibleDescription()));
             Check(glowing > 500 && glowing > 20 * resting, "the tube's interior glows red-orange");
             Check(profile.accessibleDescription().startsWith(QStringLiteral("3 Zonen bei ")),
                   "a screen reader hears of three zones");
             Check(FormProbe(form).Profile().Zones().size() == 3, "the strip shows three zones");
             if (const char* shot = std::getenv("KOLVANE_GLOW_SHOT"))
                 form.screen()->grabWindow(0).save(QString::fromLocal8Bit(shot));
             QTest::mouseClick(ui.Button4, Qt::LeftButton);
         }},
        {"the run ended", [&] { return FormProbe(form).Run().RunLevels == 0; },
         [&] {
             profileButton.click();
             model.setFocus();
             QTest::keyClick(&model, Qt::Key_Up);
             Check(ui.ScrollBar1->maximum() == 300 && ui.ScrollBar1->value() == 300, "the slider runs to 30,0 V");
             Check(ui.Edit2->text() == QStringLiteral("30,0 V"), "the readout follows it");
             Check(ui.ScrollBar1->accessibleDescription().contains(QStringLiteral("30,0 V")),
                   "its description names the range");
             ui.Button1->setFocus();
             last = QImage();
         }},
        {"the form settled again", [&] { return Settled(*ui.FormClient, last); },
         [&] {
             Check(last == designed, "the designed form shows the pixels it showed before");
             if (last != designed) {
                 designed.save(QStringLiteral("/tmp/tube-before.png"));
                 last.save(QStringLiteral("/tmp/tube-after.png"));
             }
             profileButton.click();
             ui.ScrollBar1->setValue(200);
             framesAtStart = FormProbe(form).FramesRun();
             QTest::mouseClick(ui.Button1, Qt::LeftButton); // returns when the run ends
         }},
    };
    // Counted in simulated time, however slowly a loaded machine runs the
    // frames: the tube fills and the profile's zones settle within some
    // 1e-7 s; twice that, as four seconds give on an idle machine. A reading
    // holds one window's excitations, whose scatter alone moves a zone by a
    // pixel or two, so the zones' places are the mean of readings a window
    // apart.
    constexpr int Readings = 6;
    const std::vector<double> marks = display::ZoneColumns(sim::SimplifiedLevelElectronVolts, 20.0);
    std::vector<double> centres(marks.size(), 0.0);
    bool sharp = true;
    for (int reading = 0; reading < Readings; ++reading) {
        steps.push_back(
            {"the simplified tube at 20 V for a while",
             [&, reading] {
                 const double simulated = static_cast<double>(FormProbe(form).FramesRun() - framesAtStart) *
                                          static_cast<double>(FormProbe(form).Run().TimeStep);
                 return simulated >= (10 + reading) * display::ExcitationProfile::Window;
             },
             [&, reading] {
                 const auto zones = FormProbe(form).Profile().Zones();
                 std::fprintf(stderr, "  the profile: %s\n", qPrintable(profile.accessibleDescription()));
                 sharp = sharp && zones.size() == marks.size();
                 for (size_t k = 0; k < std::min(zones.size(), marks.size()); ++k) {
                     std::fprintf(stderr, "  zone %d .. %d about %.1f\n", zones[k].first, zones[k].last,
                                  zones[k].centre);
                     sharp = sharp && zones[k].last - zones[k].first <= 3 * display::ExcitationProfile::Spread;
                     centres[k] += zones[k].centre / Readings;
                 }
                 if (reading + 1 < Readings)
                     return;
                 bool onMarks = sharp;
                 for (size_t k = 0; k < marks.size(); ++k) {
                     std::fprintf(stderr, "  zone about %.1f on the mean, mark %.1f\n", centres[k], marks[k]);
                     // A mark stands for the middle of the 2 x 2 electron mark.
                     onMarks = onMarks && std::abs(centres[k] + 1 - marks[k]) <= 4;
                 }
                 Check(onMarks, "the simplified model's zones are sharp and sit on their marks");
                 QTest::mouseClick(ui.Button4, Qt::LeftButton);
                 form.close();
             }});
    }
    Script script(std::move(steps));
    app.exec();
    Check(script.Finished(), "every step ran");
    return failures == 0 ? 0 : 1;
}
