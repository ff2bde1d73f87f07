#pragma once

#include "analysis/Minima.h"
#include "gases/GasTable.h"
#include "measure/CurveSet.h"
#include "words/Words.h"

#include <optional>
#include <string>
#include <vector>

namespace web {

// What the panel's row of a curve says, in the words of the desktop's ΔU
// panel: the spacing with its uncertainty, how many falls or minima, E_a and
// λ/L where they hold (else why not), the gas a measured spacing fits, the
// place of each, and what is said where there is no spacing.
struct PanelRow {
    std::string spacing;
    std::string count;
    std::string energy;
    std::string share;
    std::string gas;
    std::vector<std::string> places;
    std::string missing;
    std::string doubt; // why E_a and λ/L do not hold, where the minima give them all the same
};

// The curve's name as the desktop's curve window gives it.
std::string CurveNameText(const measure::CurveName& name, const words::Words& words);

PanelRow FallsRow(const std::vector<double>& falls, const words::Words& words);
// None while the minima are looked for. A measured curve gives the factor
// its voltage column was read with, and whether its file says a heated
// tube's oven; the row then names the gas its spacing fits.
PanelRow MinimaRow(const std::optional<std::vector<analysis::Minimum>>& minima, std::optional<double> voltageFactor,
                   bool heated, const words::Words& words);

// What the import dialog says of the minima read at `factor`, judged as the
// panel judges them: the gas ("Gas: Neon", "kein Gas passt (× 1); × 10 ergibt
// Neon"), and below it E_a and λ/L for that gas or why they do not hold.
std::string ImportGasText(const std::vector<analysis::Minimum>& minima, double factor, bool heated,
                          const words::Words& words);

// The plot's title note, "ΔU = 4,9 V ± 0,1 V"; empty for none.
std::string TitleSpacingText(const std::optional<analysis::Spacing>& spacing, const words::Words& words);

} // namespace web
