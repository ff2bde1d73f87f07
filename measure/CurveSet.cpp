#include "CurveSet.h"

#include "Falls.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace measure {

namespace {

int TenthsOf(double volts)
{
    return static_cast<int>(std::lround(volts * 10));
}

} // namespace

CurveSet::CurveSet() : measured_(std::make_shared<const std::vector<labfile::MeasuredCurve>>()) {}

Curve CurveSet::RunsAtPresentRetarding() const
{
    Curve at;
    std::copy_if(runs_.begin(), runs_.end(), std::back_inserter(at),
                 [this](const CurvePoint& point) { return TenthsOf(point.retarding) == presentTenths_; });
    return at;
}

std::optional<CurvePoint> CurveSet::LivePoint() const
{
    const auto at = std::find_if(runs_.begin(), runs_.end(), [this](const CurvePoint& point) {
        return point.voltage == presentVolts_ && TenthsOf(point.retarding) == presentTenths_;
    });
    if (at == runs_.end())
        return std::nullopt;
    return *at;
}

size_t CurveSet::SweptAt(int tenths)
{
    const auto at = std::find_if(swept_.begin(), swept_.end(), [tenths](const Swept& c) { return c.tenths == tenths; });
    if (at != swept_.end())
        return static_cast<size_t>(at - swept_.begin());
    swept_.push_back({tenths, {}});
    return swept_.size() - 1;
}

// The curve grows point by point during the coarse pass; the refined pass
// then replaces its points one by one.
void CurveSet::AddSweptPoint(size_t index, const CurvePoint& point)
{
    Curve& swept = swept_[index].points;
    const auto at = std::lower_bound(swept.begin(), swept.end(), point.voltage,
                                     [](const CurvePoint& p, double volts) { return p.voltage < volts; });
    if (at != swept.end() && at->voltage == point.voltage)
        *at = point;
    else
        swept.insert(at, point);
}

void CurveSet::SetMeasured(std::vector<labfile::MeasuredCurve> curves, labfile::CurrentUnit unit)
{
    measured_ = std::make_shared<const std::vector<labfile::MeasuredCurve>>(std::move(curves));
    measuredUnit_ = unit;
    minima_.reset();
}

void CurveSet::SetMinima(Minima minima)
{
    if (minima.size() == measured_->size())
        minima_ = std::move(minima);
}

std::vector<double> CurveSet::SweptFalls(size_t index) const
{
    return FindFalls(swept_[index].points);
}

bool CurveSet::AnySwept() const
{
    return std::any_of(swept_.begin(), swept_.end(), [](const Swept& c) { return !c.points.empty(); });
}

std::vector<double> CurveSet::RunFalls() const
{
    if (AnySwept())
        return {};
    return FindFalls(RunsAtPresentRetarding());
}

std::optional<labfile::Spacing> CurveSet::TitleSpacing() const
{
    if (!AnySwept())
        return SpacingOfFalls(RunFalls());
    std::optional<labfile::Spacing> spacing;
    for (size_t k = 0; k < swept_.size(); ++k) {
        if (!swept_[k].points.empty() && (swept_[k].tenths == presentTenths_ || !spacing))
            spacing = SpacingOfFalls(SweptFalls(k));
    }
    return spacing;
}

CurveName CurveSet::SweptName(size_t index) const
{
    return {CurveName::Kind::Retarding, swept_[index].tenths / 10.0, 0};
}

CurveName CurveSet::MeasuredName(size_t index) const
{
    const labfile::MeasuredCurve& curve = (*measured_)[index];
    if (curve.retarding)
        return {CurveName::Kind::MeasuredRetarding, *curve.retarding, 0};
    if (measured_->size() > 1)
        return {CurveName::Kind::MeasuredSweep, 0, curve.sweep + 1};
    return {CurveName::Kind::MeasuredFile, 0, 0};
}

Curve CurveSet::Simulated() const
{
    std::vector<const Swept*> byRetarding;
    for (const Swept& swept : swept_)
        byRetarding.push_back(&swept);
    std::stable_sort(byRetarding.begin(), byRetarding.end(),
                     [](const Swept* a, const Swept* b) { return a->tenths < b->tenths; });
    Curve all;
    for (const Swept* swept : byRetarding)
        all.insert(all.end(), swept->points.begin(), swept->points.end());
    return all.empty() ? runs_ : all;
}

void CurveSet::Clear()
{
    runs_.clear();
    for (Swept& swept : swept_)
        swept.points.clear();
    SetMeasured({}, measuredUnit_);
}

} // namespace measure
