#include "RealisticModel.h"

namespace sim {

int32_t RealisticModel::Frame(const FrameSettings& frame, TubeMarks& marks, RandomSource&)
{
    run_.SetTube(frame.tube);
    run_.Frame(frame.voltagePosition, frame.retardingPosition, static_cast<double>(frame.timeStep), marks);
    return static_cast<int32_t>(run_.Live());
}

const RealisticRun* RealisticRunOf(const TubeModel& model)
{
    const auto* realistic = dynamic_cast<const RealisticModel*>(&model);
    return realistic ? &realistic->Run() : nullptr;
}

RealisticRun* RealisticRunOf(TubeModel& model)
{
    auto* realistic = dynamic_cast<RealisticModel*>(&model);
    return realistic ? &realistic->Run() : nullptr;
}

} // namespace sim
