#include "curve/CurveWindow.h"
#include "cli/AnalyzeCommand.h"
#include "curve/CurveChart.h"
#include "import/ImportDialog.h"
#include "instruments/InstrumentBar.h"
#include "measure/CurveColours.h"

#include "ExportReadBack.h"
#include "FileSizeLimit.h"
#include "QtPrinters.h"
#include "ScratchFiles.h"
#include "SpacingRows.h"

#include <QAction>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QGraphicsPathItem>
#include <QGraphicsScene>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <QValueAxis>
#include <QXYSeries>

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <variant>

#include <set>

#include <sstream>

namespace {

// The sweep's curve at the standard retarding voltage, as its legend names it.
QString SweptAtStandard()
{
    // Formats with the default QLocale, so the decimal sign follows the locale the tests run
    // under: "1.5" or "1,5".
    return QStringLiteral("U_G = %1 V").arg(QLocale().toString(1.5, 'f', 1));
}

using Write = bool (CurveWindow::*)(const QString&);

class CurveWindowTest : public testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here keeps the test body from running, so no test goes on without a
        // directory to write in.
        ASSERT_TRUE(dir.isValid());
        measure::Curve points;
        // Half-volt steps from 0 to 30 V, all at a retarding voltage of 1.5 V. The current follows
        // from the index, 10 + k % 10, so a test can work out the point it expects: 4.5 V is k = 9
        // and gives 19.
        for (int k = 0; k <= 60; ++k)
            points.push_back({k * 0.5, 10.0 + k % 10, 1.5, 100, 3e-7});
        // The lambda holds its own copy of the points, because the local curve is gone once SetUp
        // returns.
        window.SetRunPointsSource([points] { return points; });
        window.show();
    }

    // The text of the message the window shows now, closing it; empty for none.
    QString TakeMessage()
    {
        QString text;
        // Closing a box only hides it; it would stay a child of the window and the next call would
        // find its old text again, hence the delete. The loop runs over a list of its own, which
        // the deletion doesn't change. With several boxes open, all are closed and the text of the
        // last one is returned.
        for (QMessageBox* box : window.findChildren<QMessageBox*>()) {
            text = box->text();
            box->done(QMessageBox::Ok);
            delete box;
        }
        return text;
    }

    // The text must match exactly, with the "&" that marks the shortcut letter, as in "Kurve
    // &leeren". Only the direct entries of each menu in the bar are searched, not submenus. A
    // missing entry is recorded as a failure and yields null, which a caller that triggers the
    // action at once would dereference.
    QAction* MenuAction(const QString& text)
    {
        for (QAction* menu : window.findChild<QMenuBar*>()->actions()) {
            for (QAction* action : menu->menu()->actions()) {
                if (action->text() == text)
                    return action;
            }
        }
        ADD_FAILURE() << "no menu item " << text.toStdString();
        return nullptr;
    }

    // The points the chart draws for the curve of that name.
    QList<QPointF> Drawn(const QString& name)
    {
        // An empty list means either that no series has the name or that the series has no points;
        // the tests treat both as "not drawn". The cast relies on each series asked for by name
        // being an XY series.
        for (QAbstractSeries* series : window.findChild<QChartView*>()->chart()->series()) {
            if (series->name() == name)
                return static_cast<QXYSeries*>(series)->points();
        }
        return {};
    }

    // Reads the file as "Messkurve importieren …" does and gives the dialog
    // that opens on it; none where a message shows instead.
    ImportDialog* Read(const QString& path)
    {
        window.ImportFrom(path);
        // The file is read while the event loop runs, so the wait has to come before the search
        // for a dialog. If it times out, the failure is recorded and the search goes on.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !window.Importing(); }, 60000));
        // A dialog accepted earlier is hidden but can still be a child of the window, so only a
        // visible one counts as the answer to this read.
        for (ImportDialog* dialog : window.findChildren<ImportDialog*>()) {
            if (dialog->isVisible())
                return dialog;
        }
        return nullptr;
    }

    // Goes through the real OK button. The tests look at the chart right after this call, so the
    // curve has to be drawn by the time the click returns.
    static void Load(ImportDialog& dialog)
    {
        dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    }

    // Picks the item of a box as the user does, by its text.
    static void Pick(ImportDialog& dialog, const char* box, const QString& text)
    {
        auto* combo = dialog.findChild<QComboBox*>(box);
        const int index = combo->findText(text);
        // Being in a helper, this assertion leaves only Pick, not the test that called it.
        ASSERT_GE(index, 0) << box << ": no item " << text.toStdString();
        // Setting the index in code doesn't emit activated(), which Qt keeps for a choice by the
        // user. It is therefore emitted by hand, so that slots connected to it run as well.
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }

    static QString Shown(ImportDialog& dialog, const char* box)
    {
        return dialog.findChild<QComboBox*>(box)->currentText();
    }

    QString MeasuredAxisTitle()
    {
        // The measured curve's axis is recognised by its place at the right edge; without an axis
        // there the title is empty.
        for (QAbstractAxis* axis : window.findChild<QChartView*>()->chart()->axes(Qt::Vertical)) {
            if (axis->alignment() == Qt::AlignRight)
                return axis->titleText();
        }
        return {};
    }

    QTemporaryDir dir;
    measure::CurveSet curves;
    CurveWindow window{curves};
};

// Rows of 0 .. 30 V in 0.5 V steps with dips every 4.9 V: a time, the
// voltage divided by 10, and two currents in nA and pA.
QByteArray AmplifiedTable()
{
    QByteArray text = "t/s;U/10;I/nA;Ref/pA\n";
    for (int k = 0; k <= 60; ++k) {
        const double volts = k * 0.5;
        // The cosine is 1 at 2.3 V, 7.2 V, 12.1 V and so on, where the current falls to 0.2 times
        // the voltage; halfway between it rises to 2.2 times. The last column, k % 7, has no such
        // shape but is easy to predict when a test picks it.
        const double dip = std::cos(2 * M_PI * (volts - 2.3) / 4.9);
        text += QByteArray::number(k * 0.1) + ';' + QByteArray::number(volts / 10) + ';' +
                QByteArray::number(volts * (1.2 - dip)) + ';' + QByteArray::number(k % 7) + '\n';
    }
    return text;
}

