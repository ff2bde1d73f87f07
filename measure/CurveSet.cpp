/*
 * Holds the curves behind a plot and works out their names, falls and spacings on request. Swept
 * curves go by the index SweptAt returns, which stays good because their entries are emptied, not
 * erased. Measured curves are erased, so their indices shift, and links to them go by import
 * number and place in the import instead. AddMeasured queues an import, ImportToSearch hands out
 * the front of the queue, and SetMinima stores the result and takes the import off it. Only the
 * measured curves' minima are stored; the rest is computed afresh at each call.
 */
#include "CurveSet.h"

#include "CurveNames.h"
#include "Falls.h"
#include "SimulatedMinima.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <tuple>

namespace measure {

namespace {

// Rounds rather than truncates, so a voltage a hair off still falls on its tenth: 1.4999999 V
// gives 15, not 14.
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
    // Starts from the defaults and takes over only what is usable: an unknown gas, or an oven
    // temperature that is out of range or NaN (which fails both comparisons), leaves the default
    // standing.
    sim::TubeSettings tube;
    tube.model = *model;
    if (const std::optional<gases::Gas> gas = gases::GasNamed(curve.settings->gas))
        tube.gas = *gas;
    // Has to follow the choice of gas, whose standard value it is; it stands unless the file gives
    // a contact potential in range.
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
    // The accelerating voltage must match exactly, so presentVolts_ has to be the very value
    // stored in the point; only the retarding voltage is compared in rounded tenths.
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
    // Compared and stored in the form InForce gives, as SetPresentTube does too, so that equal
    // tubes are found equal. A curve emptied by RemoveSwept is found here again and refilled under
    // its old index.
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
    // Relies on the points being sorted by voltage, also where SetSweptPoints put them there. With
    // points at 1.0 and 2.0 V, one at 1.5 V goes between them and another at 2.0 V replaces the
    // last.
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
    // The import and the place in it never change, whereas the index `measured` shifts once an
    // earlier curve is removed.
    swept.besideOf = {measured_[measured].import, measured_[measured].inImport};
}

size_t CurveSet::AddMeasured(std::string file, std::vector<analysis::MeasuredCurve> curves, analysis::CurrentUnit unit)
{
    // The number is never given out twice, not even after Clear, so a late SetMinima cannot hit a
    // newer import.
    const size_t import = imports_++;
    // Shared and const, so a search that holds the curves from ImportToSearch keeps them alive
    // even if the import is dropped meanwhile.
    auto brought = std::make_shared<const std::vector<analysis::MeasuredCurve>>(std::move(curves));
    for (size_t k = 0; k < brought->size(); ++k)
        measured_.push_back({(*brought)[k], file, import, k, unit, std::nullopt, false});
    // An import without curves still uses up a number but is not queued, as there is nothing to
    // look for.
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
    // Hidden curves are included too.
    for (const Measured& measured : measured_)
        curves.push_back(measured.curve);
    return curves;
}

void CurveSet::SetMinima(size_t import, Minima minima)
{
    const auto at = std::find_if(searching_.begin(), searching_.end(),
                                 [import](const auto& searched) { return searched.first == import; });
    // The count is checked against all the curves the import brought, not those still shown. If
    // the second of three was removed, three lists are still due, and the third curve takes
    // minima[2] by its inImport.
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
    // The import stays at the front until SetMinima or a removal takes it off, so asking again
    // before that gives the same one.
    return searching_.front();
}

void CurveSet::RemoveSwept(size_t index)
{
    if (chosen_ == CurveRef{CurveRef::Kind::Swept, index})
        chosen_.reset();
    Swept& swept = swept_[index];
    // The tube and retarding voltage stay, so SweptAt can find the entry again; besideOf may stay
    // as well, since it is read only while besideMeasured is set.
    swept.points.clear();
    swept.besideMeasured = false;
    swept.besideFile.clear();
    swept.hidden = false;
}

void CurveSet::RemoveMeasured(size_t index)
{
    // Copied before the erase below, after which the index means another curve or none.
    const std::pair<size_t, size_t> gone{measured_[index].import, measured_[index].inImport};
    for (size_t k = 0; k < swept_.size(); ++k) {
        if (swept_[k].besideMeasured && swept_[k].besideOf == gone)
            RemoveSwept(k);
    }
    const size_t import = gone.first;
    // Keeps the choice on the same curve as the later ones move up: with curve 3 chosen, removing
    // curve 1 makes it 2.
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
    // Hidden curves count as well, so hiding the only swept curve does not bring the runs' points
    // back.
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
        // None as long as the search for the minima is still going on.
        return minima ? analysis::FitSpacing(*minima) : std::nullopt;
    }
    if (swept_[curve.index].points.empty())
        return std::nullopt;
    const size_t k = curve.index;
    return SweptByMinima(k) ? analysis::FitSpacing(SweptMinima(k)) : SpacingOfFalls(SweptFalls(k));
}

std::vector<CurveSet::CurveRef> CurveSet::ShownCurves() const
{
    std::vector<CurveRef> shown;
    for (size_t k = 0; k < swept_.size(); ++k) {
        if (!swept_[k].points.empty() && !swept_[k].hidden)
            shown.push_back({CurveRef::Kind::Swept, k});
    }
    for (size_t k = 0; k < measured_.size(); ++k) {
        if (!measured_[k].hidden)
            shown.push_back({CurveRef::Kind::Measured, k});
    }
    return shown;
}

