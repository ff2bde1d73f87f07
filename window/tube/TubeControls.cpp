/*
 * Builds the row of tube controls and translates between them and sim::TubeSettings. User changes
 * run through the connected handlers to Changed, which refreshes the enabled state and then emits
 * the settings read back by Tube. Show goes the other way and is silent. Contact potentials are
 * held as whole tenths of a volt per gas in contactTenths_, while the spin box displays only the
 * current gas's entry in volts.
 */
#include "TubeControls.h"

#include "TubeWords.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>

#include <algorithm>
#include <cmath>

namespace {

// The gas list offers the table's rows in their order.
size_t IndexOf(gases::Gas gas)
{
    // The enumerator's number serves both as list index and as index into contactTenths_, so the
    // enumerators must count from 0 in the table's order.
    return static_cast<size_t>(gas);
}

// A caption with its Alt key, for the control it names.
void AddCaptioned(QHBoxLayout& layout, const QString& caption, QWidget& control)
{
    auto* label = new QLabel(caption, control.parentWidget());
    // The buddy makes the caption's Alt key move the focus to the control.
    label->setBuddy(&control);
    layout.addWidget(label);
    layout.addWidget(&control);
}

} // namespace

TubeControls::TubeControls(QWidget* parent)
    : QWidget(parent), model_(new QComboBox(this)), gas_(new QComboBox(this)), oven_(new QSpinBox(this)),
      contact_(new QDoubleSpinBox(this))
{
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    model_->setObjectName(QStringLiteral("tubeModel"));
    model_->addItem(ModelWord(sim::Model::Simplified));
    model_->addItem(ModelWord(sim::Model::Realistic));
    model_->setAccessibleName(tr("Modell"));
    model_->setAccessibleDescription(tr("Vereinfachtes Modell der Simulation oder realistisches mit Gasatomen, "
                                        "elastischen Stößen und Anregung mit Wahrscheinlichkeit"));
    AddCaptioned(*layout, tr("M&odell"), *model_);

    gas_->setObjectName(QStringLiteral("tubeGas"));
    for (const gases::GasRow& row : gases::Table)
        gas_->addItem(GasWord(row.gas));
    gas_->setAccessibleName(tr("Gas"));
    gas_->setAccessibleDescription(tr("Füllung der Röhre im realistischen Modell"));
    AddCaptioned(*layout, tr("&Gas"), *gas_);

    oven_->setObjectName(QStringLiteral("tubeOven"));
    oven_->setRange(sim::LowestOvenC, sim::HighestOvenC);
    oven_->setSuffix(QStringLiteral(" °C"));
    // Without keyboard tracking, typing 180 announces one change when the entry is finished, not
    // one for each acceptable number on the way.
    oven_->setKeyboardTracking(false);
    oven_->setAccessibleName(tr("Ofentemperatur"));
    oven_->setAccessibleDescription(
        tr("Temperatur des Ofens um die Quecksilberröhre, %1 bis %2 °C").arg(sim::LowestOvenC).arg(sim::HighestOvenC));
    AddCaptioned(*layout, tr("O&fen"), *oven_);

    contact_->setObjectName(QStringLiteral("tubeContact"));
    contact_->setRange(0, sim::HighestContactTenths / 10.0);
    contact_->setDecimals(1);
    contact_->setSingleStep(0.1);
    contact_->setSuffix(QStringLiteral(" V"));
    contact_->setKeyboardTracking(false);
    contact_->setAccessibleName(tr("Kontaktspannung"));
    contact_->setAccessibleDescription(tr("Kontaktspannung zwischen Kathode und Anode, 0,0 bis 5,0 V"));
    AddCaptioned(*layout, tr("Kon&takt"), *contact_);

    // Strong focus leaves out the wheel: Tab and a click focus a control, but turning the wheel
    // over it does not.
    for (QWidget* control : Controls())
        control->setFocusPolicy(Qt::StrongFocus);
    std::array<int32_t, gases::Count> standardContacts{};
    for (const gases::GasRow& row : gases::Table)
        standardContacts[IndexOf(row.gas)] = row.standardContactTenths;
    // The default settings go in before the connections below exist, with each gas's standard
    // potential as its starting entry.
    Show({}, standardContacts);

    connect(model_, &QComboBox::currentIndexChanged, this, [this] { Changed(true); });
    connect(gas_, &QComboBox::currentIndexChanged, this, [this] {
        // Unblocked, setValue would run the contact handler and emit an extra TubeChanged with
        // newTube false before the one below.
        const QSignalBlocker quiet(contact_);
        contact_->setValue(contactTenths_[static_cast<size_t>(gas_->currentIndex())] / 10.0);
        Changed(true);
    });
    connect(oven_, &QSpinBox::valueChanged, this, [this] { Changed(false); });
    connect(contact_, &QDoubleSpinBox::valueChanged, this, [this](double volts) {
        // Rounding keeps a product that lands just under a whole tenth from losing that tenth: 1.5
        // V is stored as 15.
        contactTenths_[static_cast<size_t>(gas_->currentIndex())] = static_cast<int32_t>(std::lround(volts * 10));
        Changed(false);
    });
}

void TubeControls::Show(const sim::TubeSettings& tube, const std::array<int32_t, gases::Count>& contactTenths)
{
    // All four controls stay blocked until the function returns; otherwise each setter could emit
    // TubeChanged with settings only half taken over.
    const QSignalBlocker quietModel(model_);
    const QSignalBlocker quietGas(gas_);
    const QSignalBlocker quietOven(oven_);
    const QSignalBlocker quietContact(contact_);
    contactTenths_ = contactTenths;
    // For the shown gas, the tube's own potential wins over the entry passed in the array.
    contactTenths_[IndexOf(tube.gas)] = tube.contactTenths;
    model_->setCurrentIndex(tube.model == sim::Model::Realistic ? 1 : 0);
    gas_->setCurrentIndex(static_cast<int>(IndexOf(tube.gas)));
    oven_->setValue(tube.temperatureC);
    contact_->setValue(tube.contactTenths / 10.0);
    // With the signals blocked, Changed does not run, so the enabled state is refreshed here.
    Enable();
}

sim::TubeSettings TubeControls::Tube() const
{
    sim::TubeSettings tube;
    tube.model = model_->currentIndex() == 1 ? sim::Model::Realistic : sim::Model::Simplified;
    // A combo box without a selection reports -1, which falls back to the table's first row.
    tube.gas = gases::Table[static_cast<size_t>(std::max(0, gas_->currentIndex()))].gas;
    tube.temperatureC = oven_->value();
    // Taken from the stored tenths rather than the spin box, so no conversion from volts is
    // needed.
    tube.contactTenths = contactTenths_[IndexOf(tube.gas)];
    return tube;
}

std::array<QWidget*, 4> TubeControls::Controls() const
{
    return {model_, gas_, oven_, contact_};
}

void TubeControls::Enable()
{
    const sim::TubeSettings tube = Tube();
    const bool realistic = tube.model == sim::Model::Realistic;
    gas_->setEnabled(realistic);
    // The oven needs both the realistic model and a gas whose row has an oven. A disabled control
    // keeps its value, and Tube still reports it.
    oven_->setEnabled(realistic && gases::RowOf(tube.gas).oven);
    contact_->setEnabled(realistic);
}

void TubeControls::Changed(bool newTube)
{
    // The enabled state is brought up to date first, so that receivers of the signal find the
    // controls consistent.
    Enable();
    emit TubeChanged(Tube(), newTube);
}
