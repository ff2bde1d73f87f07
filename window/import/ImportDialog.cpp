#include "ImportDialog.h"

#include "TableModel.h"
#include "analysis/GasMatch.h"
#include "analysis/Plausibility.h"
#include "labfile/MeasuredCurves.h"
#include "labfile/OvenText.h"
#include "measure/MeasuredResults.h"
#include "shared/AnalysisWords.h"
#include "shared/WindowWords.h"
#include "tube/TubeWords.h"
#include "words/ImportErrorText.h"
#include "words/UnitSymbol.h"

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
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// Every factor the gas line may name, then the box's item "andere".
constexpr auto& Factors = analysis::VoltageFactors;
constexpr int OtherFactor = static_cast<int>(std::size(Factors));

using labfile::DecimalMark;
using labfile::Delimiter;
constexpr Delimiter Delimiters[] = {Delimiter::Tab, Delimiter::Semicolon, Delimiter::Comma, Delimiter::Spaces};
constexpr DecimalMark Marks[] = {DecimalMark::Point, DecimalMark::Comma};

QString DelimiterWord(Delimiter delimiter)
{
    switch (delimiter) {
    case Delimiter::Tab: return ImportDialog::tr("Tabulator");
    case Delimiter::Semicolon: return ImportDialog::tr("Semikolon");
    case Delimiter::Comma: return ImportDialog::tr("Komma");
    case Delimiter::Spaces: return ImportDialog::tr("Leerzeichen");
    }
    return {};
}

QString MarkWord(DecimalMark mark)
{
    return mark == DecimalMark::Point ? ImportDialog::tr("Punkt") : ImportDialog::tr("Komma");
}

int IndexOfData(const QComboBox& box, const QVariant& data)
{
    return std::max(0, box.findData(data));
}

} // namespace

ImportDialog::ImportDialog(const QString& fileName, LoadedTable loaded, QWidget* parent)
    : QDialog(parent), loaded_(std::move(loaded)), reread_([this](LoadResult result) { Reread(std::move(result)); }),
      gasSearch_([this](MinimaSearch::Minima minima) {
          const std::optional<analysis::Spacing> spacing =
              minima.empty() ? std::nullopt : analysis::FitSpacing(minima.front());
          writtenSpacing_ = spacing ? std::optional(spacing->volts) : std::nullopt;
          writtenMinima_ = minima.empty() ? std::vector<analysis::Minimum>() : minima.front();
          ShowGas();
      })
{
    setWindowTitle(tr("Messkurve importieren: %1").arg(fileName));
    ovenSaid_ = labfile::OvenSaid(loaded_.text->text, fileName.toStdString());
    setWindowModality(Qt::WindowModal);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(MakeLayoutChoices());
    layout->addWidget(MakePreview(), 1);
    layout->addWidget(MakeChoices());
    found_ = new QLabel(this);
    found_->setObjectName(QStringLiteral("found"));
    found_->setWordWrap(true);
    layout->addWidget(found_);
    gas_ = new QLabel(this);
    gas_->setObjectName(QStringLiteral("gas"));
    layout->addWidget(gas_);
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
    resize(760, 600);
}

QWidget* ImportDialog::MakePreview()
{
    auto* box = new QWidget(this);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* caption = new QLabel(tr("Die T&abelle, wie sie gelesen wurde:"), box);
    layout->addWidget(caption);
    model_ = new TableModel(this);
    model_->SetTable(loaded_.table);
    preview_ = new QTableView(box);
    preview_->setObjectName(QStringLiteral("preview"));
    preview_->setAccessibleName(tr("Tabelle, wie gelesen"));
    preview_->setModel(model_);
    preview_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Rows of one height, so that a table of a million rows scrolls at once.
    preview_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    caption->setBuddy(preview_);
    layout->addWidget(preview_, 1);
    return box;
}

