// Holds the tube at a number of live electrons, as the desktop's measuring
// programs do (ElectronCloud.h): the realistic model emits up to it.
#include "ElectronCloud.h"
#include "web/core/PageExperiment.h"

#include "sim/SimulationRun.h"
#include "sim/realistic/RealisticModel.h"
#include "sim/realistic/RealisticRun.h"

#include <emscripten/bind.h>

namespace {

void HoldElectrons(web::PageExperiment& page, int32_t live)
{
    static sim::SplitMixRandom random;
    sim::Simulation& simulation = page.Core().Simulation();
    if (sim::RealisticRun* realistic = sim::RealisticRunOf(*simulation.model))
        realistic->EmitUpTo(static_cast<size_t>(live));
    else if (sim::SimplifiedModel* simplified = sim::SimplifiedOf(simulation))
        TopUpElectrons(simplified->table, live, random);
}

} // namespace

EMSCRIPTEN_BINDINGS(kolvane_bench)
{
    emscripten::function("holdElectrons", &HoldElectrons);
}