TEST_F(CurveWindowTest, AFailedExportKeepsTheOldFileAndSaysWhy)
{
    struct Row {
        const char* what;
        Write write;
    };
    const Row rows[] = {{"CSV", &CurveWindow::WriteCsv},
                        {"PNG", &CurveWindow::WritePng},
                        {"SVG", &CurveWindow::WriteSvg},
                        {"PDF", &CurveWindow::WritePdf}};
    const QString path = dir.filePath("kennlinie");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Put(path, "old contents");
        bool written = true;
        {
            const FileSizeLimit limit(256);
            written = (window.*row.write)(path);
        }
        EXPECT_FALSE(written);
        EXPECT_EQ(Contents(path), "old contents");
        EXPECT_EQ(TakeMessage(), "Die Datei „kennlinie“ konnte nicht gespeichert werden: die Datei wäre zu groß.");

        EXPECT_TRUE((window.*row.write)(path)) << "without the limit it works";
        EXPECT_GT(Contents(path).size(), 256);
        EXPECT_EQ(TakeMessage(), "");
    }
}

TEST_F(CurveWindowTest, AFileThatCannotBeReadChangesNothing)
{
    const QString good = dir.filePath("gemessen.csv");
    QByteArray text = "U;I\n";
    QList<QPointF> measured;
    for (int k = 0; k < 12; ++k) {
        text += QByteArray::number(k) + ';' + QByteArray::number(k % 5) + '\n';
        measured.append(QPointF(k, k % 5));
    }
    Put(good, text);
    ImportDialog* dialog = Read(good);
    ASSERT_NE(dialog, nullptr);
    Load(*dialog);
    ASSERT_EQ(Drawn("gemessen.csv"), measured);
    const QString loaded = "Die Messkurve „%1“ wurde nicht geladen.\n";

    const struct {
        const char* file;
        QByteArray contents;
        QString message;
    } rows[] = {
        {"leer.csv", " \n\n", loaded + "Die Datei ist leer."},
        {"kaputt.csv", "U;I\n1;2\n3;kaputt\n", loaded + "Zeile 3: „kaputt“ in Spalte 2 ist keine Zahl."},
        {"riesig.csv", "U;I\n1;2\n3;1e308\n4;-1e308\n",
         loaded + "Zeile 3: „1e308“ in Spalte 2 ist größer als 1e15 und kein Messwert; so große Werte lassen sich "
                  "nicht darstellen."},
        {"unendlich.csv", "U;I\n1;2\n3;inf\n", loaded + "Zeile 3: „inf“ in Spalte 2 ist unendlich oder keine Zahl."},
        {"binaer.csv", QByteArray("U;I\n1;2\n3;\0\x01\x02", 14), loaded + "Zeile 3: Die Datei ist keine Textdatei."},
        {"eine-spalte.csv", "U\n1\n2\n",
         loaded + "Die Datei enthält nur eine Zahl je Zeile; eine Kennlinie braucht zwei Spalten."},
        {"zu-breit.csv", QByteArray("U;I\n").append(QByteArray("1;2\n").repeated(1000)).append("5;6;7\n"),
         loaded + "Zeile 1002: „7“ in Spalte 3 liegt außerhalb der Spalten der Tabelle."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.file);
        Put(dir.filePath(row.file), row.contents);
        EXPECT_EQ(Read(dir.filePath(row.file)), nullptr) << "no dialog for a file that was not read";
        EXPECT_EQ(TakeMessage(), row.message.arg(row.file));
        EXPECT_EQ(Drawn("gemessen.csv"), measured);
    }
    EXPECT_EQ(Read(dir.filePath("fehlt.csv")), nullptr);
    EXPECT_EQ(TakeMessage(), "Die Datei „fehlt.csv“ konnte nicht geöffnet werden: die Datei gibt es nicht.");
    EXPECT_EQ(Read(dir.path()), nullptr);
    EXPECT_FALSE(TakeMessage().isEmpty());
    EXPECT_EQ(Drawn("gemessen.csv"), measured);
}

// The dialog shows the guess, and each choice the user makes there is what
// the curve is drawn with.
TEST_F(CurveWindowTest, TheImportDialogShowsTheGuessAndTakesTheUsersChoice)
{
    Put(dir.filePath("verstaerker.csv"), AmplifiedTable());
    ImportDialog* dialog = Read(dir.filePath("verstaerker.csv"));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowModality(), Qt::WindowModal);
    EXPECT_EQ(Shown(*dialog, "voltageColumn"), "Spalte 2: U/10");
    EXPECT_EQ(Shown(*dialog, "currentColumn"), "Spalte 3: I/nA");
    EXPECT_EQ(Shown(*dialog, "voltageFactor"), "× 10");
    EXPECT_EQ(Shown(*dialog, "currentUnit"), "nA");
    const QAbstractItemModel* preview = dialog->findChild<QTableView*>("preview")->model();
    EXPECT_EQ(preview->rowCount(), 61);
    EXPECT_EQ(preview->index(2, 1).data().toString(), QLocale().toString(0.1, 'g', 12)) << "the table as read";

    // The columns taken are marked in the table's heads, and follow the choice.
    const auto head = [&](int column) {
        return preview->headerData(column, Qt::Horizontal).toString().section(QLatin1Char('\n'), 0, 0);
    };
    EXPECT_EQ(head(1), "2: Spannung");
    EXPECT_EQ(head(2), "3: Strom");
    EXPECT_EQ(head(3), "4");
    EXPECT_TRUE(preview->index(0, 1).data(Qt::BackgroundRole).isValid());
    EXPECT_FALSE(preview->index(0, 3).data(Qt::BackgroundRole).isValid());

    // The other current column: its unit comes from its header.
    Pick(*dialog, "currentColumn", "Spalte 4: Ref/pA");
    EXPECT_EQ(Shown(*dialog, "currentUnit"), "pA");
    EXPECT_EQ(head(2), "3");
    EXPECT_EQ(head(3), "4: Strom");
    Pick(*dialog, "voltageFactor", "anderer Faktor");
    dialog->findChild<QDoubleSpinBox*>("otherFactor")->setValue(5);
    dialog->findChild<QCheckBox*>("flipSign")->setChecked(true);
    Load(*dialog);

    const QList<QPointF> drawn = Drawn("verstaerker.csv");
    ASSERT_EQ(drawn.size(), 61);
    for (int k = 0; k <= 60; k += 10) {
        SCOPED_TRACE(k);
        EXPECT_DOUBLE_EQ(drawn[k].x(), k * 0.5 / 10 * 5);
        EXPECT_EQ(drawn[k].y(), -(k % 7));
    }
    EXPECT_EQ(MeasuredAxisTitle(), "Messung (Datei) I in pA");
}

