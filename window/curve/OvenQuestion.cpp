#include "OvenQuestion.h"

#include "sim/TubeSettings.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

OvenQuestion::OvenQuestion(const QString& file, int proposedC, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ovenQuestion"));
    setWindowTitle(tr("Simulation zur Messung"));
    auto* layout = new QVBoxLayout(this);
    auto* said = new QLabel(tr("%1 sagt nicht, bei welcher Ofentemperatur gemessen wurde.").arg(file), this);
    said->setWordWrap(true);
    layout->addWidget(said);
    auto* oven = new QSpinBox(this);
    oven->setObjectName(QStringLiteral("oven"));
    oven->setRange(sim::LowestOvenC, sim::HighestOvenC);
    oven->setValue(proposedC);
    oven->setSuffix(QStringLiteral(" \u00B0C"));
    auto* asked = new QLabel(tr("Die Simulation läuft bei &Ofentemperatur:"), this);
    asked->setBuddy(oven);
    layout->addWidget(asked);
    layout->addWidget(oven);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("&Simulieren"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(this, &QDialog::accepted, this, [this, oven] { emit Answered(oven->value()); });
    setAttribute(Qt::WA_DeleteOnClose);
}
