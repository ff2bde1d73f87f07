#include "SimplifiedModel.h"
#include "TubeModel.h"
#include "realistic/RealisticModel.h"

namespace sim {

namespace {

// A realistic run's own generator is seeded from the window's draws.
uint64_t RealisticSeed(RandomSource& random)
{
    constexpr int32_t Draws = 1 << 30;
    const auto high = static_cast<uint64_t>(random.Random(Draws));
    const auto middle = static_cast<uint64_t>(random.Random(Draws));
    return Mix64(high << 30 | middle);
}

} // namespace

// The one place where the tube's settings choose the model.
std::unique_ptr<TubeModel> StartModel(const TubeSettings& tube, RandomSource& random, std::optional<uint64_t> seed)
{
    if (tube.model == Model::Realistic)
        return std::make_unique<RealisticModel>(tube, seed ? *seed : RealisticSeed(random));
    auto simplified = std::make_unique<SimplifiedModel>();
    simplified->Seed(random);
    return simplified;
}

} // namespace sim
