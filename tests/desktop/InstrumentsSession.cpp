// The instruments in a real X window, driven from inside the process: the
// live meter and a point from a run, a sweep to its end with the spacing of
// the falls, the exports read back, a file dialog that leaves the animation
// running, a measured file imported through the import dialog with another
// current column chosen and its minima found on the chart, and a bad file
// that changes nothing. Run it through
// scripts/with-xvfb.sh; ctest's timeout bounds every wait, also the sweep's,
// which under a sanitizer on a busy machine takes as long as it takes.
//   instruments_session <scratch directory, emptied first>
#include "ExportReadBack.h"
#include "FormControls.h"
#include "FormProbe.h"
#include "Unit1.h"
#include "curve/CurveChart.h"
#include "curve/CurveWindow.h"
#include "import/ImportDialog.h"
#include "instruments/InstrumentBar.h"

#include "SessionChecks.h"
#include "SessionScript.h"
#include "ShownImport.h"
#include "SpacingRows.h"
#include "WindowApplication.h"

#include <QAccessible>
#include <QApplication>
#include <QChart>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QGraphicsPathItem>
#include <QGraphicsScene>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSvgRenderer>
#include <QTest>
#include <QTimer>
#include <QXYSeries>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <vector>

namespace {

// Drives the real form through one long scenario, written as a list of steps that each have a
// name, a condition to wait for and an action. The order matters, since a step leaves behind what
// the next one waits for: a run, a point, an export during the run, a sweep, a second export, an
// import and a refused file. The helpers before main look at visible widgets, plotted points and
// chart items, or read an exported file back. Failed checks count in failures, which decides the
// exit status together with the script having finished.
QFileDialog* OpenDialog(QWidget& parent)
{
    // Hidden dialogs are passed over, so one used earlier is not taken for the open one. The steps
    // use the null result as "not open yet".
    for (QFileDialog* dialog : parent.findChildren<QFileDialog*>())
        if (dialog->isVisible())
            return dialog;
    return nullptr;
}

// Types the file name into the dialog, as a user does. (selectFile leaves
// the name field alone while it has the focus.)
void Type(QFileDialog& dialog, const QString& path)
{
    // The name is that of the edit field in Qt's own file dialog, so this needs that dialog and
    // not the platform's.
    dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(path);
}

// The open dialog has taken in the file name.
bool Chosen(QWidget& parent, const QString& path)
{
    QFileDialog* dialog = OpenDialog(parent);
    // value(0) gives an empty string for an empty selection, where an index would be out of range.
    // The steps accept the dialog only after this holds.
    return dialog && dialog->selectedFiles().value(0) == path;
}

measure::Curve ReadBack(const QString& path)
{
    std::ifstream in(QFile::encodeName(path).toStdString(), std::ios::binary);
    const auto read = ReadBackExport(in);
    // A file that does not read back as our export gives an empty curve, and the reason is
    // dropped; callers take empty as failure.
    return std::holds_alternative<measure::Curve>(read) ? std::get<measure::Curve>(read) : measure::Curve{};
}

bool SameNumbers(const measure::Curve& a, const QList<QPointF>& b)
{
    // Two empty curves would agree without proving anything, so empty counts as different.
    if (a.empty() || a.size() != static_cast<size_t>(b.size()))
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // Compared exactly, without a tolerance: the export has to write enough digits for each
        // number to come back unchanged.
        if (a[i].voltage != b[i].x() || a[i].current != b[i].y())
            return false;
    }
    return true;
}

CurveChart& Chart(CurveWindow& curve)
{
    return *curve.findChild<CurveChart*>();
}

// The points the plot shows for the curve of that name.
QList<QPointF> Plotted(CurveWindow& curve, const QString& name)
{
    for (QAbstractSeries* series : Chart(curve).chart()->series()) {
        if (series->name() == name && series->isVisible())
            return static_cast<QXYSeries*>(series)->points();
    }
    return {};
}

// The dashed marks across the plot in a curve's colour.
int FallMarks(CurveWindow& curve, QRgb colour)
{
    for (QGraphicsItem* item : Chart(curve).scene()->items()) {
        auto* path = dynamic_cast<QGraphicsPathItem*>(item);
        // The first matching item is taken to hold all marks of the curve. Each mark is a move and
        // a line, two path elements, so 10 elements are 5 marks.
        if (path && path->pen().color() == QColor(colour) && path->pen().style() == Qt::DashLine)
            return path->path().elementCount() / 2;
    }
    return 0;
}

