// The evaluation from two files to a report in a real X window, in German:
// two mercury runs imported one after the other, each row of the panel named
// by its file; one removed with the Delete key; the results of the other
// exported through the menu and its file dialog and read back by the
// program's reader of results; the figure exported as a PNG of 1600 × 1000
// under a name that ended in ".tsv", beside the data file of that name,
// which stays as it was. Run it through scripts/with-xvfb.sh.
// KOLVANE_REPORT_FIGURE names a file for a copy of the figure.
#include "FormProbe.h"
#include "SessionChecks.h"
#include "SessionScript.h"
#include "ShownImport.h"
#include "SpacingRows.h"
#include "Unit1.h"
#include "WindowApplication.h"
#include "curve/CurveWindow.h"
#include "import/ImportDialog.h"
#include "labfile/ResultsFile.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <variant>

namespace {

// A mercury run as a lab records it: rising, with dips every 4.9 V; the
// hotter oven's are deeper.
void WriteRun(const QString& path, double floor)
{
    std::ofstream out(QFile::encodeName(path).toStdString());
    out << "U/V;I/nA\n";
    for (int k = 0; k <= 300; ++k) {
        const double volts = k * 0.1;
        out << volts << ';' << volts * (floor - std::cos(2 * M_PI * (volts - 2.3) / 4.9)) << '\n';
    }
}

QFileDialog* FileDialog(QWidget& parent)
{
    for (QFileDialog* dialog : parent.findChildren<QFileDialog*>())
        if (dialog->isVisible())
            return dialog;
    return nullptr;
}

void Choose(CurveWindow& curve, const QString& text)
{
    for (QAction* menu : curve.findChild<QMenuBar*>()->actions()) {
        for (QAction* action : menu->menu()->actions()) {
            if (action->text() == text)
                action->trigger();
        }
    }
}

// Types the name into the save dialog and accepts it, as its button does.
void SaveAs(QFileDialog& dialog, const QString& path)
{
    dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(path);
    static_cast<QDialog&>(dialog).accept(); // as the dialog's own button does
}

QTreeWidgetItem* Row(CurveWindow& curve, const QString& name)
{
    auto& panel = *curve.findChild<QTreeWidget*>(QStringLiteral("spacing"));
    for (int k = 0; k < panel.topLevelItemCount(); ++k) {
        QTreeWidgetItem* item = panel.topLevelItem(k);
        if (!item->isHidden() && item->text(0) == name)
            return item;
    }
    return nullptr;
}

bool MinimaShown(CurveWindow& curve, const QString& name)
{
    return Row(curve, name) && Row(curve, name)->toolTip(0).contains(QStringLiteral("\u0394U = ")) &&
           !curve.FindingMinima();
}

// Accepts the import dialog once it has looked at the file.
bool ImportShown(CurveWindow& curve)
{
    return ShownImport(curve) != nullptr && !ShownImport(curve)->Busy();
}

void AcceptImport(CurveWindow& curve)
{
    QTest::mouseClick(ShownImport(curve)->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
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
    auto& panel = *curve.findChild<QTreeWidget*>(QStringLiteral("spacing"));
    const QString cool = scratch.filePath(QStringLiteral("hg150.csv"));
    const QString hot = scratch.filePath(QStringLiteral("hg200.csv"));
    const QString results = scratch.filePath(QStringLiteral("ergebnisse.csv"));
    const QString data = scratch.filePath(QStringLiteral("abbildung.tsv"));
    const QByteArray dataText = "U\tI\n1\t2\n";

    Script script({
        {"the first file is read", Always,
         [&] {
             WriteRun(cool, 1.5);
             WriteRun(hot, 1.2);
             curve.ImportFrom(cool);
         }},
        {"its import dialog opens", [&] { return ImportShown(curve); }, [&] { AcceptImport(curve); }},
        {"its minima are found", [&] { return MinimaShown(curve, QStringLiteral("hg150.csv")); },
         [&] { curve.ImportFrom(hot); }},
        {"the second import dialog opens", [&] { return ImportShown(curve); }, [&] { AcceptImport(curve); }},
        {"both files show, each by its name", [&] { return MinimaShown(curve, QStringLiteral("hg200.csv")); },
         [&] {
             Check(MinimaShown(curve, QStringLiteral("hg150.csv")), "the first file stays beside the second");
             std::fprintf(stderr, "  panel: %s\n", qPrintable(SpacingRows(curve).join(QStringLiteral(" | "))));
             // Chosen by a click, removed by the Delete key.
             QTreeWidgetItem* first = Row(curve, QStringLiteral("hg150.csv"));
             QTest::mouseClick(panel.viewport(), Qt::LeftButton, {}, panel.visualItemRect(first).center());
             QTest::keyClick(&panel, Qt::Key_Delete);
             Check(Row(curve, QStringLiteral("hg150.csv")) == nullptr, "Delete removes the chosen file's curve");
             Check(Row(curve, QStringLiteral("hg200.csv")) != nullptr, "the other file's curve stays");
             Choose(curve, QStringLiteral("&Ergebnisse als CSV exportieren …"));
         }},
        {"the results' dialog opens", [&] { return FileDialog(curve) != nullptr; },
         [&] { SaveAs(*FileDialog(curve), scratch.filePath(QStringLiteral("ergebnisse"))); }},
        {"the results are written", [&] { return QFile::exists(results); },
         [&] {
             std::ifstream in(QFile::encodeName(results).toStdString(), std::ios::binary);
             const auto read = labfile::ReadResults(in);
             const auto* lines = std::get_if<std::vector<labfile::ResultLine>>(&read);
             Check(lines != nullptr, "the results read back");
             const auto count = [&](const char* quantity) {
                 return lines ? std::count_if(lines->begin(), lines->end(),
                                              [&](const labfile::ResultLine& l) { return l.quantity == quantity; })
                              : 0;
             };
             const auto value = [&](const char* quantity) {
                 if (lines) {
                     for (const labfile::ResultLine& line : *lines)
                         if (line.quantity == quantity)
                             return line.value;
                 }
                 return std::string();
             };
             Check(value("file") == "hg200.csv", "of the file left");
             Check(count("minimum") == 5, "with its five minima");
             Check(count("spacing") == 4, "and the four spacings between them");
             Check(value("delta_U").rfind("4.9", 0) == 0, "ΔU 4.9 V");
             Check(value("gas") == "mercury", "the gas");

             QFile tsv(data);
             tsv.open(QIODevice::WriteOnly);
             tsv.write(dataText);
             tsv.close();
             Choose(curve, QStringLiteral("Bild als &PNG exportieren …"));
         }},
        {"the figure's dialog opens", [&] { return FileDialog(curve) != nullptr; },
         [&] { SaveAs(*FileDialog(curve), data); }},
        {"the figure is written beside the data", [&] { return QFile::exists(data + QStringLiteral(".png")); },
         [&] {
             const QImage png(data + QStringLiteral(".png"));
             Check(png.size() == QSize(1600, 1000), "the figure is 1600 × 1000");
             Check(png.pixel(3, 3) == qRgb(255, 255, 255), "on white");
             QFile tsv(data);
             tsv.open(QIODevice::ReadOnly);
             Check(tsv.readAll() == dataText, "the data file of the name typed stays as it was");
             if (const char* copy = std::getenv("KOLVANE_REPORT_FIGURE"))
                 QFile::copy(data + QStringLiteral(".png"), QString::fromLocal8Bit(copy));
             form.close();
         }},
    });
    const int status = app.exec();
    if (!script.Finished())
        std::fprintf(stderr, "the session ended at the step: %s\n", script.Pending());
    Check(script.Finished(), "every step ran to its end");
    if (failures == 0)
        std::printf("report: all checks passed\n");
    return failures ? 1 : status;
}