// The dialog shows every row of the table, and reads it again with the
// delimiter or decimal mark the user tells, guessing the columns anew; a
// choice that makes no table says so and leaves the table as it was.
TEST_F(CurveWindowTest, TheImportDialogShowsTheWholeTableAndReadsItAgainAsTold)
{
    // Blanks between decimal commas: the guess splits at the commas.
    QByteArray text = "U I\n";
    for (int k = 0; k < 250; ++k)
        text +=
            QByteArray::number(k / 10) + ',' + QByteArray::number(k % 10) + ' ' + QByteArray::number(k % 7) + ",5\n";
    Put(dir.filePath("leerzeichen.txt"), text);
    ImportDialog* dialog = Read(dir.filePath("leerzeichen.txt"));
    ASSERT_NE(dialog, nullptr);
    const QAbstractItemModel& table = *dialog->findChild<QTableView*>("preview")->model();
    EXPECT_EQ(table.rowCount(), 250) << "every row, not the first hundred";
    EXPECT_EQ(table.headerData(249, Qt::Vertical).toString(), "Zeile 251");
    EXPECT_EQ(Shown(*dialog, "delimiter"), "erkannt: Komma");
    EXPECT_EQ(table.columnCount(), 3);

    Pick(*dialog, "delimiter", "Leerzeichen");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog->Busy(); }, 60000));
    EXPECT_EQ(table.columnCount(), 2);
    EXPECT_EQ(table.index(13, 0).data().toString(), QLocale().toString(1.3, 'g', 12));
    EXPECT_EQ(table.index(13, 1).data().toString(), QLocale().toString(6.5, 'g', 12));
    EXPECT_EQ(Shown(*dialog, "voltageColumn"), "Spalte 1: U");
    EXPECT_EQ(Shown(*dialog, "currentColumn"), "Spalte 2: I");

    // A decimal point told: no field holds two numbers, so there is no table.
    Pick(*dialog, "decimalMark", "Punkt");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog->Busy(); }, 60000));
    EXPECT_TRUE(dialog->findChild<QLabel*>("found")->text().contains("Die Tabelle bleibt, wie sie war."))
        << dialog->findChild<QLabel*>("found")->text().toStdString();
    EXPECT_EQ(Shown(*dialog, "decimalMark"), "Punkt oder Komma");
    EXPECT_EQ(Shown(*dialog, "delimiter"), "Leerzeichen");
    EXPECT_EQ(table.columnCount(), 2);
    Load(*dialog);
    const QList<QPointF> drawn = Drawn("leerzeichen.txt");
    ASSERT_EQ(drawn.size(), 250);
    EXPECT_DOUBLE_EQ(drawn[13].x(), 1.3);
    EXPECT_DOUBLE_EQ(drawn[13].y(), 6.5);
}

// A long table with a retarding-voltage column opens as a family, one curve
// for each retarding voltage, with the minima of each on the chart and in the
// panel; one of them can be picked alone.
TEST_F(CurveWindowTest, AMeasuredFamilyShowsEachSweepWithItsMinima)
{
    QByteArray text = "U_B/V;U_R/V;I/pA\n";
    for (const double retarding : {1.0, 2.0}) {
        for (int k = 0; k <= 300; ++k) {
            const double volts = k * 0.1;
            const double current = volts * (1.2 - std::cos(2 * M_PI * (volts - 2.3) / 4.9)) * (3 - retarding);
            text += QByteArray::number(volts) + ';' + QByteArray::number(retarding) + ';' +
                    QByteArray::number(current) + '\n';
        }
    }
    Put(dir.filePath("schar.csv"), text);
    const auto name = [](double volts) {
        return QStringLiteral("schar.csv, U_G = %1 V").arg(QLocale().toString(volts, 'f', 1));
    };
    ImportDialog* dialog = Read(dir.filePath("schar.csv"));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->findChild<QLabel*>("found")->text(), "2 Kennlinien bei verschiedenen Bremsspannungen.");
    EXPECT_EQ(Shown(*dialog, "sweep"), "alle 2 überlagert");
    Load(*dialog);
    EXPECT_EQ(Drawn(name(1.0)).size(), 301);
    EXPECT_EQ(Drawn(name(2.0)).size(), 301);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.FindingMinima(); }, 60000));
    const QStringList panel = SpacingRows(window);
    const auto entry =
        std::find_if(panel.begin(), panel.end(), [&](const QString& t) { return t.startsWith(name(2.0)); });
    ASSERT_NE(entry, panel.end());
    EXPECT_TRUE(entry->contains("ΔU = 4")) << entry->toStdString();
    EXPECT_TRUE(entry->contains("1. Minimum bei")) << entry->toStdString();

    MenuAction("Kurve &leeren")->trigger();
    dialog = Read(dir.filePath("schar.csv"));
    ASSERT_NE(dialog, nullptr);
    Pick(*dialog, "sweep", QStringLiteral("2: Zeilen 303 bis 603, U_G = %1 V").arg(QLocale().toString(2.0, 'f', 1)));
    Load(*dialog);
    EXPECT_TRUE(Drawn(name(1.0)).isEmpty());
    EXPECT_EQ(Drawn(name(2.0)).size(), 301);
}

// A long record of many sweeps opens with its first; overlaid, they would
// only hide each other.
TEST_F(CurveWindowTest, ManySweepsAreChosenOneByOne)
{
    QByteArray text = "U;I\n";
    for (int sweep = 0; sweep < 30; ++sweep) {
        for (int k = 0; k <= 20; ++k)
            text += QByteArray::number(k * 0.5) + ';' + QByteArray::number(k % 7) + '\n';
    }
    Put(dir.filePath("saegezahn.csv"), text);
    ImportDialog* dialog = Read(dir.filePath("saegezahn.csv"));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->findChild<QLabel*>("found")->text(),
              "30 Durchläufe der Spannung. Überlagern lassen sich bis zu 12; jeder ist einzeln wählbar.");
    auto* sweeps = dialog->findChild<QComboBox*>("sweep");
    ASSERT_EQ(sweeps->count(), 30);
    EXPECT_EQ(sweeps->currentText(), "1: Zeilen 2 bis 22");
    Load(*dialog);
    EXPECT_EQ(Drawn("saegezahn.csv").size(), 21);
}