bool CurveSet::RunsShown() const
{
    return !AnySwept() && !RunsAtPresent().empty();
}

std::optional<CurveSet::CurveRef> CurveSet::TitleCurve() const
{
    // The chosen curve wins even while it is hidden.
    if (chosen_)
        return chosen_;
    const std::vector<CurveRef> shown = ShownCurves();
    // Runs showing beside a single measured curve make two candidates, so neither gets the title.
    if (shown.size() == 1 && !RunsShown())
        return shown.front();
    return std::nullopt;
}

std::optional<analysis::Spacing> CurveSet::TitleSpacing() const
{
    if (const auto curve = TitleCurve())
        return SpacingOf(*curve);
    if (!chosen_ && RunsShown() && ShownCurves().empty())
        return SpacingOfFalls(RunFalls());
    return std::nullopt;
}

bool CurveSet::AnyRealistic() const
{
    const auto realistic = [](const sim::TubeSettings& tube) { return tube.model == sim::Model::Realistic; };
    // Hidden curves count here, so hiding one does not change how the others are named.
    return std::any_of(swept_.begin(), swept_.end(),
                       [&](const Swept& c) { return !c.points.empty() && realistic(c.tube); }) ||
           std::any_of(measured_.begin(), measured_.end(), [&](const Measured& c) {
               const auto tube = TubeOf(c.curve);
               return tube && realistic(*tube);
           });
}

CurveName CurveSet::OwnSweptName(size_t index, bool anyRealistic) const
{
    const Swept& named = swept_[index];
    CurveName name{CurveName::Kind::Retarding, named.tenths / 10.0, 0};
    name.besideMeasured = named.besideMeasured;
    name.file = named.besideFile;
    // Without a tube TellApart passes the name over, and it keeps its retarding voltage.
    if (anyRealistic)
        name.tube = named.tube;
    return name;
}

CurveName CurveSet::OwnMeasuredName(size_t index, bool anyRealistic) const
{
    const Measured& named = measured_[index];
    const analysis::MeasuredCurve& curve = named.curve;
    // Counts the curves still left of the import, so the last one remaining goes by its file
    // alone.
    const auto sameImport =
        std::count_if(measured_.begin(), measured_.end(), [&](const Measured& m) { return m.import == named.import; });
    CurveName name{CurveName::Kind::MeasuredFile, 0, 0};
    if (curve.retarding)
        name = {CurveName::Kind::MeasuredRetarding, *curve.retarding, 0};
    else if (sameImport > 1)
        name = {CurveName::Kind::MeasuredSweep, 0, curve.sweep + 1};
    // Set only now, because the assignments above replace the whole name.
    name.file = named.file;
    // A file of ours names its curves as the legend named them.
    if (const auto tube = TubeOf(curve); tube && anyRealistic) {
        name.tube = tube;
        // The tube names the curve now, so a sweep number is no longer needed.
        if (!curve.retarding)
            name.kind = CurveName::Kind::MeasuredFile;
    }
    return name;
}

CurveName CurveSet::ListedName(CurveRef curve) const
{
    const bool anyRealistic = AnyRealistic();
    std::vector<CurveName> names;
    // The place in `names`, which differs from the curve's index once empty swept curves are
    // skipped: with curve 0 empty and 1 and 2 filled, curve 2 is at 1. The curve asked for is
    // listed even when empty, so it still gets a name.
    size_t at = 0;
    for (size_t k = 0; k < swept_.size(); ++k) {
        const bool asked = curve == CurveRef{CurveRef::Kind::Swept, k};
        if (asked)
            at = names.size();
        if (asked || !swept_[k].points.empty())
            names.push_back(OwnSweptName(k, anyRealistic));
    }
    for (size_t k = 0; k < measured_.size(); ++k) {
        if (curve == CurveRef{CurveRef::Kind::Measured, k})
            at = names.size();
        names.push_back(OwnMeasuredName(k, anyRealistic));
    }
    TellApart(names);
    return names[at];
}

CurveName CurveSet::SweptName(size_t index) const
{
    return ListedName({CurveRef::Kind::Swept, index});
}

CurveName CurveSet::MeasuredName(size_t index) const
{
    return ListedName({CurveRef::Kind::Measured, index});
}

std::vector<size_t> CurveSet::SweptInOrder() const
{
    // Sorts indices and leaves swept_ alone, since callers hold on to its indices. Curves of one
    // tube swept at 2.0 V and then 1.0 V give the order 1, 0.
    std::vector<size_t> order(swept_.size());
    for (size_t k = 0; k < order.size(); ++k)
        order[k] = k;
    std::stable_sort(order.begin(), order.end(), [this](size_t a, size_t b) {
        return std::tie(swept_[a].tube, swept_[a].tenths) < std::tie(swept_[b].tube, swept_[b].tenths);
    });
    return order;
}

Curve CurveSet::Simulated() const
{
    Curve all;
    for (const size_t k : SweptInOrder())
        all.insert(all.end(), swept_[k].points.begin(), swept_[k].points.end());
    return all.empty() ? runs_ : all;
}

void CurveSet::Clear()
{
    runs_.clear();
    // Emptied one by one rather than cleared, so that indices handed out by SweptAt stay valid.
    for (size_t k = 0; k < swept_.size(); ++k)
        RemoveSwept(k);
    measured_.clear();
    searching_.clear();
    chosen_.reset();
}

} // namespace measure
