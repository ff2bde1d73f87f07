#pragma once

#include "MinimaSearch.h"
#include "TableLoader.h"
#include "analysis/MeasuredCurve.h"
#include "labfile/TableSweeps.h"

#include <QDialog>

#include <functional>
#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QDoubleSpinBox;
class QLabel;
class QTableView;
class TableModel;

// The curves the user chose to load, and the unit of their current.
struct MeasuredImport {
    std::vector<analysis::MeasuredCurve> curves;
    analysis::CurrentUnit unit = analysis::CurrentUnit::Arbitrary;
};

// Shows the whole table as read and the guess of its columns, and lets the
// user change them before anything is loaded: the delimiter and the decimal
// mark (the table is then read again, away from the window's thread, and
// guessed anew), the voltage and current columns, the voltage's factor, the
// current's unit and sign, and the sweep. It says which gas the chosen
// sweep's spacing fits at the factor chosen.
class ImportDialog final : public QDialog {
    Q_OBJECT

public:
    ImportDialog(const QString& fileName, LoadedTable loaded, QWidget* parent);

    // Whether the table is being read again, or its minima looked for.
    bool Busy() const { return reread_.Running() || gasSearch_.Running(); }

signals:
    // The user loads the curves chosen.
    void CurvesChosen(MeasuredImport chosen);

private:
    QWidget* MakePreview();
    QWidget* MakeLayoutChoices();
    QWidget* MakeChoices();
    void FillColumns();
    void ShowGuess(const labfile::ColumnChoice& guess);
    void ColumnsChanged();
    void LayoutChanged();
    void Reread(LoadResult result);
    void ShowSweeps();
    void LookForGas();
    void ShowGas();
    double Factor() const;
    QString SweepText(size_t index) const;
    MeasuredImport Chosen() const;

    LoadedTable loaded_;
    labfile::ReadChoices readWith_; // what the user told of the table shown
    labfile::ReadChoices asked_;    // and of the one being read again
    labfile::ColumnChoice columns_;
    std::vector<labfile::TableSweep> sweeps_; // the sweeps of the columns shown
    // The spacing of the chosen sweep's minima with the voltage as written, once found.
    std::optional<double> writtenSpacing_;
    std::vector<analysis::Minimum> writtenMinima_; // with the voltage as written
    std::optional<double> ovenSaid_;               // °C, where the file says its oven
    TableModel* model_;
    QTableView* preview_;
    QComboBox* delimiter_;
    QComboBox* decimal_;
    QComboBox* voltage_;
    QComboBox* current_;
    QComboBox* factor_;
    QDoubleSpinBox* otherFactor_;
    QComboBox* unit_;
    QCheckBox* flip_;
    QComboBox* sweep_;
    QLabel* found_;
    QLabel* gas_;
    QDialogButtonBox* buttons_;
    TableLoader reread_;
    MinimaSearch gasSearch_; // last: its workers are joined before the rest goes
};
