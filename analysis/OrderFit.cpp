#include "OrderFit.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace analysis {

std::vector<OrderSpacing> SpacingsByOrder(std::span<const Minimum> minima)
{
    std::vector<OrderSpacing> spacings;
    for (size_t k = 1; k < minima.size(); ++k) {
        if (minima[k].order != minima[k - 1].order + 1)
            continue;
        spacings.push_back({minima[k].order, minima[k].volts - minima[k - 1].volts,
                            std::hypot(minima[k].uncertainty, minima[k - 1].uncertainty)});
    }
    return spacings;
}

namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

// The inverse of a symmetric 3 x 3 matrix; none where it is singular.
std::optional<Matrix> Inverse(const Matrix& m)
{
    Matrix c{};
    c[0][0] = m[1][1] * m[2][2] - m[1][2] * m[2][1];
    c[0][1] = m[0][2] * m[2][1] - m[0][1] * m[2][2];
    c[0][2] = m[0][1] * m[1][2] - m[0][2] * m[1][1];
    c[1][1] = m[0][0] * m[2][2] - m[0][2] * m[2][0];
    c[1][2] = m[0][2] * m[1][0] - m[0][0] * m[1][2];
    c[2][2] = m[0][0] * m[1][1] - m[0][1] * m[1][0];
    c[1][0] = c[0][1];
    c[2][0] = c[0][2];
    c[2][1] = c[1][2];
    const double determinant = m[0][0] * c[0][0] + m[0][1] * c[1][0] + m[0][2] * c[2][0];
    if (!(std::abs(determinant) > 0) || !std::isfinite(determinant))
        return std::nullopt;
    for (auto& row : c) {
        for (double& value : row)
            value /= determinant;
    }
    return c;
}

} // namespace

std::optional<ExcitationFit> FitExcitation(std::span<const Minimum> minima)
{
    // Weights by the uncertainties where every place has one, else equal.
    const bool weighted = std::all_of(minima.begin(), minima.end(), [](const Minimum& m) { return m.uncertainty > 0; });
    Matrix normal{};
    std::array<double, 3> right{};
    for (const Minimum& m : minima) {
        const double w = weighted ? 1 / (m.uncertainty * m.uncertainty) : 1;
        const std::array<double, 3> powers{1.0, double(m.order), double(m.order) * m.order};
        for (int i = 0; i < 3; ++i) {
            right[i] += w * powers[i] * m.volts;
            for (int j = 0; j < 3; ++j)
                normal[i][j] += w * powers[i] * powers[j];
        }
    }
    const std::optional<Matrix> covariance = minima.size() >= 3 ? Inverse(normal) : std::nullopt;
    if (!covariance)
        return std::nullopt;
    std::array<double, 3> p{};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j)
            p[i] += (*covariance)[i][j] * right[j];
    }
    // Scaled up by the scatter about the parabola where it is larger than
    // the weights say (or where there are no weights: then it is all there is).
    double scatter = 0;
    for (const Minimum& m : minima) {
        const double w = weighted ? 1 / (m.uncertainty * m.uncertainty) : 1;
        const double r = m.volts - (p[0] + p[1] * m.order + p[2] * m.order * m.order);
        scatter += w * r * r;
    }
    const auto freedom = static_cast<double>(minima.size() - 3);
    const double scale = freedom > 0 ? scatter / freedom : 0;
    const double factor = weighted ? std::max(1.0, scale) : scale;

    ExcitationFit fit;
    const double energy = p[1];
    fit.electronVolts = energy;
    fit.electronVoltsUncertainty = std::sqrt(std::max(0.0, factor * (*covariance)[1][1]));
    fit.pathShare = p[2] / energy;
    // lambda / L = c / b: its gradient in (b, c) is (-c / b^2, 1 / b).
    const double dEnergy = -p[2] / (energy * energy);
    const double dSquare = 1 / energy;
    const double variance = dEnergy * dEnergy * (*covariance)[1][1] + dSquare * dSquare * (*covariance)[2][2] +
                            2 * dEnergy * dSquare * (*covariance)[1][2];
    fit.pathShareUncertainty = std::sqrt(std::max(0.0, factor * variance));
    // Minima that do not climb with their order give no excitation energy.
    if (!(energy > 0) || !std::isfinite(fit.pathShare) || !std::isfinite(fit.electronVoltsUncertainty) ||
        !std::isfinite(fit.pathShareUncertainty))
        return std::nullopt;
    return fit;
}

} // namespace analysis
