#pragma once

#include "gases/GasTable.h"
#include "sim/TubeSettings.h"

#include <QWidget>

#include <array>
#include <cstdint>

class QComboBox;
class QDoubleSpinBox;
class QSpinBox;

// The tube's settings in the bar below the form: the model, and in the
// realistic one the gas, its oven where it has one, and the contact potential, which each
// gas keeps for itself. What a setting does not apply to is disabled.
class TubeControls final : public QWidget {
    Q_OBJECT

public:
    explicit TubeControls(QWidget* parent = nullptr);

    // Shows `tube`, with the contact potential each gas has, without
    // announcing a change.
    void Show(const sim::TubeSettings& tube, const std::array<int32_t, gases::Count>& contactTenths);
    // As chosen, the contact potential the gas's own.
    sim::TubeSettings Tube() const;
    // The four controls in the order Tab visits them.
    std::array<QWidget*, 4> Controls() const;

signals:
    // A setting changed; `newTube` where the model or the gas did.
    void TubeChanged(const sim::TubeSettings& tube, bool newTube);

private:
    void Enable();
    void Changed(bool newTube);

    QComboBox* model_;
    QComboBox* gas_;
    QSpinBox* oven_;
    QDoubleSpinBox* contact_;
    std::array<int32_t, gases::Count> contactTenths_{}; // by gas
};