// What was imported is in the CSV export, and the export reads back through
// the same import with its unit, arbitrary units too.
TEST_F(CurveWindowTest, TheExportHoldsTheImportedCurveAndReadsBack)
{
    const struct {
        const char* what;
        QByteArray header;
        QString unit;
        QString title;
    } rows[] = {
        {"nanoampere", "U/V;I/nA\n", "nA", "Messung (Datei) I in nA"},
        {"an amplifier's volts", "U/V;U prop I_A/V\n", "willkürliche Einheiten",
         "Messung (Datei) I in willkürlichen Einheiten"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        QByteArray text = row.header;
        for (int k = 0; k <= 40; ++k)
            text += QByteArray::number(k * 0.25) + ';' + QByteArray::number(k % 9 + 0.125) + '\n';
        Put(dir.filePath("gemessen.csv"), text);
        ImportDialog* dialog = Read(dir.filePath("gemessen.csv"));
        ASSERT_NE(dialog, nullptr);
        Load(*dialog);
        const QList<QPointF> imported = Drawn("gemessen.csv");
        ASSERT_EQ(imported.size(), 41);

        ASSERT_TRUE(window.WriteCsv(dir.filePath("export.csv")));
        MenuAction("Kurve &leeren")->trigger();
        ASSERT_TRUE(Drawn("gemessen.csv").isEmpty());
        dialog = Read(dir.filePath("export.csv"));
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(Shown(*dialog, "currentUnit"), row.unit);
        Load(*dialog);
        EXPECT_EQ(Drawn("export.csv"), imported);
        EXPECT_EQ(MeasuredAxisTitle(), row.title);
        MenuAction("Kurve &leeren")->trigger();
    }
}

TEST_F(CurveWindowTest, MenuItemsAndButtonsAreOneCommand)
{
    QAction* sweep = MenuAction("Kennlinie &aufnehmen");
    QAction* cancel = MenuAction("Aufnahme a&bbrechen");
    auto* sweepButton = window.findChild<QPushButton*>("sweepButton");
    auto* cancelButton = window.findChild<QPushButton*>("cancelButton");
    ASSERT_TRUE(sweep && cancel && sweepButton && cancelButton);
    EXPECT_EQ(sweepButton->text(), sweep->text());
    EXPECT_FALSE(cancel->isEnabled());

    // Three points, so the sweep is over soon.
    window.StartSweep(measure::SweepPlan{0, 10, 5, 1});
    // No events are processed between the start and these checks, so the actions and buttons must
    // have changed by the time StartSweep returns.
    EXPECT_FALSE(sweep->isEnabled());
    EXPECT_FALSE(sweepButton->isEnabled());
    EXPECT_TRUE(cancel->isEnabled());
    EXPECT_TRUE(cancelButton->isEnabled());
    EXPECT_TRUE(cancelButton->isVisible());
    cancelButton->click();
    // Cancelling is only a request; the sweep ends later, and the controls are checked after that.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window.Sweeping(); }, 60000));
    EXPECT_TRUE(sweep->isEnabled());
    EXPECT_TRUE(sweepButton->isEnabled());
    EXPECT_FALSE(cancel->isEnabled());
    EXPECT_FALSE(cancelButton->isVisible());
}

TEST_F(CurveWindowTest, ThePresentVoltageIsMarkedAndItsPointDrawnApart)
{
    QChart* chart = window.findChild<QChartView*>()->chart();
    // The marker has no name to ask for, so it is found by its colour and a path that isn't empty.
    // The first element of that path is turned from a scene position back into volts; -1 stands
    // for no marker, as no voltage tested is negative.
    const auto markedVolts = [&] {
        for (QGraphicsItem* item : chart->scene()->items()) {
            auto* path = dynamic_cast<QGraphicsPathItem*>(item);
            if (path && path->pen().color() == QColor(0, 128, 255) && path->path().elementCount() > 0)
                return chart->mapToValue(path->path().elementAt(0), chart->series().front()).x();
        }
        return -1.0;
    };
    for (const double volts : {10.0, 4.5}) {
        window.SetPresentVoltage(volts);
        // Lets pending layout and drawing work run before the marker's position is read.
        QCoreApplication::processEvents();
        EXPECT_NEAR(markedVolts(), volts, 1e-9);
        EXPECT_EQ(Drawn("bei der eingestellten Spannung"),
                  (QList<QPointF>{{volts, 10.0 + static_cast<int>(volts * 2) % 10}}));
    }
    // The gathered points lie on half volts, so 10.3 V falls between two of them, and the point at
    // 10 V must not be shown in its place.
    window.SetPresentVoltage(10.3);
    EXPECT_TRUE(Drawn("bei der eingestellten Spannung").isEmpty()) << "no point gathered there yet";
}

TEST_F(CurveWindowTest, SweptPointsShowAsTheyCome)
{
    window.StartSweep(); // the whole curve: its coarse pass takes seconds
    // The wait ends with the first drawn points, not with the sweep, so the next two checks see a
    // curve that is still growing.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !Drawn(SweptAtStandard()).isEmpty(); }, 120000));
    EXPECT_TRUE(window.Sweeping()) << "the first points show while the sweep goes on";
    EXPECT_LT(Drawn(SweptAtStandard()).size(), 61);
    window.CancelSweep();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window.Sweeping(); }, 120000));
    EXPECT_FALSE(Drawn(SweptAtStandard()).isEmpty()) << "a cancelled sweep keeps what it has shown";
}

