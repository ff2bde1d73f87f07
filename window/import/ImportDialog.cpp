#include "ImportDialog.h"

#include "UnitSymbol.h"
#include "labfile/MeasuredCurves.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

constexpr double Factors[] = {1, 2, 10}; // what an amplifier's voltage output divides by
constexpr int OtherFactor = 3;           // the factor box's item "andere"

QString Number(double value)
{
    return std::isnan(value) ? QString() : QLocale().toString(value, 'g', 12);
}

int IndexOfData(const QComboBox& box, const QVariant& data)
{
    return std::max(0, box.findData(data));
}

} // namespace

struct ImportDialog::Sweeps {
    std::vector<labfile::TableSweep> found;
};

ImportDialog::ImportDialog(const QString& fileName, LoadedTable loaded, QWidget* parent)
    : QDialog(parent), loaded_(std::move(loaded)), sweeps_(std::make_unique<Sweeps>())
{
    setWindowTitle(tr("Messkurve importieren: %1").arg(fileName));
    setWindowModality(Qt::WindowModal);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Die Datei, wie sie gelesen wurde (die ersten %1 Zeilen):").arg(PreviewRows)));
    layout->addWidget(MakePreview(), 1);
    layout->addWidget(MakeChoices());
    found_ = new QLabel(this);
    found_->setObjectName(QStringLiteral("found"));
    found_->setWordWrap(true);
    layout->addWidget(found_);
    buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons_->button(QDialogButtonBox::Ok)->setText(tr("&Laden"));
    buttons_->button(QDialogButtonBox::Cancel)->setText(tr("Abbrechen"));
    connect(buttons_, &QDialogButtonBox::accepted, this, [this] {
        MeasuredImport chosen = Chosen();
        accept();
        emit CurvesChosen(std::move(chosen));
    });
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons_);
    ShowGuess(loaded_.guess);
    resize(760, 560);
}

ImportDialog::~ImportDialog() = default;

QWidget* ImportDialog::MakePreview()
{
    const labfile::Table& table = *loaded_.table;
    const int rows = static_cast<int>(std::min<size_t>(PreviewRows, table.lines.size()));
    const int columns = static_cast<int>(table.columns.size());
    preview_ = new QTableWidget(rows, columns, this);
    preview_->setObjectName(QStringLiteral("preview"));
    preview_->setAccessibleName(tr("Vorschau der Tabelle"));
    preview_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QStringList lines;
    for (int r = 0; r < rows; ++r)
        lines << tr("Zeile %1").arg(table.lines[r]);
    preview_->setVerticalHeaderLabels(lines);
    for (int c = 0; c < columns; ++c) {
        const labfile::TableColumn& column = table.columns[c];
        QString header = QString::number(c + 1);
        if (!column.label.empty())
            header += QLatin1Char('\n') + QString::fromStdString(column.label);
        preview_->setHorizontalHeaderItem(c, new QTableWidgetItem(header));
        for (int r = 0; r < rows; ++r) {
            const QString text = column.numeric ? Number(column.values[r]) : QString::fromStdString(column.texts[r]);
            preview_->setItem(r, c, new QTableWidgetItem(text));
        }
    }
    return preview_;
}

QWidget* ImportDialog::MakeChoices()
{
    auto* box = new QWidget(this);
    auto* form = new QFormLayout(box);
    const labfile::Table& table = *loaded_.table;
    voltage_ = new QComboBox(box);
    voltage_->setObjectName(QStringLiteral("voltageColumn"));
    current_ = new QComboBox(box);
    current_->setObjectName(QStringLiteral("currentColumn"));
    for (int c = 0; c < static_cast<int>(table.columns.size()); ++c) {
        if (!table.columns[c].numeric)
            continue;
        const std::string& label = table.columns[c].label;
        const QString text = label.empty() ? tr("Spalte %1").arg(c + 1)
                                           : tr("Spalte %1: %2").arg(c + 1).arg(QString::fromStdString(label));
        voltage_->addItem(text, c);
        current_->addItem(text, c);
    }
    form->addRow(tr("&Spannung aus"), voltage_);
    form->addRow(tr("S&trom aus"), current_);

    auto* factorRow = new QHBoxLayout;
    factor_ = new QComboBox(box);
    factor_->setObjectName(QStringLiteral("voltageFactor"));
    for (const double f : Factors)
        factor_->addItem(tr("× %1").arg(QLocale().toString(f)), f);
    factor_->addItem(tr("anderer Faktor"));
    otherFactor_ = new QDoubleSpinBox(box);
    otherFactor_->setObjectName(QStringLiteral("otherFactor"));
    otherFactor_->setAccessibleName(tr("anderer Faktor der Spannung"));
    otherFactor_->setDecimals(4);
    otherFactor_->setRange(0.0001, 10000);
    otherFactor_->setValue(1);
    factorRow->addWidget(factor_);
    factorRow->addWidget(otherFactor_, 1);
    connect(factor_, &QComboBox::currentIndexChanged, this,
            [this](int index) { otherFactor_->setEnabled(index == OtherFactor); });
    form->addRow(tr("Spannung &mal"), factorRow);

    unit_ = new QComboBox(box);
    unit_->setObjectName(QStringLiteral("currentUnit"));
    using labfile::CurrentUnit;
    for (const CurrentUnit unit : labfile::AmpereUnits)
        unit_->addItem(UnitSymbol(unit), int(unit));
    unit_->addItem(tr("willkürliche Einheiten"), int(CurrentUnit::Arbitrary));
    form->addRow(tr("Strom in &Einheit"), unit_);
    flip_ = new QCheckBox(tr("&Vorzeichen des Stroms umkehren"), box);
    flip_->setObjectName(QStringLiteral("flipSign"));
    form->addRow(QString(), flip_);
    sweep_ = new QComboBox(box);
    sweep_->setObjectName(QStringLiteral("sweep"));
    form->addRow(tr("D&urchlauf"), sweep_);

    connect(voltage_, &QComboBox::activated, this, &ImportDialog::ColumnsChanged);
    connect(current_, &QComboBox::activated, this, &ImportDialog::ColumnsChanged);
    return box;
}

