#pragma once

#include "TableLoader.h"
#include "labfile/MeasuredCurve.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QDoubleSpinBox;
class QLabel;
class QTableWidget;

// The curves the user chose to load, and the unit of their current.
struct MeasuredImport {
    std::vector<labfile::MeasuredCurve> curves;
    labfile::CurrentUnit unit = labfile::CurrentUnit::Arbitrary;
};

// Shows the table as read and the guess of its columns, and lets the user
// change them before anything is loaded: the voltage and current columns,
// the voltage's factor, the current's unit and sign, and the sweep.
class ImportDialog final : public QDialog {
    Q_OBJECT

public:
    ImportDialog(const QString& fileName, LoadedTable loaded, QWidget* parent);
    ~ImportDialog() override;

    // The table's first rows are shown; a long one would only be slow.
    static constexpr int PreviewRows = 100;

signals:
    // The user loads the curves chosen.
    void CurvesChosen(MeasuredImport chosen);

private:
    QWidget* MakePreview();
    QWidget* MakeChoices();
    void ShowGuess(const labfile::ColumnChoice& guess);
    void ColumnsChanged();
    void ShowSweeps();
    QString SweepText(size_t index) const;
    MeasuredImport Chosen() const;

    LoadedTable loaded_;
    labfile::ColumnChoice columns_;
    // The sweeps of the columns shown. Kept apart: the reader's sweeps and
    // the simulated sweep share a name, and this header is read with both.
    struct Sweeps;
    std::unique_ptr<Sweeps> sweeps_;
    QTableWidget* preview_;
    QComboBox* voltage_;
    QComboBox* current_;
    QComboBox* factor_;
    QDoubleSpinBox* otherFactor_;
    QComboBox* unit_;
    QCheckBox* flip_;
    QComboBox* sweep_;
    QLabel* found_;
    QDialogButtonBox* buttons_;
};