// Each sweep at another retarding voltage is a curve of its own; the runs'
// points show at the retarding voltage they were gathered at; the CSV holds
// the whole family and "Kurve leeren" clears it all.
TEST_F(CurveWindowTest, SweepsAtRetardingVoltagesMakeAFamily)
{
    const auto name = [](double volts) { return QStringLiteral("U_G = %1 V").arg(QLocale().toString(volts, 'f', 1)); };
    // Voltages are in tenths of a volt: 40 to 60 in steps of 5 gives five points, with 5 V at
    // index 2. The plan carries the retarding voltage of the sweep itself, while the window's
    // present setting decides whether the runs' points are shown, so both are set.
    const auto sweepAt = [&](int tenths) {
        window.SetPresentRetarding(tenths);
        window.StartSweep(measure::SweepPlan{40, 60, 5, 3, tenths}); // 4 .. 6 V, as "aufnehmen" would at that setting
        ASSERT_TRUE(QTest::qWaitFor([&] { return !window.Sweeping(); }, 120000));
    };
    sweepAt(0);
    EXPECT_TRUE(Drawn("Einzelmessungen").isEmpty()) << "the runs' points were gathered at 1.5 V";
    sweepAt(30);
    const QList<QPointF> open = Drawn(name(0.0));
    const QList<QPointF> closed = Drawn(name(3.0));
    ASSERT_EQ(open.size(), 5);
    ASSERT_EQ(closed.size(), 5);
    EXPECT_GT(open[2].y(), 0) << "at 5 V no retarding voltage lets the slow electrons through";
    EXPECT_EQ(closed[2].y(), 0) << "3.0 V holds them back";
    window.SetPresentRetarding(15);
    // All 61 points are back at 1.5 V: the other settings had only hidden them.
    EXPECT_EQ(Drawn("Einzelmessungen").size(), 61);

    const QString path = dir.filePath("schar.csv");
    ASSERT_TRUE(window.WriteCsv(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    std::istringstream in(file.readAll().toStdString());
    const auto read = ReadBackExport(in);
    // The message after << is evaluated only when the assertion fails. That matters here, since
    // std::get for the error text would throw while the variant holds a curve.
    ASSERT_TRUE(std::holds_alternative<measure::Curve>(read)) << std::get<std::string>(read);
    std::set<double> retarding;
    for (const measure::CurvePoint& point : std::get<measure::Curve>(read))
        retarding.insert(point.retarding);
    // The set reduces the points to the distinct retarding voltages. The 1.5 V of the runs' points
    // isn't among them, so what is read back holds the two sweeps alone.
    EXPECT_EQ(retarding, (std::set<double>{0.0, 3.0}));

    MenuAction("Kurve &leeren")->trigger();
    EXPECT_TRUE(Drawn(name(0.0)).isEmpty());
    EXPECT_TRUE(Drawn(name(3.0)).isEmpty());
}

// A family and a Temperaturschar list their curves in their order, by
// retarding voltage and by oven, whatever order they were swept in, each
// named by what tells it apart: the panel's rows, the legend and the figure
// alike, each row in its colour.
TEST_F(CurveWindowTest, CurvesSweptInAShuffledOrderAreListedInTheirs)
{
    const auto volts = [](double v) { return QStringLiteral("U_G = %1 V").arg(QLocale().toString(v, 'f', 1)); };
    const auto oven = [](int32_t celsius) {
        return sim::TubeSettings{sim::Model::Realistic, gases::Gas::Mercury, celsius, 20};
    };
    struct Listed {
        int tenths;
        sim::TubeSettings tube;
        QString name;
    };
    const struct Case {
        const char* what;
        std::vector<Listed> listed; // in their order
        std::vector<size_t> swept;  // the order they are swept in
    } cases[] = {
        {"a family", {{0, {}, volts(0)}, {10, {}, volts(1)}, {20, {}, volts(2)}, {30, {}, volts(3)}}, {2, 0, 3, 1}},
        {"a Temperaturschar, named by the ovens alone",
         {{15, oven(140), QStringLiteral("140 °C")},
          {15, oven(180), QStringLiteral("180 °C")},
          {15, oven(200), QStringLiteral("200 °C")}},
         {2, 0, 1}},
    };
    auto* panel = window.findChild<QTreeWidget*>("spacing");
    auto* chart = window.findChild<CurveChart*>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MenuAction("Kurve &leeren")->trigger();
        QStringList names;
        for (const Listed& listed : c.listed)
            names << listed.name;
        for (const size_t k : c.swept) {
            measure::SweepPlan plan{40, 60, 5, 3, c.listed[k].tenths};
            plan.tube = c.listed[k].tube;
            window.StartSweep(plan);
            ASSERT_TRUE(QTest::qWaitFor([&] { return !window.Sweeping(); }, 120000));
        }
        QStringList rows;
        std::vector<QRgb> colours;
        for (int k = 0; k < panel->topLevelItemCount(); ++k) {
            if (!panel->topLevelItem(k)->isHidden()) {
                rows << panel->topLevelItem(k)->text(0);
                colours.push_back(panel->topLevelItem(k)->foreground(0).color().rgb());
            }
        }
        EXPECT_EQ(rows, names);
        ASSERT_EQ(colours.size(), c.listed.size());
        for (size_t k = 0; k < c.listed.size(); ++k) {
            measure::CurveSet::Swept swept;
            swept.tenths = c.listed[k].tenths;
            swept.tube = sim::InForce(c.listed[k].tube);
            const measure::Rgb colour = measure::SweptColour(swept);
            EXPECT_EQ(colours[k], qRgb(colour.red, colour.green, colour.blue)) << names[k].toStdString();
        }
        QStringList legend;
        for (QLegendMarker* marker : chart->chart()->legend()->markers()) {
            if (marker->series()->isVisible() && marker->isVisible())
                legend << marker->label();
        }
        EXPECT_EQ(legend, names);
        QStringList figure;
        for (const figure::Series& series : chart->ForFigure(figure::Landscape).series)
            figure << QString::fromStdString(series.name);
        EXPECT_EQ(figure, names);
    }
}

// Each tube is a curve of its own, named by its tube once a realistic one
// shows; the voltage axis reaches as far as the widest; a file we wrote comes
// back as a measured curve of each tube, named as in the legend.
TEST_F(CurveWindowTest, EachTubeIsACurveOfItsOwnAndComesBackFromItsFileSo)
{
    const auto sweep = [&](const measure::SweepPlan& plan) {
        window.StartSweep(plan);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !window.Sweeping(); }, 120000));
    };
    sweep({40, 60, 5, 3, 15});
    EXPECT_EQ(Drawn(SweptAtStandard()).size(), 5) << "named as always while no realistic curve shows";
    measure::SweepPlan neon{600, 640, 10, 3, 15};
    neon.tube = {sim::Model::Realistic, gases::Gas::Neon, sim::StandardOvenC, 25};
    sweep(neon);
    EXPECT_EQ(Drawn("vereinfacht").size(), 5);
    EXPECT_EQ(Drawn("Neon").size(), 5);
    auto* axis = static_cast<QValueAxis*>(window.findChild<QChartView*>()->chart()->axes(Qt::Horizontal).front());
    EXPECT_GE(axis->max(), 64);

    ASSERT_TRUE(window.WriteCsv(dir.filePath("tubes.csv")));
    MenuAction("Kurve &leeren")->trigger();
    ImportDialog* dialog = Read(dir.filePath("tubes.csv"));
    ASSERT_NE(dialog, nullptr);
    Load(*dialog);
    EXPECT_EQ(Drawn("tubes.csv, vereinfacht").size(), 5);
    EXPECT_EQ(Drawn("tubes.csv, Neon").size(), 5);

    MenuAction("Kurve &leeren")->trigger();
    MenuAction("Temperatursc&har aufnehmen")->trigger();
    const QString first = QStringLiteral("Quecksilber 140 °C");
    EXPECT_TRUE(QTest::qWaitFor([&] { return !Drawn(first).isEmpty(); }, 120000)) << "the family begins at 140 °C";
    window.CancelSweep();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.Sweeping(); }, 120000));
    const measure::CurveSet::Swept& swept = curves.SweptCurves().back();
    EXPECT_EQ(swept.tube, (sim::TubeSettings{sim::Model::Realistic, gases::Gas::Mercury, 140, 20}));
}

