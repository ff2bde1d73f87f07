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

CurveSet::CurveSet() = default;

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
    Swept swept;
    swept.tenths = tenths;
    swept.tube = inForce;
    swept_.push_back(std::move(swept));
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

void CurveSet::MarkBesideMeasured(size_t index, size_t measured)
{
    Swept& swept = swept_[index];
    swept.besideMeasured = true;
    swept.besideFile = measured_[measured].file;
    swept.besideOf = {measured_[measured].import, measured_[measured].inImport};
}

size_t CurveSet::AddMeasured(std::string file, std::vector<analysis::MeasuredCurve> curves, analysis::CurrentUnit unit)
{
    const size_t import = imports_++;
    auto brought = std::make_shared<const std::vector<analysis::MeasuredCurve>>(std::move(curves));
    for (size_t k = 0; k < brought->size(); ++k)
        measured_.push_back({(*brought)[k], file, import, k, unit, std::nullopt, false});
    if (!brought->empty())
        searching_.emplace_back(import, std::move(brought));
    return import;
}

std::optional<analysis::CurrentUnit> CurveSet::MeasuredUnit() const
{
    if (measured_.empty())
        return std::nullopt;
    const analysis::CurrentUnit unit = measured_.front().unit;
    if (std::any_of(measured_.begin(), measured_.end(), [unit](const Measured& m) { return m.unit != unit; }))
        return std::nullopt;
    return unit;
}

std::vector<analysis::MeasuredCurve> CurveSet::MeasuredCurvesShown() const
{
    std::vector<analysis::MeasuredCurve> curves;
    for (const Measured& measured : measured_)
        curves.push_back(measured.curve);
    return curves;
}

void CurveSet::SetMinima(size_t import, Minima minima)
{
    const auto at = std::find_if(searching_.begin(), searching_.end(),
                                 [import](const auto& searched) { return searched.first == import; });
    if (at == searching_.end() || at->second->size() != minima.size())
        return;
    for (Measured& measured : measured_) {
        if (measured.import == import)
            measured.minima = std::move(minima[measured.inImport]);
    }
    searching_.erase(at);
}

std::optional<std::pair<size_t, CurveSet::MeasuredCurves>> CurveSet::ImportToSearch() const
{
    if (searching_.empty())
        return std::nullopt;
    return searching_.front();
}

void CurveSet::RemoveSwept(size_t index)
{
    if (chosen_ == CurveRef{CurveRef::Kind::Swept, index})
        chosen_.reset();
    Swept& swept = swept_[index];
    swept.points.clear();
    swept.besideMeasured = false;
    swept.besideFile.clear();
    swept.hidden = false;
}

void CurveSet::RemoveMeasured(size_t index)
{
    const std::pair<size_t, size_t> gone{measured_[index].import, measured_[index].inImport};
    for (size_t k = 0; k < swept_.size(); ++k) {
        if (swept_[k].besideMeasured && swept_[k].besideOf == gone)
            RemoveSwept(k);
    }
    const size_t import = gone.first;
    if (chosen_ && chosen_->kind == CurveRef::Kind::Measured && chosen_->index >= index) {
        if (chosen_->index == index)
            chosen_.reset();
        else
            --chosen_->index;
    }
    measured_.erase(measured_.begin() + static_cast<std::ptrdiff_t>(index));
    // An import none of whose curves is left is no longer looked for.
    if (std::none_of(measured_.begin(), measured_.end(), [import](const Measured& m) { return m.import == import; }))
        std::erase_if(searching_, [import](const auto& searched) { return searched.first == import; });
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

std::optional<analysis::Spacing> CurveSet::SpacingOf(CurveRef curve) const
{
    if (curve.kind == CurveRef::Kind::Measured) {
        const auto& minima = measured_[curve.index].minima;
        return minima ? analysis::FitSpacing(*minima) : std::nullopt;
    }
    if (swept_[curve.index].points.empty())
        return std::nullopt;
    const size_t k = curve.index;
    return SweptByMinima(k) ? analysis::FitSpacing(SweptMinima(k)) : SpacingOfFalls(SweptFalls(k));
}

std::optional<analysis::Spacing> CurveSet::TitleSpacing() const
{
    if (chosen_)
        return SpacingOf(*chosen_);
    std::vector<CurveRef> shown;
    for (size_t k = 0; k < swept_.size(); ++k) {
        if (!swept_[k].points.empty() && !swept_[k].hidden)
            shown.push_back({CurveRef::Kind::Swept, k});
    }
    for (size_t k = 0; k < measured_.size(); ++k) {
        if (!measured_[k].hidden)
            shown.push_back({CurveRef::Kind::Measured, k});
    }
    const bool runsShown = !AnySwept() && !RunsAtPresent().empty();
    if (runsShown && shown.empty())
        return SpacingOfFalls(RunFalls());
    if (shown.size() == 1 && !runsShown)
        return SpacingOf(shown.front());
    return std::nullopt;
}

bool CurveSet::AnyRealistic() const
{
    const auto realistic = [](const sim::TubeSettings& tube) { return tube.model == sim::Model::Realistic; };
    return std::any_of(swept_.begin(), swept_.end(),
                       [&](const Swept& c) { return !c.points.empty() && realistic(c.tube); }) ||
           std::any_of(measured_.begin(), measured_.end(), [&](const Measured& c) {
               const auto tube = TubeOf(c.curve);
               return tube && realistic(*tube);
           });
}

CurveName CurveSet::SweptName(size_t index) const
{
    const Swept& named = swept_[index];
    CurveName name{CurveName::Kind::Retarding, named.tenths / 10.0, 0};
    name.besideMeasured = named.besideMeasured;
    name.file = named.besideFile;
    if (!AnyRealistic())
        return name;
    name.tube = named.tube;
    name.retardingNamed = std::any_of(swept_.begin(), swept_.end(),
                                      [&](const Swept& c) { return !c.points.empty() && c.tenths != named.tenths; });
    return name;
}

CurveName CurveSet::MeasuredName(size_t index) const
{
    const Measured& named = measured_[index];
    const analysis::MeasuredCurve& curve = named.curve;
    // The curves of the same import that are still shown.
    std::vector<const analysis::MeasuredCurve*> import;
    for (const Measured& m : measured_) {
        if (m.import == named.import)
            import.push_back(&m.curve);
    }
    CurveName name{CurveName::Kind::MeasuredFile, 0, 0};
    if (curve.retarding)
        name = {CurveName::Kind::MeasuredRetarding, *curve.retarding, 0};
    else if (import.size() > 1)
        name = {CurveName::Kind::MeasuredSweep, 0, curve.sweep + 1};
    name.file = named.file;
    // A file of ours names its curves as the legend named them.
    if (const auto tube = TubeOf(curve); tube && AnyRealistic()) {
        name.tube = tube;
        name.retardingNamed = curve.retarding && std::any_of(import.begin(), import.end(), [&](const auto* c) {
                                  return c->retarding != curve.retarding;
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
    for (size_t k = 0; k < swept_.size(); ++k)
        RemoveSwept(k);
    measured_.clear();
    searching_.clear();
    chosen_.reset();
}

} // namespace measure
