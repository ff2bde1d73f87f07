#pragma once

#include "sweep/SweepListener.h"

#include <cstdio>
#include <string>
#include <vector>

// Every report as a line, in the order they came, and the curves reported.
class RecordingListener final : public sweep::SweepListener {
public:
    void PointDone(const measure::SweepPlan& curve, const measure::CurvePoint& point) override
    {
        Log("point " + Tenths(curve.retardingPosition) + " " + Volts(point.voltage));
    }
    void PassDone(const measure::SweepPlan& curve, measure::Pass pass, const measure::Curve& points) override
    {
        Log(std::string(pass == measure::Pass::Coarse ? "coarse " : "refined ") + Tenths(curve.retardingPosition));
        passes.push_back(points);
    }
    void CurveDone(const measure::SweepPlan& curve) override
    {
        Log("curve " + Tenths(curve.retardingPosition));
        curves.push_back(curve);
    }
    void ReferenceDone(const measure::BesideMeasured&, const std::optional<measure::SweepPlan>& next) override
    {
        Log(next ? "reference " + Tenths(next->tube.contactTenths) : std::string("reference none"));
        beside = next;
    }
    void AllDone() override { Log("all"); }
    void Cancelled() override { Log("cancelled"); }

    std::vector<std::string> log;
    std::vector<measure::Curve> passes;
    std::vector<measure::SweepPlan> curves;
    std::optional<measure::SweepPlan> beside;

private:
    static std::string Tenths(int32_t tenths) { return std::to_string(tenths); }
    static std::string Volts(double volts)
    {
        char text[16];
        std::snprintf(text, sizeof text, "%.1f", volts);
        return text;
    }
    void Log(std::string line) { log.push_back(std::move(line)); }
};
