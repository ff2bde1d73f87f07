#pragma once

#include "sweep/PointExecutor.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <vector>

// An executor whose passes wait until the test finishes them, one by one or
// all. Each worker keeps, per point, the passes it has counted, as a worker
// with memory of its own would: a refined pass on another worker finds no
// run and counts from nothing.
class HeldExecutor final : public sweep::PointExecutor {
public:
    explicit HeldExecutor(int32_t workers) : workers(workers), states(static_cast<size_t>(workers)) {}

    void Connect(Done d) override { done = std::move(d); }
    int32_t Workers() const override { return workers; }
    void Run(const sweep::PointTask& task) override
    {
        if (busy.contains(task.worker))
            ++handedToBusy;
        busy.insert(task.worker);
        held.push_back(task);
        handed.push_back(task);
    }
    void Cancel() override
    {
        held.clear();
        busy.clear();
        for (auto& kept : states)
            kept.clear();
        ++cancels;
    }

    // The outcome of a held pass; its worker counts it.
    sweep::PointOutcome OutcomeOf(const sweep::PointTask& task)
    {
        int64_t& counted = states[static_cast<size_t>(task.worker)][task.id];
        ++counted;
        const double volts = task.position / 10.0;
        return {.generation = task.generation,
                .id = task.id,
                .worker = task.worker,
                .pass = task.pass,
                .point = {.voltage = volts,
                          .current = current(volts),
                          .uncertainty = 0.01,
                          .collector = counted,
                          .retarding = task.retardingPosition / 10.0,
                          .tube = task.tube}};
    }
    // Finishes the k-th held pass.
    void Finish(size_t k = 0)
    {
        const sweep::PointTask task = held.at(k);
        held.erase(held.begin() + static_cast<std::ptrdiff_t>(k));
        busy.erase(task.worker);
        done(OutcomeOf(task));
    }
    void FinishAll()
    {
        while (!held.empty())
            Finish();
    }

    int32_t workers;
    std::function<double(double volts)> current = [](double volts) { return volts; };
    std::vector<sweep::PointTask> held;              // handed out, not yet finished
    std::vector<sweep::PointTask> handed;            // every pass handed out, in order
    std::vector<std::map<uint64_t, int64_t>> states; // per worker: passes counted per point
    std::set<int32_t> busy;
    int handedToBusy = 0;
    int cancels = 0;
    Done done;
};
