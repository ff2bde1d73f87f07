/*
 * Runs the simulation and keeps the raster, meter, glow and profile in step with it. Start empties
 * them before a run begins, Frame hands each step's results on to the meter, the flashes and the
 * profile, and ClearTube empties everything including the simulation. TubeChanged clears at once
 * only when no run goes on; otherwise the clearing stays pending until ClearTube is called.
 */
#include "Experiment.h"

namespace experiment {

Experiment::Experiment(std::span<const uint32_t> tubePicture) : raster_(tubePicture) {}

bool Experiment::Run(sim::RunHost& host, sim::WallClock& clock)
{
    Start(host);
    sim::RunFrames(simulation_.run, clock, [&] { Frame(host); });
    // Still running here means this call came from inside a frame of an outer Run, whose loop
    // carries on.
    return !Running();
}

void Experiment::Start(sim::RunHost& host)
{
    // Electrons in flight are new: the meter counts only after they settle,
    // and the glow and the profile begin again.
    meter_.Restart();
    glow_.Clear();
    profile_.Clear();
    marks_.SetGlowing(host.Tube().model == sim::Model::Realistic);
    ResetRaster();
    sim::StartRun(simulation_, host, random_);
}

void Experiment::Frame(sim::RunHost& host)
{
    sim::RunFrame(simulation_, host, *runMarks_, random_);
    ++framesRun_;
    const double timeStep = static_cast<double>(simulation_.run.TimeStep);
    meter_.Frame({host.VoltagePosition(), host.RetardingPosition(), host.Tube()}, timeStep,
                 sim::DeparturesOf(simulation_).collector);
    flashes_.EndFrame();
    profile_.Advance(timeStep);
    host.PresentTubeRaster();
}

void Experiment::TubeChanged(bool newModelOrGas)
{
    if (!newModelOrGas)
        return;
    if (Running()) {
        Stop();
        // Set after the stop request, and reset only in ClearTube.
        clearTubeWhenStopped_ = true;
    } else {
        ClearTube();
    }
}

void Experiment::ClearTube()
{
    clearTubeWhenStopped_ = false;
    sim::ClearTube(simulation_);
    flashes_.Clear();
    glow_.Clear();
    profile_.Clear();
    ResetRaster();
    meter_.Restart();
}

std::optional<gases::Gas> Experiment::GlowingGas() const
{
    if (const sim::RealisticRun* realistic = sim::RealisticOf(simulation_))
        return realistic->Tube().gas;
    return std::nullopt;
}

void Experiment::ResetRaster()
{
    raster_.ResetTubeRaster();
    ++rasterResets_;
}

} // namespace experiment
