// Draws curves of our CSV files into one PNG, as the curve window's figure
// for a report draws them: for the README's pictures of the models side by side.
//   plotcurves <out.png> <name> <curve.csv> [<name> <curve.csv> ...]
#include "curve/CurveChart.h"
#include "figure/FigureSvg.h"
#include "labfile/ColumnGuess.h"
#include "labfile/TableReader.h"
#include "labfile/TableSweeps.h"
#include "shared/FigureFile.h"

#include <QApplication>

#include <cstdio>
#include <fstream>
#include <variant>

// Exit code 2 means wrong arguments, 1 a failed input or output. The picture is written only after
// every curve has been read, so one bad input file leaves the output untouched.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // One curve gives argc 4: program, output, name and file. Each further pair adds two, so an
    // odd count means a name without its file.
    if (argc < 4 || argc % 2 != 0) {
        std::fprintf(stderr, "usage: plotcurves <out.png> <name> <curve.csv> [<name> <curve.csv> ...]\n");
        return 2;
    }
    constexpr QRgb Colours[] = {qRgb(31, 90, 180), qRgb(220, 130, 0), qRgb(180, 30, 90), qRgb(30, 140, 60)};
    CurveChart chart;
    chart.resize(900, 560);
    for (int a = 2; a + 1 < argc; a += 2) {
        std::ifstream in(argv[a + 1], std::ios::binary);
        const auto read = labfile::ReadTable(in);
        if (!std::holds_alternative<labfile::Table>(read)) {
            std::fprintf(stderr, "plotcurves: %s could not be read\n", argv[a + 1]);
            return 1;
        }
        const auto& table = std::get<labfile::Table>(read);
        const labfile::ColumnChoice choice = labfile::GuessColumns(table);
        const auto sweeps = labfile::FindSweeps(table, choice);
        if (sweeps.empty()) {
            std::fprintf(stderr, "plotcurves: %s holds no curve\n", argv[a + 1]);
            return 1;
        }
        // Only the first sweep of a file is drawn, even if it holds several.
        const labfile::SweepCurve read0 = labfile::CurveOf(table, choice, sweeps.front());
        measure::Curve points;
        for (size_t k = 0; k < read0.volts.size(); ++k)
            points.push_back({read0.volts[k], read0.current[k]});
        // The name's index a runs 2, 4, 6 and so on, giving colours 0, 1, 2; at a = 10 the fifth
        // curve starts again with colour 0.
        const QRgb colour = Colours[(a / 2 - 1) % 4];
        chart.SetPoints(chart.AddCurve({QString::fromLocal8Bit(argv[a]), colour, CurveChart::Shape::LineAndMarks}),
                        points);
    }
    const figure::Size size{900, 560};
    // An empty reason means success.
    const QString reason = WriteFigureFile(QByteArray::fromStdString(figure::FigureSvg(chart.ForFigure(size))), size,
                                           QString::fromLocal8Bit(argv[1]));
    if (!reason.isEmpty()) {
        std::fprintf(stderr, "plotcurves: %s could not be written: %s\n", argv[1], qPrintable(reason));
        return 1;
    }
    return 0;
}