// Chooses a command from the curve window's menu, as a user does.
void Choose(CurveWindow& curve, const QString& text)
{
    // The text must match in full, with its "&" and the ellipsis character. Without a match
    // nothing is triggered, and the following step waits for a dialog that does not open.
    for (QAction* menu : curve.findChild<QMenuBar*>()->actions()) {
        for (QAction* action : menu->menu()->actions()) {
            if (action->text() == text)
                action->trigger();
        }
    }
}

} // namespace

int main(int argc, char* argv[])
{
    WindowApplication app(argc, argv);
    QDir scratch(QString::fromLocal8Bit(argc > 1 ? argv[1] : "instruments"));
    // A fresh directory: a file left from before would make a dialog ask
    // whether to overwrite it.
    scratch.removeRecursively();
    // The removal took the directory itself too, so it is made again before anything is written
    // into it.
    scratch.mkpath(QStringLiteral("."));
    TForm1 form;
    form.showMaximized();
    if (!QTest::qWaitForWindowExposed(&form))
        return 1;
    FormControls ui{form};
    CurveWindow& curve = FormProbe(form).Curve();
    // This and the two images carry values from one step to a later one or between polls. The
    // steps capture them by reference, so they must live until app.exec returns.
    int64_t framesAtDialog = 0;
    QImage beforeBadImport;
    QImage plotShown;

    Script script({
        {"start a run at 8 V", Always,
         [&] {
             ui.ScrollBar2->setValue(400);
             // The bar counts in tenths of a volt: 80 is the 8.0 V at which the point is expected
             // later. Both bars are set before the click because the click does not return until
             // the run ends; the steps up to Button4 happen inside it.
             ui.ScrollBar1->setValue(80);
             QTest::mouseClick(ui.Button1, Qt::LeftButton); // returns when the run ends
         }},
        {"the meter shows a current", [&] { return FormProbe(form).MeterText().endsWith(QStringLiteral(" pA")); },
         [&] {
             Check(FormProbe(form).MeterText().endsWith(QStringLiteral(" pA")), "the meter reads in pA");
             // The retarding voltage up to 3.0 V by keyboard, the run going on:
             // Tab from the readout, then the arrow key.
             ui.Edit2->setFocus();
             // Keys go to whatever has the focus, not to a named widget, so the check after the
             // loop also proves the tab order.
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
             for (int k = 0; k < 15; ++k)
                 QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
             Check(QApplication::focusWidget() == ui.retardingBox, "Tab from the readout reaches the retarding box");
             // The fourth character from the end is the decimal separator: in "8,0 V", five
             // characters long, it is index 1, the comma. The expected text is then "3,0 V",
             // whatever the locale.
             const QChar separator = ui.Edit2->text().at(ui.Edit2->text().size() - 4);
             const QString expected = QStringLiteral("3") + separator + QStringLiteral("0 V");
             Check(ui.retardingBox->Text() == expected, "the box reads 3.0 V with the readout's separator");
             QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(ui.retardingBox);
             Check(reader && reader->text(QAccessible::Value) == expected, "a screen reader reads it in volts");
         }},
        {"the meter settles again after the change",
         [&] { return FormProbe(form).MeterText().startsWith(QStringLiteral("misst")); }, [] {}},
        {"the meter reads at the new retarding voltage",
         [&] { return FormProbe(form).MeterText().endsWith(QStringLiteral(" pA")); },
         [&] {
             // The step before waited for "misst", so this reading belongs to the new voltage and
             // is not the old one still on display.
             Check(FormProbe(form).Simulation().run.RetardingVoltage == 3.0L, "the run goes on at 3.0 V");
             FormProbe(form).ShowCurve();
         }},
        {"a point appears on the curve", [&] { return !Plotted(curve, QStringLiteral("Einzelmessungen")).empty(); },
         [&] {
             Check(Plotted(curve, QStringLiteral("Einzelmessungen")).front().x() == 8.0, "the point lies at 8 V");
             Choose(curve, QStringLiteral("Daten als &CSV exportieren …"));
         }},
        {"a file dialog during the run", [&] { return OpenDialog(curve) != nullptr; },
         [&] { framesAtDialog = FormProbe(form).FramesRun(); }},
        {"the animation runs on while the dialog is open",
         [&] { return FormProbe(form).FramesRun() > framesAtDialog + 1000; },
         [&] { Type(*OpenDialog(curve), scratch.filePath("during-run.csv")); }, 10'000},
        {"the file is chosen", [&] { return Chosen(curve, scratch.filePath("during-run.csv")); },
         [&] {
             // accept is protected in QFileDialog but public in QDialog. It is virtual, so the
             // call through the base still runs the file dialog's version.
             static_cast<QDialog*>(OpenDialog(curve))->accept(); // as the dialog's own button does
             // Ends the run, which the next step waits for, and lets the click of the first step
             // return.
             QTest::mouseClick(ui.Button4, Qt::LeftButton);
         }},
        {"the run has ended", [&] { return FormProbe(form).Simulation().run.RunLevels == 0; },
         [&] {
             Check(!ReadBack(scratch.filePath("during-run.csv")).empty(), "the CSV chosen during the run is written");
             // From 0 to 150 in steps of 5 makes 150 / 5 + 1 = 31 points, the number checked when
             // the sweep is over.
             curve.StartSweep(measure::SweepPlan{0, 150, 5, 3});
         }},
        {"the sweep runs to its end", [&] { return !curve.Sweeping(); },
         [&] {
             // The number in the curve's name is written in the current locale, so the name looked
             // up has to be built the same way.
             Check(Plotted(curve, QStringLiteral("U_G = %1 V").arg(QLocale().toString(1.5, 'f', 1))).size() == 31,
                   "the sweep gives every point");
             Check(SpacingRows(curve).join(QLatin1Char('\n')).contains(QStringLiteral("\u0394U = ")),
                   "\u0394U appears");
             Choose(curve, QStringLiteral("Daten als &CSV exportieren …"));
         }},
        {"the export dialog opens", [&] { return OpenDialog(curve) != nullptr; },
         [&] { Type(*OpenDialog(curve), scratch.filePath("curve.csv")); }},
        {"the export file is chosen", [&] { return Chosen(curve, scratch.filePath("curve.csv")); },
         [&] { static_cast<QDialog*>(OpenDialog(curve))->accept(); }},
        {"the CSV is written", [&] { return QFile::exists(scratch.filePath("curve.csv")); },
         [&] {
             Check(SameNumbers(ReadBack(scratch.filePath("curve.csv")),
                               Plotted(curve, QStringLiteral("U_G = %1 V").arg(QLocale().toString(1.5, 'f', 1)))),
                   "the CSV export reads back to the same numbers");
         }},
        {"the plot on the screen has settled", [&] { return Settled(Chart(curve), plotShown); },
         [&] {
             Check(curve.WritePng(scratch.filePath("curve.png")), "the PNG is written");
             // In this format pixel() returns opaque colours, which can be compared directly with
             // qRgb.
             const QImage png = QImage(scratch.filePath("curve.png")).convertToFormat(QImage::Format_RGB32);
             Check(png.size() == QSize(1600, 1000), "the PNG is the landscape figure for a report");
             Check(png.pixel(2, 2) == qRgb(255, 255, 255), "on white, not the dock's background");
             Check(curve.WriteSvg(scratch.filePath("curve.svg")), "the SVG is written");
             QSvgRenderer svg(scratch.filePath("curve.svg"));
             QFile svgFile(scratch.filePath("curve.svg"));
             svgFile.open(QIODevice::ReadOnly);
             const QByteArray text = svgFile.readAll();
             // A valid file could still be an empty drawing, so the text is searched for an axis
             // title kept as text and for a curve drawn as a polyline.
             Check(svg.isValid() && text.contains("Beschleunigungsspannung") && text.contains("<polyline"),
                   "the SVG parses and holds the curve");

             // Two runs of a lab program in one file: the guess overlays both,
             // the user keeps only the second, which has the dips.
             std::ofstream good(QFile::encodeName(scratch.filePath("measured.csv")).toStdString());
             // A title line stands before the headings, so the reader has to find the table
             // itself.
             good << "Messung vom Versuchstag\nZeit/s;U/V;I1/nA;I2/nA\n";
             for (int k = 0; k <= 300; ++k) {
                 const double u = k * 0.1;
                 // I1 only rises, from 2 to 5. I2 dips about every 4.9 V from near 2.3 V, at
                 // roughly 2.3, 7.2, 12.1, 17.0, 21.9 and 26.8: six dips within 30 V, of which the
                 // later check asks for at least five marks.
                 good << k * 0.5 << ";" << u << ";" << 2 + u * 0.1 << ";"
                      << u * (1.2 - std::cos(2 * M_PI * (u - 2.3) / 4.9)) << "\n";
             }
             // Closed before the import is asked for, so that the whole file is on disk when it is
             // read.
             good.close();
             Choose(curve, QStringLiteral("Messkurve &importieren …"));
         }},
        {"the open dialog opens", [&] { return OpenDialog(curve) != nullptr; },
         [&] { Type(*OpenDialog(curve), scratch.filePath("measured.csv")); }},
        {"the measured file is chosen", [&] { return Chosen(curve, scratch.filePath("measured.csv")); },
         [&] { static_cast<QDialog*>(OpenDialog(curve))->accept(); }},
        {"the import dialog opens", [&] { return ShownImport(curve) != nullptr; },
         [&] {
             ImportDialog& dialog = *ShownImport(curve);
             auto* current = dialog.findChild<QComboBox*>(QStringLiteral("currentColumn"));
             auto* sweep = dialog.findChild<QComboBox*>(QStringLiteral("sweep"));
             // Columns are counted from 1 and the time is the first, so I1 is column 3 and I2
             // column 4.
             Check(current->currentText() == QStringLiteral("Spalte 3: I1/nA"), "the first current is guessed");
             Check(sweep->currentText() == QStringLiteral("alle 2 überlagert"), "both runs would be overlaid");
             // The other current column, picked from the list as a user does.
             current->setFocus();
             // The Down key on a closed combo box moves to the next entry without opening the
             // list.
             QTest::keyClick(current, Qt::Key_Down);
             Check(current->currentText() == QStringLiteral("Spalte 4: I2/nA"), "the other current is chosen");
             Check(sweep->count() == 1, "one run is left");
             QTest::mouseClick(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
         }},
        {"the measured curve shows with its minima",
         [&] { return !Plotted(curve, QStringLiteral("measured.csv")).empty() && !curve.FindingMinima(); },
         [&] {
             Check(Plotted(curve, QStringLiteral("measured.csv")).size() == 301, "the chosen run is drawn whole");
             // The colour must be the one the chart gives this measured curve; with another,
             // FallMarks finds no item and returns 0.
             Check(FallMarks(curve, qRgb(30, 140, 60)) >= 5, "its minima are marked on the chart");
             const QString panel = SpacingRows(curve).join(QLatin1Char('\n'));
             // The rows are joined by line breaks, so this text ties the spacing to the row right
             // under the file's name and cannot match the sweep's entry. Dips 4.9 V apart give a
             // value that starts with 4.
             Check(panel.contains(QStringLiteral("measured.csv\n\u0394U = 4")) &&
                       panel.contains(QStringLiteral("5. Minimum bei")),
                   "its minima and their spacing are listed beside the simulated one");
             Check(panel.contains(QStringLiteral("U_G = ")), "the simulated curve keeps its entry");

             // Taken just before the bad import and compared with the picture after it, so any
             // change to the plot shows.
             beforeBadImport = Chart(curve).Picture();
             std::ofstream bad(QFile::encodeName(scratch.filePath("bad.csv")).toStdString());
             bad << "U;I\n1;2\n3;kaputt\n";
             bad.close();
             curve.ImportFrom(scratch.filePath("bad.csv"));
         }},
        {"the message about the bad file shows",
         [&] {
             for (QMessageBox* box : curve.findChildren<QMessageBox*>())
                 if (box->isVisible())
                     return true;
             return false;
         },
         [&] {
             QMessageBox* shown = nullptr;
             for (QMessageBox* box : curve.findChildren<QMessageBox*>())
                 if (box->isVisible())
                     shown = box;
             // Relies on the step's condition, which has just seen a visible box; without one,
             // shown would be null here.
             Check(shown->text().contains(QStringLiteral("Zeile 3")), "the message names the line");
             Check(Plotted(curve, QStringLiteral("measured.csv")).size() == 301, "the measured curve stays");
             Check(ShownImport(curve) == nullptr, "no import dialog for a bad file");
             Check(Chart(curve).Picture() == beforeBadImport, "the plot stays as it was");
             shown->accept();
             // The last action of the script: this click has to bring app.exec to its end, as no
             // step follows that could.
             QTest::mouseClick(ui.Button2, Qt::LeftButton);
         }},
    });
    const int status = app.exec();
    if (!script.Finished())
        std::fprintf(stderr, "the session ended at the step: %s\n", script.Pending());
    // The event loop can end early with status 0, for example when the window closes midway;
    // counting that as a failure keeps such a session from passing.
    Check(script.Finished(), "every step ran to its end");
    if (failures == 0)
        std::printf("instruments: all checks passed\n");
    return failures ? 1 : status;
}
