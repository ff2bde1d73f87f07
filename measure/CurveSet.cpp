#include "CurveSet.h"

#include "Falls.h"
#include "SimulatedMinima.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <tuple>

namespace measure {

namespace {

int TenthsOf(double volts)
{
    return static_cast<int>(std::lround(volts * 10));
}

// What our export wrote of a curve's tube, as settings; none where it names
// no model we know.
std::optional<sim::TubeSettings> TubeOf(const analysis::MeasuredCurve& curve)
{
    if (!curve.settings)
        return std::nullopt;
    const std::optional<sim::Model> model = sim::ModelNamed(curve.settings->model);
    if (!model)
        return std::nullopt;
    sim::TubeSettings tube;
    tube.model = *model;
    if (const std::optional<gases::Gas> gas = gases::GasNamed(curve.settings->gas))
        tube.gas = *gas;
    tube.contactTenths = sim::StandardContactTenths(tube.gas);
    const double celsius = curve.settings->temperatureC;
    if (celsius >= sim::LowestOvenC && celsius <= sim::HighestOvenC)
        tube.temperatureC = static_cast<int32_t>(std::lround(celsius));
    const double contact = curve.settings->contactVolts;
    if (contact >= 0 && contact <= sim::HighestContactTenths / 10.0)
        tube.contactTenths = TenthsOf(contact);
    return sim::InForce(tube);
}

} // namespace

CurveSet::CurveSet() : measured_(std::make_shared<const std::vector<analysis::MeasuredCurve>>()) {}

Curve CurveSet::RunsAtPresent() const
{
    Curve at;
    std::copy_if(runs_.begin(), runs_.end(), std::back_inserter(at), [this](const CurvePoint& point) {
        return TenthsOf(point.retarding) == presentTenths_ && point.tube == presentTube_;
    });
    return at;
}

std::optional<CurvePoint> CurveSet::LivePoint() const
{
    const auto at = std::find_if(runs_.begin(), runs_.end(), [this](const CurvePoint& point) {
        return point.voltage == presentVolts_ && TenthsOf(point.retarding) == presentTenths_ &&
               point.tube == presentTube_;
    });
    if (at == runs_.end())
        return std::nullopt;
    return *at;
}

size_t CurveSet::SweptAt(int tenths, const sim::TubeSettings& tube)
{
    const sim::TubeSettings inForce = sim::InForce(tube);
    const auto at = std::find_if(swept_.begin(), swept_.end(),
                                 [&](const Swept& c) { return c.tenths == tenths && c.tube == inForce; });
    if (at != swept_.end())
        return static_cast<size_t>(at - swept_.begin());
    swept_.push_back({tenths, inForce, {}});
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

void CurveSet::SetMeasured(std::vector<analysis::MeasuredCurve> curves, analysis::CurrentUnit unit)
{
    measured_ = std::make_shared<const std::vector<analysis::MeasuredCurve>>(std::move(curves));
    measuredUnit_ = unit;
    minima_.reset();
}

void CurveSet::SetMinima(Minima minima)
{
    if (minima.size() == measured_->size())
        minima_ = std::move(minima);
}

std::vector<analysis::Minimum> CurveSet::SweptMinima(size_t index) const
{
    return SimulatedMinima(swept_[index].points);
}

std::vector<double> CurveSet::SweptFalls(size_t index) const
{
    if (!SweptByMinima(index))
        return FindFalls(swept_[index].points);
    std::vector<double> places;
    for (const analysis::Minimum& minimum : SweptMinima(index))
        places.push_back(minimum.volts);
    return places;
}

bool CurveSet::AnySwept() const
{
    return std::any_of(swept_.begin(), swept_.end(), [](const Swept& c) { return !c.points.empty(); });
}

std::vector<double> CurveSet::RunFalls() const
{
    if (AnySwept())
        return {};
    return FindFalls(RunsAtPresent());
}

std::optional<analysis::Spacing> CurveSet::TitleSpacing() const
{
    if (!AnySwept())
        return SpacingOfFalls(RunFalls());
    std::optional<analysis::Spacing> spacing;
    for (size_t k = 0; k < swept_.size(); ++k) {
        const bool present = swept_[k].tenths == presentTenths_ && swept_[k].tube == presentTube_;
        if (!swept_[k].points.empty() && (present || !spacing))
            spacing = SweptByMinima(k) ? analysis::FitSpacing(SweptMinima(k)) : SpacingOfFalls(SweptFalls(k));
    }
    return spacing;
}

bool CurveSet::AnyRealistic() const
{
    const auto realistic = [](const sim::TubeSettings& tube) { return tube.model == sim::Model::Realistic; };
    return std::any_of(swept_.begin(), swept_.end(),
                       [&](const Swept& c) { return !c.points.empty() && realistic(c.tube); }) ||
           std::any_of(measured_->begin(), measured_->end(), [&](const analysis::MeasuredCurve& c) {
               const auto tube = TubeOf(c);
               return tube && realistic(*tube);
           });
}

CurveName CurveSet::SweptName(size_t index) const
{
    const Swept& named = swept_[index];
    CurveName name{CurveName::Kind::Retarding, named.tenths / 10.0, 0};
    name.besideMeasured = named.besideMeasured;
    if (!AnyRealistic())
        return name;
    name.tube = named.tube;
    name.retardingNamed = std::any_of(swept_.begin(), swept_.end(),
                                      [&](const Swept& c) { return !c.points.empty() && c.tenths != named.tenths; });
    return name;
}

CurveName CurveSet::MeasuredName(size_t index) const
{
    const analysis::MeasuredCurve& curve = (*measured_)[index];
    CurveName name{CurveName::Kind::MeasuredFile, 0, 0};
    if (curve.retarding)
        name = {CurveName::Kind::MeasuredRetarding, *curve.retarding, 0};
    else if (measured_->size() > 1)
        name = {CurveName::Kind::MeasuredSweep, 0, curve.sweep + 1};
    // A file of ours names its curves as the legend named them.
    if (const auto tube = TubeOf(curve); tube && AnyRealistic()) {
        name.tube = tube;
        name.retardingNamed = curve.retarding && std::any_of(measured_->begin(), measured_->end(), [&](const auto& c) {
                                  return c.retarding != curve.retarding;
                              });
        if (!curve.retarding)
            name.kind = CurveName::Kind::MeasuredFile;
    }
    return name;
}

Curve CurveSet::Simulated() const
{
    std::vector<const Swept*> byRetarding;
    for (const Swept& swept : swept_)
        byRetarding.push_back(&swept);
    std::stable_sort(byRetarding.begin(), byRetarding.end(), [](const Swept* a, const Swept* b) {
        return std::tie(a->tube, a->tenths) < std::tie(b->tube, b->tenths);
    });
    Curve all;
    for (const Swept* swept : byRetarding)
        all.insert(all.end(), swept->points.begin(), swept->points.end());
    return all.empty() ? runs_ : all;
}

void CurveSet::Clear()
{
    runs_.clear();
    for (Swept& swept : swept_) {
        swept.points.clear();
        swept.besideMeasured = false;
    }
    SetMeasured({}, measuredUnit_);
}

} // namespace measure