// A measured curve's row, and the import dialog before it, say which gas
// its spacing fits, and where none does at the voltage factor chosen, which
// factor would make it fit: a neon curve typed in at twice its volts under
// "U/2", read as U x 2. The row and the dialog give the excitation energy
// read off its spacings by order, too, or say why it cannot hold. Only a
// curve of a known gas has a simulation beside it.
TEST_F(CurveWindowTest, AMeasuredCurveSaysWhichGasItsSpacingFits)
{
    const struct {
        const char* header;
        double written; // per volt
        const char* said;
        const char* energy;
        bool beside;
        bool holds; // E_a in the figure and the results
    } rows[] = {
        {"U/V;I/nA\n", 1, "Gas: Neon", "E\u2090 = ", true, true},
        {"U/2;I/nA\n", 2, "kein Gas passt (\u00D7 2); \u00D7 0.5 ergibt Neon",
         "nicht plausibel: kein Gas hat diesen Abstand", false, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.header);
        QByteArray text = row.header;
        for (int k = 0; k <= 800; ++k) {
            const double u = 80.0 * k / 800;
            double current = 0.2 + u / 80;
            for (double v = 20.7; v < 80; v += 18.7)
                current -= 0.15 * std::exp(-std::pow((u - v) / 2.3, 2));
            text += QByteArray::number(u * row.written) + ';' + QByteArray::number(current) + '\n';
        }
        Put(dir.filePath("neon.csv"), text);
        ImportDialog* dialog = Read(dir.filePath("neon.csv"));
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog->Busy(); }, 60000));
        const QStringList told = dialog->findChild<QLabel*>("gas")->text().split(QLatin1Char('\n'));
        ASSERT_EQ(told.size(), 2) << told.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(told[0], QString::fromUtf8(row.said));
        EXPECT_TRUE(told[1].startsWith(QString::fromUtf8(row.energy))) << told[1].toStdString();
        // The factor the gas line names is one to pick, and then fits; the
        // factor's label leads to its box.
        const QStringList named = told[0].split(QStringLiteral(" ergibt "));
        if (named.size() == 2) {
            const QString factor = named[0].section(QStringLiteral("; "), 1);
            const auto* box = dialog->findChild<QComboBox*>("voltageFactor");
            ASSERT_GE(box->findText(factor), 0) << factor.toStdString();
            const auto labels = dialog->findChildren<QLabel*>();
            EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [&](const QLabel* label) {
                return label->buddy() == box && label->text() == QStringLiteral("Spannung &mal");
            }));
            Pick(*dialog, "voltageFactor", factor);
            EXPECT_EQ(dialog->findChild<QLabel*>("gas")->text().section(QLatin1Char('\n'), 0, 0),
                      QStringLiteral("Gas: Neon"));
            Pick(*dialog, "voltageFactor", QStringLiteral("\u00D7 2"));
        }
        Load(*dialog);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !window.FindingMinima(); }, 60000));
        const QStringList panel = SpacingRows(window);
        ASSERT_FALSE(panel.isEmpty());
        EXPECT_TRUE(panel.back().contains(QString::fromUtf8(row.said))) << panel.back().toStdString();
        EXPECT_TRUE(panel.back().contains(QString::fromUtf8(row.energy))) << panel.back().toStdString();
        // Each minimum with its uncertainty, the spacings by the orders they lie between.
        for (const char* place : {"1\\. Minimum bei \\d+[.,]\\d+ V \u00B1 \\d+[.,]\\d+ V",
                                  "Abstand 1\u20132: \\d+[.,]\\d+ V \u00B1 \\d+[.,]\\d+ V"})
            EXPECT_TRUE(panel.back().contains(QRegularExpression(QString::fromUtf8(place))))
                << place << '\n'
                << panel.back().toStdString();
        EXPECT_EQ(MenuAction("Simulation &dazu")->isEnabled(), row.beside);
        // The figure and the results of the curve chosen give E_a only where the panel does.
        auto* spacing = window.findChild<QTreeWidget*>("spacing");
        spacing->setCurrentItem(spacing->topLevelItem(spacing->topLevelItemCount() - 1));
        ASSERT_TRUE(window.WriteSvg(dir.filePath("figure.svg")));
        EXPECT_EQ(Contents(dir.filePath("figure.svg")).contains("E\u2090 = "), row.holds);
        ASSERT_TRUE(window.WriteResults(dir.filePath("results.csv")));
        EXPECT_EQ(Contents(dir.filePath("results.csv")).contains("\nnot_plausible,,no gas has this spacing,,\n"),
                  !row.holds);
        MenuAction("Kurve &leeren")->trigger();
    }
}

// Each import adds its curve, named by its file; a row's box hides the curve,
// the Delete key removes the curve chosen, and the title gives the chosen
// curve's spacing, or none while two show and none is chosen.
TEST_F(CurveWindowTest, ImportsAddCurvesThatAreHiddenAndRemovedOneByOne)
{
    for (const char* file : {"hg150.csv", "hg200.csv"}) {
        QByteArray text = "U/V;I/nA\n";
        for (int k = 0; k <= 300; ++k) {
            const double volts = k * 0.1;
            text += QByteArray::number(volts) + ';' +
                    QByteArray::number(volts * (1.2 - std::cos(2 * M_PI * (volts - 2.3) / 4.9))) + '\n';
        }
        Put(dir.filePath(file), text);
        ImportDialog* dialog = Read(dir.filePath(file));
        ASSERT_NE(dialog, nullptr);
        Load(*dialog);
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.FindingMinima(); }, 60000));
    EXPECT_EQ(Drawn("hg150.csv").size(), 301);
    EXPECT_EQ(Drawn("hg200.csv").size(), 301);
    auto* panel = window.findChild<QTreeWidget*>("spacing");
    const auto row = [panel](const QString& name) -> QTreeWidgetItem* {
        for (int k = 0; k < panel->topLevelItemCount(); ++k) {
            if (!panel->topLevelItem(k)->isHidden() && panel->topLevelItem(k)->text(0) == name)
                return panel->topLevelItem(k);
        }
        return nullptr;
    };
    ASSERT_TRUE(row("hg150.csv") && row("hg200.csv"));
    EXPECT_TRUE(row("hg150.csv")->toolTip(0).contains("ΔU = 4")) << "each file's minima are found";
    EXPECT_TRUE(row("hg200.csv")->toolTip(0).contains("ΔU = 4"));
    const auto title = [this] { return window.findChild<QChartView*>()->chart()->title(); };
    EXPECT_FALSE(title().contains("ΔU")) << "two curves, none chosen: " << title().toStdString();

    row("hg200.csv")->setCheckState(0, Qt::Unchecked);
    EXPECT_TRUE(Drawn("hg200.csv").isEmpty()) << "hidden from the plot";
    ASSERT_TRUE(row("hg200.csv")) << "its row stays to show it again";
    row("hg200.csv")->setCheckState(0, Qt::Checked);
    EXPECT_EQ(Drawn("hg200.csv").size(), 301);

    panel->setFocus();
    panel->setCurrentItem(row("hg150.csv"));
    EXPECT_TRUE(title().contains("ΔU = 4")) << "the chosen curve's spacing: " << title().toStdString();
    QTest::keyClick(panel, Qt::Key_Delete);
    EXPECT_TRUE(Drawn("hg150.csv").isEmpty());
    EXPECT_EQ(row("hg150.csv"), nullptr);
    EXPECT_EQ(Drawn("hg200.csv").size(), 301) << "the other file stays";
    ASSERT_TRUE(row("hg200.csv"));
}