QWidget* ImportDialog::MakeLayoutChoices()
{
    auto* box = new QWidget(this);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    delimiter_ = new QComboBox(box);
    delimiter_->setObjectName(QStringLiteral("delimiter"));
    // Its first item names what the guess found.
    delimiter_->addItem(tr("erkannt: %1").arg(DelimiterWord(loaded_.table->layout.delimiter)), -1);
    for (const Delimiter delimiter : Delimiters)
        delimiter_->addItem(DelimiterWord(delimiter), int(delimiter));
    decimal_ = new QComboBox(box);
    decimal_->setObjectName(QStringLiteral("decimalMark"));
    decimal_->addItem(tr("Punkt oder Komma"), int(DecimalMark::Either));
    for (const DecimalMark mark : Marks)
        decimal_->addItem(MarkWord(mark), int(mark));
    auto* delimiterLabel = new QLabel(tr("T&rennzeichen"), box);
    delimiterLabel->setBuddy(delimiter_);
    auto* decimalLabel = new QLabel(tr("De&zimalzeichen"), box);
    decimalLabel->setBuddy(decimal_);
    row->addWidget(delimiterLabel);
    row->addWidget(delimiter_);
    row->addSpacing(16);
    row->addWidget(decimalLabel);
    row->addWidget(decimal_);
    row->addStretch();
    connect(delimiter_, &QComboBox::activated, this, &ImportDialog::LayoutChanged);
    connect(decimal_, &QComboBox::activated, this, &ImportDialog::LayoutChanged);
    return box;
}

QWidget* ImportDialog::MakeChoices()
{
    auto* box = new QWidget(this);
    auto* form = new QFormLayout(box);
    voltage_ = new QComboBox(box);
    voltage_->setObjectName(QStringLiteral("voltageColumn"));
    current_ = new QComboBox(box);
    current_->setObjectName(QStringLiteral("currentColumn"));
    FillColumns();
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
    otherFactor_->setDecimals(analysis::OtherFactorDecimals);
    otherFactor_->setRange(analysis::LowestOtherFactor, analysis::HighestOtherFactor);
    otherFactor_->setValue(1);
    factorRow->addWidget(factor_);
    factorRow->addWidget(otherFactor_, 1);
    connect(factor_, &QComboBox::currentIndexChanged, this, [this](int index) {
        otherFactor_->setEnabled(index == OtherFactor);
        ShowGas();
    });
    connect(otherFactor_, &QDoubleSpinBox::valueChanged, this, &ImportDialog::ShowGas);
    // A row of a layout gets no buddy of its own: the label is told its field.
    auto* factorLabel = new QLabel(tr("Spannung &mal"), box);
    factorLabel->setBuddy(factor_);
    form->addRow(factorLabel, factorRow);

    unit_ = new QComboBox(box);
    unit_->setObjectName(QStringLiteral("currentUnit"));
    using analysis::CurrentUnit;
    for (const CurrentUnit unit : analysis::AmpereUnits)
        unit_->addItem(QString::fromStdString(words::UnitSymbol(unit)), int(unit));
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
    connect(sweep_, &QComboBox::activated, this, &ImportDialog::LookForGas);
    return box;
}

// The numeric columns of the table shown, for either choice.
void ImportDialog::FillColumns()
{
    const labfile::Table& table = *loaded_.table;
    const QSignalBlocker quietVoltage(voltage_);
    const QSignalBlocker quietCurrent(current_);
    voltage_->clear();
    current_->clear();
    for (int c = 0; c < static_cast<int>(table.columns.size()); ++c) {
        if (!table.columns[c].numeric)
            continue;
        const std::string& label = table.columns[c].label;
        const QString text = label.empty() ? tr("Spalte %1").arg(c + 1)
                                           : tr("Spalte %1: %2").arg(c + 1).arg(QString::fromStdString(label));
        voltage_->addItem(text, c);
        current_->addItem(text, c);
    }
}

