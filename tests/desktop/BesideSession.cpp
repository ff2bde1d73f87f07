// A simulation beside a measured curve in a real X window, in German: a
// measured neon curve imported, the import dialog and the spacing panel say
// "Gas: Neon", and "Simulation dazu" adds the realistic neon tube's curve,
// named as the simulation beside the measurement, whose first minimum lies
// within a volt of the measured one. Run it through scripts/with-xvfb.sh;
// ctest's timeout bounds the sweeps. KOLVANE_BESIDE_SHOT names a file for a
// picture of the screen, the measured curve's row opened to its spacings.
#include "FormProbe.h"
#include "SessionChecks.h"
#include "SessionScript.h"
#include "ShownImport.h"
#include "SpacingRows.h"
#include "Unit1.h"
#include "WindowApplication.h"
#include "curve/CurveWindow.h"
#include "import/ImportDialog.h"
#include "measure/SimulatedMinima.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace {

// A neon tube's curve as a lab records it, 0 to 75 V: rising, with dips
// from 21.4 V on whose spacings grow by 0.3 V.
double MeasuredNeon(double volts)
{
    double current = volts < 3 ? 0 : 0.01 * (volts - 3);
    for (const double dip : {21.4, 40.2, 59.3})
        current *= 1 - 0.6 * std::exp(-std::pow((volts - dip) / 2.5, 2));
    return current;
}

// The swept curve "Simulation dazu" made, once it has points.
const measure::CurveSet::Swept* Beside(const measure::CurveSet& curves)
{
    for (const measure::CurveSet::Swept& swept : curves.SweptCurves())
        if (swept.besideMeasured && !swept.points.empty())
            return &swept;
    return nullptr;
}

} // namespace

int main(int argc, char* argv[])
{
    WindowApplication app(argc, argv);
    const QTemporaryDir scratch;
    TForm1 form;
    form.showMaximized();
    if (!QTest::qWaitForWindowExposed(&form))
        return 1;
    FormProbe probe(form);
    CurveWindow& curve = probe.Curve();
    const QString file = scratch.filePath(QStringLiteral("neon.csv"));
    double measuredFirst = 0;

    Script script({
        {"the measured neon curve is read", Always,
         [&] {
             std::ofstream out(QFile::encodeName(file).toStdString());
             out << "U/V;I/nA\n";
             for (int k = 0; k <= 750; ++k)
                 out << k * 0.1 << ';' << MeasuredNeon(k * 0.1) << '\n';
             out.close();
             curve.ImportFrom(file);
         }},
        {"the import dialog has looked for the gas",
         [&] { return ShownImport(curve) != nullptr && !ShownImport(curve)->Busy(); },
         [&] {
             ImportDialog& dialog = *ShownImport(curve);
             const QString gas = dialog.findChild<QLabel*>(QStringLiteral("gas"))->text();
             std::fprintf(stderr, "  import dialog: %s\n", qPrintable(gas));
             Check(gas.section(QLatin1Char('\n'), 0, 0) == QStringLiteral("Gas: Neon"),
                   "the import dialog says the spacing fits neon");
             QTest::mouseClick(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
         }},
        {"the measured minima are found",
         [&] {
             const auto& measured = probe.Curves().MeasuredShown();
             return !measured.empty() && measured.front().minima.has_value() && !curve.FindingMinima();
         },
         [&] {
             const auto& minima = *probe.Curves().MeasuredShown().front().minima;
             Check(minima.size() == 3, "three measured minima");
             measuredFirst = minima.empty() ? 0 : minima.front().volts;
             Check(SpacingRows(curve).join('\n').contains(QStringLiteral("Gas: Neon")), "the panel says neon");
             auto& beside = *curve.findChild<QPushButton*>(QStringLiteral("besideButton"));
             Check(beside.isEnabled() && beside.text() == QStringLiteral("Simulation &dazu"),
                   "Simulation dazu can be asked for");
             QTest::mouseClick(&beside, Qt::LeftButton);
             Check(curve.Sweeping(), "the simulation runs");
         }},
        {"the simulation beside it is swept", [&] { return !curve.Sweeping() && Beside(probe.Curves()) != nullptr; },
         [&] {
             const measure::CurveSet::Swept& swept = *Beside(probe.Curves());
             Check(swept.tube.model == sim::Model::Realistic && swept.tube.gas == gases::Gas::Neon,
                   "the realistic neon tube");
             Check(swept.points.back().voltage <= 75.0 + 1e-9, "over the measured voltages");
             const auto minima = measure::SimulatedMinima(swept.points);
             const double first = minima.empty() ? 0 : minima.front().volts;
             std::fprintf(stderr, "  measured first minimum %.2f V, simulated %.2f V at contact %.1f V\n",
                          measuredFirst, first, swept.tube.contactTenths / 10.0);
             Check(!minima.empty() && std::abs(first - measuredFirst) < 1.0,
                   "the simulated first minimum lies within 1 V of the measured one");
             const QString rows = SpacingRows(curve).join('\n');
             Check(rows.contains(QStringLiteral("Simulation zu neon.csv: Neon")),
                   "the legend and the panel name it the simulation beside the measured file");
             if (const char* shot = std::getenv("KOLVANE_BESIDE_SHOT")) {
                 auto& panel = *curve.findChild<QTreeWidget*>(QStringLiteral("spacing"));
                 for (int k = 0; k < panel.topLevelItemCount(); ++k)
                     panel.topLevelItem(k)->setExpanded(panel.topLevelItem(k)->text(0).startsWith("neon.csv"));
                 // The curve on its own over the window, wide enough for the
                 // panel's columns and its plot of the spacings.
                 QTest::keyClick(&form, Qt::Key_2, Qt::ControlModifier);
                 QTest::qWait(1000);
                 curve.grab().save(QString::fromLocal8Bit(shot));
             }
             form.close();
         },
         600'000},
    });
    const int status = app.exec();
    if (!script.Finished())
        std::fprintf(stderr, "the session ended at the step: %s\n", script.Pending());
    Check(script.Finished(), "every step ran to its end");
    if (failures == 0)
        std::printf("beside: all checks passed\n");
    return failures ? 1 : status;
}