// Removing a measured curve while "Simulation dazu" sweeps beside it, by
// Delete or with every curve, stops that sweep: its points never come back
// as a curve of no measurement.
TEST_F(CurveWindowTest, RemovingAMeasuredCurveStopsTheSimulationBesideIt)
{
    QByteArray text = "U/V;I/nA\n";
    for (int k = 0; k <= 800; ++k) {
        const double u = 80.0 * k / 800;
        double current = 0.2 + u / 80;
        for (double v = 20.7; v < 80; v += 18.7)
            current -= 0.15 * std::exp(-std::pow((u - v) / 2.3, 2));
        text += QByteArray::number(u) + ';' + QByteArray::number(current) + '\n';
    }
    Put(dir.filePath("neon.csv"), text);
    const auto besidePoints = [this] {
        for (const measure::CurveSet::Swept& swept : curves.SweptCurves()) {
            if (swept.besideMeasured && !swept.points.empty())
                return true;
        }
        return false;
    };
    auto* panel = window.findChild<QTreeWidget*>("spacing");
    const auto removeByDelete = [panel] {
        for (int k = 0; k < panel->topLevelItemCount(); ++k) {
            if (panel->topLevelItem(k)->text(0) == QStringLiteral("neon.csv")) {
                panel->setFocus();
                panel->setCurrentItem(panel->topLevelItem(k));
                QTest::keyClick(panel, Qt::Key_Delete);
                return;
            }
        }
        ADD_FAILURE() << "no row of neon.csv";
    };
    const struct {
        const char* how;
        std::function<void()> remove;
    } rows[] = {
        {"Delete", removeByDelete},
        {"Kurve leeren", [this] { MenuAction("Kurve &leeren")->trigger(); }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.how);
        ImportDialog* dialog = Read(dir.filePath("neon.csv"));
        ASSERT_NE(dialog, nullptr);
        Load(*dialog);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !window.FindingMinima(); }, 60000));
        MenuAction("Simulation &dazu")->trigger();
        ASSERT_TRUE(QTest::qWaitFor(besidePoints, 120000)) << "the sweep beside the measured curve begins";
        ASSERT_TRUE(window.Sweeping());
        TakeMessage();

        row.remove();
        EXPECT_FALSE(window.Sweeping()) << "the simulation beside it goes with it";
        EXPECT_TRUE(MenuAction("Kennlinie &aufnehmen")->isEnabled());
        // What was handed out before comes back and is dropped.
        QCoreApplication::processEvents();
        for (const measure::CurveSet::Swept& swept : curves.SweptCurves())
            EXPECT_TRUE(swept.points.empty()) << "a swept curve came back";
        window.CancelSweep();
        MenuAction("Kurve &leeren")->trigger();
    }
}

// A mercury file that does not say its oven: "Simulation dazu" asks, with
// 180 °C proposed, and runs at the oven answered; a question put aside runs nothing.
TEST_F(CurveWindowTest, SimulationBesideAFileThatSaysNoOvenAsksForIt)
{
    QByteArray text = "U/V;I/nA\n";
    for (int k = 0; k <= 300; ++k) {
        const double volts = k * 0.1;
        text += QByteArray::number(volts) + ';' +
                QByteArray::number(volts * (1.2 - std::cos(2 * M_PI * (volts - 2.3) / 4.9))) + '\n';
    }
    Put(dir.filePath("hg.csv"), text);
    ImportDialog* dialog = Read(dir.filePath("hg.csv"));
    ASSERT_NE(dialog, nullptr);
    Load(*dialog);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.FindingMinima(); }, 60000));
    const auto question = [this] { return window.findChild<QDialog*>("ovenQuestion"); };
    for (const bool answered : {false, true}) {
        SCOPED_TRACE(answered ? "answered" : "put aside");
        MenuAction("Simulation &dazu")->trigger();
        ASSERT_NE(question(), nullptr);
        EXPECT_FALSE(window.Sweeping()) << "nothing runs before the answer";
        auto* oven = question()->findChild<QSpinBox*>("oven");
        ASSERT_NE(oven, nullptr);
        EXPECT_EQ(oven->value(), 180);
        EXPECT_EQ(oven->minimum(), sim::LowestOvenC);
        EXPECT_EQ(oven->maximum(), sim::HighestOvenC);
        if (!answered) {
            question()->reject();
            EXPECT_FALSE(window.Sweeping());
            ASSERT_TRUE(QTest::qWaitFor([&] { return question() == nullptr; }, 10000));
            continue;
        }
        oven->setValue(150);
        question()->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        EXPECT_TRUE(window.Sweeping());
        const auto beside = [this]() -> const measure::CurveSet::Swept* {
            for (const measure::CurveSet::Swept& swept : curves.SweptCurves()) {
                if (swept.besideMeasured && !swept.points.empty())
                    return &swept;
            }
            return nullptr;
        };
        ASSERT_TRUE(QTest::qWaitFor([&] { return beside() != nullptr; }, 120000));
        EXPECT_EQ(beside()->tube.temperatureC, 150);
        window.CancelSweep();
        TakeMessage();
    }
}

// The lines of a results file that judge the minima: the gas, E_a, λ/L and why not.
QStringList Judged(const QByteArray& results)
{
    QStringList judged;
    for (const QByteArray& line : results.split('\n')) {
        for (const char* quantity : {"gas,", "E_a,", "lambda_over_L,", "not_plausible,"}) {
            if (line.startsWith(quantity))
                judged << QString::fromUtf8(line);
        }
    }
    return judged;
}