// The guess shown in the controls; the sweeps it makes found again.
void ImportDialog::ShowGuess(const labfile::ColumnChoice& guess)
{
    columns_ = guess;
    std::vector<int> voltages;
    std::vector<int> currents;
    for (const labfile::ColumnPair& pair : guess.pairs) {
        voltages.push_back(pair.voltage);
        currents.push_back(pair.current);
    }
    model_->MarkColumns(std::move(voltages), std::move(currents));
    if (!guess.pairs.empty()) {
        voltage_->setCurrentIndex(IndexOfData(*voltage_, guess.pairs.front().voltage));
        current_->setCurrentIndex(IndexOfData(*current_, guess.pairs.front().current));
    }
    const auto* known = std::find(std::begin(Factors), std::end(Factors), guess.voltageFactor);
    {
        // The gas is shown once, below, for the whole guess.
        const QSignalBlocker quietFactor(factor_);
        const QSignalBlocker quietOther(otherFactor_);
        factor_->setCurrentIndex(known != std::end(Factors) ? static_cast<int>(known - std::begin(Factors))
                                                            : OtherFactor);
        otherFactor_->setValue(guess.voltageFactor);
    }
    otherFactor_->setEnabled(factor_->currentIndex() == OtherFactor);
    // An amplifier's output in volts is only proportional to the current.
    const analysis::CurrentUnit unit =
        guess.currentUnit == analysis::CurrentUnit::Volt ? analysis::CurrentUnit::Arbitrary : guess.currentUnit;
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

// Another delimiter or decimal mark: the text is read again with it.
void ImportDialog::LayoutChanged()
{
    asked_ = {};
    if (const int told = delimiter_->currentData().toInt(); told >= 0)
        asked_.delimiter = static_cast<Delimiter>(told);
    asked_.decimal = static_cast<DecimalMark>(decimal_->currentData().toInt());
    gasSearch_.Cancel();
    reread_.Reread(loaded_.text, asked_);
    buttons_->button(QDialogButtonBox::Ok)->setEnabled(false);
    found_->setText(tr("Die Datei wird neu gelesen …"));
    gas_->clear();
}

// The table read again shows with its guess; one that could not be read
// says why, and the table stays as it was, with the choices it was read with.
void ImportDialog::Reread(LoadResult result)
{
    if (auto* failure = std::get_if<LoadFailure>(&result)) {
        delimiter_->setCurrentIndex(IndexOfData(*delimiter_, readWith_.delimiter ? int(*readWith_.delimiter) : -1));
        decimal_->setCurrentIndex(IndexOfData(*decimal_, int(readWith_.decimal)));
        ShowSweeps();
        found_->setText(tr("So gelesen, ergibt die Datei keine Tabelle: %1. Die Tabelle bleibt, wie sie war.")
                            .arg(QString::fromStdString(words::ImportErrorText(failure->error, WindowWords()))));
        return;
    }
    LoadedTable& read = std::get<LoadedTable>(result);
    readWith_ = asked_;
    loaded_.table = std::move(read.table);
    model_->SetTable(loaded_.table);
    FillColumns();
    ShowGuess(read.guess);
}

void ImportDialog::ShowSweeps()
{
    sweeps_ =
        columns_.pairs.empty() ? std::vector<labfile::TableSweep>{} : labfile::FindSweeps(*loaded_.table, columns_);
    const QSignalBlocker quiet(sweep_);
    sweep_->clear();
    // A few sweeps overlaid compare; the hundreds of a long record would
    // only hide each other.
    constexpr size_t MostOverlaid = 12;
    const size_t found = sweeps_.size();
    const bool overlay = found > 1 && found <= MostOverlaid;
    if (overlay)
        sweep_->addItem(tr("alle %1 überlagert").arg(found));
    for (size_t k = 0; k < found; ++k)
        sweep_->addItem(SweepText(k), static_cast<qulonglong>(k));
    // A family, or a run per column, is shown whole; of a long record's
    // repeated sweeps, the first.
    const bool whole = columns_.parameter >= 0 || columns_.pairs.size() > 1;
    sweep_->setCurrentIndex(overlay && !whole ? 1 : 0);
    sweep_->setEnabled(sweeps_.size() > 1);
    QString said;
    if (columns_.pairs.empty())
        said = tr("Keine Spalte mit Spannungen und daneben eine mit Strömen gefunden.");
    else if (sweeps_.empty())
        said =
            tr("Die Spannung durchläuft in dieser Spalte keinen Bereich: sie steht still oder hat zu wenige Punkte.");
    else if (sweeps_.size() == 1)
        said = tr("Ein Durchlauf der Spannung.");
    else if (columns_.parameter >= 0)
        said = tr("%1 Kennlinien bei verschiedenen Bremsspannungen.").arg(found);
    else
        said = tr("%1 Durchläufe der Spannung.").arg(found);
    if (found > MostOverlaid)
        said += ' ' + tr("Überlagern lassen sich bis zu %1; jeder ist einzeln wählbar.").arg(MostOverlaid);
    found_->setText(said);
    buttons_->button(QDialogButtonBox::Ok)->setEnabled(!sweeps_.empty());
    LookForGas();
}

// The minima of the chosen sweep (of the first where all are overlaid),
// with the voltage as written, looked for away from the window's thread.
void ImportDialog::LookForGas()
{
    writtenSpacing_.reset();
    writtenMinima_.clear();
    if (sweeps_.empty()) {
        gasSearch_.Cancel();
        gas_->clear();
        return;
    }
    const size_t index = sweep_->currentData().isValid() ? sweep_->currentData().toULongLong() : 0;
    labfile::ColumnChoice written = columns_;
    written.voltageFactor = 1;
    auto curves = std::make_shared<std::vector<analysis::MeasuredCurve>>(
        labfile::MeasuredCurves(*loaded_.table, written, sweeps_, index));
    gasSearch_.Start(std::move(curves));
    gas_->setText(tr("Gas: Minima werden gesucht …"));
}

void ImportDialog::ShowGas()
{
    if (gasSearch_.Running() || reread_.Running())
        return;
    if (!writtenSpacing_) {
        gas_->setText(tr("Gas: zu wenige Minima für einen Abstand"));
        return;
    }
    // The minima at this factor, judged as the panel will judge them: the
    // gas, and the excitation energy or why it cannot hold.
    const double factor = Factor();
    std::vector<analysis::Minimum> minima = writtenMinima_;
    for (analysis::Minimum& minimum : minima) {
        minimum.volts *= factor;
        minimum.uncertainty *= factor;
    }
    const measure::Evaluation evaluation = measure::Evaluate(minima, factor, ovenSaid_.has_value());
    QString text = GasReadingText(evaluation.gas, factor);
    if (const auto& verdict = evaluation.verdict) {
        text += QLatin1Char('\n');
        if (const auto* implausible = std::get_if<analysis::Implausible>(&*verdict)) {
            text += NotPlausibleText(*implausible);
        } else {
            const auto& fit = std::get<analysis::ExcitationFit>(*verdict);
            text += tr("E\u2090 = %1, \u03BB/L = %2")
                        .arg(Warranted(fit.electronVolts, fit.electronVoltsUncertainty, "eV"),
                             Warranted(fit.pathShare, fit.pathShareUncertainty, ""));
        }
    }
    gas_->setText(text);
}

double ImportDialog::Factor() const
{
    return factor_->currentIndex() == OtherFactor ? otherFactor_->value() : factor_->currentData().toDouble();
}

QString ImportDialog::SweepText(size_t index) const
{
    const labfile::TableSweep& sweep = sweeps_[index];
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
    columns.voltageFactor = Factor();
    columns.currentUnit = static_cast<analysis::CurrentUnit>(unit_->currentData().toInt());
    columns.flipSign = flip_->isChecked();
    std::optional<size_t> sweep;
    if (sweep_->currentData().isValid())
        sweep = static_cast<size_t>(sweep_->currentData().toULongLong());
    std::vector<analysis::MeasuredCurve> curves = labfile::MeasuredCurves(*loaded_.table, columns, sweeps_, sweep);
    for (analysis::MeasuredCurve& curve : curves)
        curve.ovenSaid = ovenSaid_;
    return {std::move(curves), columns.currentUnit};
}