// The guess shown in the controls; the sweeps it makes found again.
void ImportDialog::ShowGuess(const labfile::ColumnChoice& guess)
{
    columns_ = guess;
    if (!guess.pairs.empty()) {
        voltage_->setCurrentIndex(IndexOfData(*voltage_, guess.pairs.front().voltage));
        current_->setCurrentIndex(IndexOfData(*current_, guess.pairs.front().current));
    }
    const auto* known = std::find(std::begin(Factors), std::end(Factors), guess.voltageFactor);
    factor_->setCurrentIndex(known != std::end(Factors) ? static_cast<int>(known - std::begin(Factors)) : OtherFactor);
    otherFactor_->setValue(guess.voltageFactor);
    otherFactor_->setEnabled(factor_->currentIndex() == OtherFactor);
    // An amplifier's output in volts is only proportional to the current.
    const labfile::CurrentUnit unit =
        guess.currentUnit == labfile::CurrentUnit::Volt ? labfile::CurrentUnit::Arbitrary : guess.currentUnit;
    unit_->setCurrentIndex(IndexOfData(*unit_, int(unit)));
    flip_->setChecked(guess.flipSign);
    ShowSweeps();
}

// Another column: the rest is guessed again for it, as its header tells.
void ImportDialog::ColumnsChanged()
{
    labfile::ColumnOverrides overrides;
    overrides.voltage = voltage_->currentData().toInt();
    overrides.current = current_->currentData().toInt();
    ShowGuess(labfile::GuessColumns(*loaded_.table, overrides));
}

void ImportDialog::ShowSweeps()
{
    sweeps_->found =
        columns_.pairs.empty() ? std::vector<labfile::TableSweep>{} : labfile::FindSweeps(*loaded_.table, columns_);
    const QSignalBlocker quiet(sweep_);
    sweep_->clear();
    // A few sweeps overlaid compare; the hundreds of a long record would
    // only hide each other.
    constexpr size_t MostOverlaid = 12;
    const size_t found = sweeps_->found.size();
    const bool overlay = found > 1 && found <= MostOverlaid;
    if (overlay)
        sweep_->addItem(tr("alle %1 überlagert").arg(found));
    for (size_t k = 0; k < found; ++k)
        sweep_->addItem(SweepText(k), static_cast<qulonglong>(k));
    // A family, or a run per column, is shown whole; of a long record's
    // repeated sweeps, the first.
    const bool whole = columns_.parameter >= 0 || columns_.pairs.size() > 1;
    sweep_->setCurrentIndex(overlay && !whole ? 1 : 0);
    sweep_->setEnabled(sweeps_->found.size() > 1);
    QString said;
    if (columns_.pairs.empty())
        said = tr("Keine Spalte mit Spannungen und daneben eine mit Strömen gefunden.");
    else if (sweeps_->found.empty())
        said =
            tr("Die Spannung durchläuft in dieser Spalte keinen Bereich: sie steht still oder hat zu wenige Punkte.");
    else if (sweeps_->found.size() == 1)
        said = tr("Ein Durchlauf der Spannung.");
    else if (columns_.parameter >= 0)
        said = tr("%1 Kennlinien bei verschiedenen Bremsspannungen.").arg(found);
    else
        said = tr("%1 Durchläufe der Spannung.").arg(found);
    if (found > MostOverlaid)
        said += ' ' + tr("Überlagern lassen sich bis zu %1; jeder ist einzeln wählbar.").arg(MostOverlaid);
    found_->setText(said);
    buttons_->button(QDialogButtonBox::Ok)->setEnabled(!sweeps_->found.empty());
}

QString ImportDialog::SweepText(size_t index) const
{
    const labfile::TableSweep& sweep = sweeps_->found[index];
    const labfile::Table& table = *loaded_.table;
    QString text = tr("%1: Zeilen %2 bis %3")
                       .arg(index + 1)
                       .arg(table.lines[sweep.rows.front()])
                       .arg(table.lines[sweep.rows.back()]);
    if (columns_.parameter >= 0)
        text += tr(", U_G = %1 V").arg(QLocale().toString(sweep.parameter, 'f', 1));
    if (columns_.pairs.size() > 1)
        text += tr(", Strom aus Spalte %1").arg(sweep.columns.current + 1);
    return text;
}

MeasuredImport ImportDialog::Chosen() const
{
    labfile::ColumnChoice columns = columns_;
    columns.voltageFactor =
        factor_->currentIndex() == OtherFactor ? otherFactor_->value() : factor_->currentData().toDouble();
    columns.currentUnit = static_cast<labfile::CurrentUnit>(unit_->currentData().toInt());
    columns.flipSign = flip_->isChecked();
    std::optional<size_t> sweep;
    if (sweep_->currentData().isValid())
        sweep = static_cast<size_t>(sweep_->currentData().toULongLong());
    return {labfile::MeasuredCurves(*loaded_.table, columns, sweeps_->found, sweep), columns.currentUnit};
}