// A file that says its oven holds a heated gas: the panel, the results file
// and `kolvane --analyze` judge its minima by one rule, so a spacing that only
// neon has fits no gas in any of them.
TEST_F(CurveWindowTest, AHeatedFileIsJudgedAlikeInThePanelTheResultsAndTheCommandLine)
{
    // Dips at `places` on a rising current, from 0 to `top` volts.
    const auto table = [](const std::vector<double>& places, double top) {
        QByteArray text = "# Ofen: 170 °C\nU/V,I/nA\n";
        for (int k = 0; k <= 800; ++k) {
            const double volts = top * k / 800;
            double current = 0.2 + volts / top;
            for (const double place : places)
                current -= 0.15 * std::exp(-std::pow((volts - place) / 0.6, 2));
            text += QByteArray::number(volts, 'f', 4) + ',' + QByteArray::number(current, 'f', 5) + '\n';
        }
        return text;
    };
    // Spacings that grow by 0.1 V an order from a lowest level of 4.67 eV, as
    // in a real mercury tube.
    std::vector<double> mercury;
    for (int n = 1; n <= 5; ++n)
        mercury.push_back((mercury.empty() ? 2.0 : mercury.back()) + 4.67 * (1 + (2 * n - 1) * 0.1 / 9.34));
    const struct {
        const char* file;
        QByteArray text;
        QString gasLine;    // the panel's
        QString energy;     // the panel's E_a column, or how it begins
        QStringList judged; // of the results, from the window and from the command line
    } cases[] = {
        {"hg.csv", table(mercury, 30), "Gas: Quecksilber", "4.", {"gas,,mercury,,"}},
        {"ne.csv",
         table({20.7, 39.4, 58.1, 76.8}, 80),
         QStringLiteral("kein Gas passt (× 1)"),
         "nicht plausibel",
         {"E_a,,,,eV", "lambda_over_L,,,,", "not_plausible,,no gas has this spacing,,"}},
    };
    auto* panel = window.findChild<QTreeWidget*>("spacing");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        MenuAction("Kurve &leeren")->trigger();
        const QString path = dir.filePath(c.file);
        Put(path, c.text);
        ImportDialog* dialog = Read(path);
        ASSERT_NE(dialog, nullptr);
        Load(*dialog);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !window.FindingMinima(); }, 60000));
        QTreeWidgetItem* row = nullptr;
        for (int k = 0; k < panel->topLevelItemCount(); ++k) {
            if (!panel->topLevelItem(k)->isHidden() && panel->topLevelItem(k)->text(0) == c.file)
                row = panel->topLevelItem(k);
        }
        ASSERT_NE(row, nullptr);
        ASSERT_GT(row->childCount(), 0);
        EXPECT_EQ(row->child(0)->text(0), c.gasLine);
        EXPECT_TRUE(row->text(3).startsWith(c.energy)) << row->text(3).toStdString();

        const QString fromWindow = dir.filePath("window-results.csv");
        ASSERT_TRUE(window.WriteResults(fromWindow));
        const std::string fromCommand = dir.filePath("command-results.csv").toStdString();
        std::ifstream file(path.toStdString());
        std::ostringstream out;
        std::ostringstream err;
        cli::AnalyzeOptions options;
        options.file = path.toStdString();
        options.results = fromCommand;
        ASSERT_EQ(cli::RunAnalyzeCommand(options, file, out, err), 0) << err.str();
        const QStringList judged = Judged(Contents(fromWindow));
        EXPECT_EQ(Judged(Contents(QString::fromStdString(fromCommand))), judged) << err.str();
        for (const QString& line : c.judged)
            EXPECT_TRUE(judged.contains(line)) << line.toStdString() << " in " << judged.join(" | ").toStdString();
        // The panel gives E_a as the results do, to the digits they warrant.
        const auto energy =
            std::find_if(judged.begin(), judged.end(), [](const QString& l) { return l.startsWith("E_a,"); });
        ASSERT_NE(energy, judged.end());
        const QString value = energy->section(',', 2, 2);
        if (!value.isEmpty()) {
            EXPECT_TRUE(row->text(3).startsWith(value + " "))
                << row->text(3).toStdString() << " against " << value.toStdString();
        }
    }
}

TEST_F(CurveWindowTest, SpacingPanelHasARowPerCurveWithPointsThatOpensToItsPlaces)
{
    auto* panel = window.findChild<QTreeWidget*>("spacing");
    ASSERT_NE(panel, nullptr);
    const auto shown = [this] { return SpacingRows(window); };
    ASSERT_EQ(shown().size(), 1);
    EXPECT_TRUE(shown().front().startsWith("Einzelmessungen\n")) << shown().front().toStdString();
    EXPECT_EQ(panel->accessibleDescription(), shown().front()) << "what a screen reader gets";

    // A sweep of three falls: one row, its ΔU and their number, the places on demand.
    window.StartSweep(measure::SweepPlan{0, 150, 5, 1});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.Sweeping(); }, 120000));
    QTreeWidgetItem* row = nullptr;
    for (int k = 0; k < panel->topLevelItemCount(); ++k) {
        if (!panel->topLevelItem(k)->isHidden())
            row = panel->topLevelItem(k);
    }
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->text(0), QStringLiteral("U_G = %1 V").arg(QLocale().toString(1.5, 'f', 1)));
    EXPECT_TRUE(row->text(1).endsWith(" V")) << row->text(1).toStdString();
    EXPECT_EQ(row->text(2), QString::number(row->childCount()));
    ASSERT_GE(row->childCount(), 2);
    EXPECT_TRUE(row->child(0)->text(0).startsWith("1. Abfall bei ")) << row->child(0)->text(0).toStdString();
    EXPECT_FALSE(row->isExpanded()) << "the places show on demand";
    EXPECT_TRUE(row->toolTip(0).contains(row->child(1)->text(0))) << "and in the row's tooltip";

    MenuAction("Kurve &leeren")->trigger();
    EXPECT_EQ(shown(), QStringList{"noch keine Kennlinie"}) << "until there is data, the panel says so";
    EXPECT_EQ(panel->accessibleDescription(), "noch keine Kennlinie");
}

} // namespace

namespace {

TEST(InstrumentBar, TheMeterSaysWhatItShowsToScreenReadersToo)
{
    InstrumentBar bar;
    auto* meter = bar.findChild<QLabel*>("meter");
    ASSERT_NE(meter, nullptr);
    // The digits the uncertainty warrants, with the locale's decimal point.
    const auto reading = [](const char* current, const char* uncertainty) {
        const QString point = QLocale().decimalPoint();
        return QString(current).replace('.', point) + " pA \u00B1 " + QString(uncertainty).replace('.', point) + " pA";
    };
    const struct {
        const char* what;
        std::optional<measure::Current> current;
        bool running;
        QString text;
    } rows[] = {
        {"no run", std::nullopt, false, "\u2013"},
        {"counting towards the first reading", std::nullopt, true, "misst \u2026"},
        {"a reading", measure::Current{12.34, 1.06}, true, reading("12.3", "1.1")},
        {"a true zero", measure::Current{0, 5.33}, true, reading("0", "5")},
        {"a small current, long counted", measure::Current{0.096, 0.039}, false, reading("0.10", "0.04")},
        {"an uncertainty of a hundredth", measure::Current{0.123, 0.0149}, false, reading("0.123", "0.015")},
        {"a reading of tens", measure::Current{35.64, 5.31}, false, reading("36", "5")},
        {"a large current", measure::Current{5333.3, 168.6}, true, reading("5330", "170")},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        bar.ShowCurrent(row.current, row.running);
        EXPECT_EQ(meter->text(), row.text);
        EXPECT_EQ(meter->accessibleName(), "Kollektorstrom");
        EXPECT_EQ(meter->accessibleDescription(), row.text);
    }
}

} // namespace
