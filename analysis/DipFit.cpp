#include "DipFit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace analysis {

namespace {

constexpr int Terms = 4; // a + b x + c x² + d x³
// Fewer points than this get a parabola: a cubic through a handful of points
// of a narrow dip swings about more than the dip's asymmetry is worth.
constexpr size_t FewestForCubic = 6;
constexpr double OffTheCubic = 2; // scatter beyond this many times the noise's variance
using Matrix = std::array<std::array<double, Terms>, Terms>;

// The inverse by Gauss-Jordan elimination with partial pivoting; none where
// the points cannot tell the terms apart.
std::optional<Matrix> Inverse(Matrix m, int terms)
{
    Matrix inverse{};
    for (int k = 0; k < terms; ++k)
        inverse[k][k] = 1;
    double size = 0;
    for (int k = 0; k < terms; ++k)
        size = std::max(size, m[k][k]);
    for (int column = 0; column < terms; ++column) {
        int pivot = column;
        for (int r = column + 1; r < terms; ++r) {
            if (std::abs(m[r][column]) > std::abs(m[pivot][column]))
                pivot = r;
        }
        if (!(std::abs(m[pivot][column]) > 1e-12 * size))
            return std::nullopt;
        std::swap(m[pivot], m[column]);
        std::swap(inverse[pivot], inverse[column]);
        const double by = m[column][column];
        for (int c = 0; c < terms; ++c) {
            m[column][c] /= by;
            inverse[column][c] /= by;
        }
        for (int r = 0; r < terms; ++r) {
            if (r == column)
                continue;
            const double times = m[r][column];
            for (int c = 0; c < terms; ++c) {
                m[r][c] -= times * m[column][c];
                inverse[r][c] -= times * inverse[column][c];
            }
        }
    }
    return inverse;
}

} // namespace

DipFit FitDip(std::span<const DipPoint> points, double centre, double scale, double pointNoise)
{
    const int terms = points.size() >= FewestForCubic ? Terms : Terms - 1;
    // As many points as terms fit exactly: with no residual left, the place
    // has no uncertainty to tell.
    if (points.size() <= static_cast<size_t>(terms))
        return {};
    Matrix normal{};
    std::array<double, Terms> right{};
    for (const DipPoint& p : points) {
        const double x = (p.volts - centre) / scale;
        const std::array<double, Terms> powers{1, x, x * x, terms == Terms ? x * x * x : 0};
        for (int r = 0; r < terms; ++r) {
            right[r] += powers[r] * p.current;
            for (int c = 0; c < terms; ++c)
                normal[r][c] += powers[r] * powers[c];
        }
    }
    const std::optional<Matrix> inverse = Inverse(normal, terms);
    if (!inverse)
        return {};
    std::array<double, Terms> coef{};
    for (int r = 0; r < terms; ++r) {
        for (int c = 0; c < terms; ++c)
            coef[r] += (*inverse)[r][c] * right[c];
    }
    const double b = coef[1];
    const double c = coef[2];
    const double d = coef[3];
    if (!(c > 0))
        return {};
    // The root of b + 2 c x + 3 d x² where 2 c + 6 d x > 0, written so that
    // it stays exact as d goes to nothing.
    const double discriminant = c * c - 3 * b * d;
    if (!(discriminant >= 0))
        return {};
    const double x0 = -b / (c + std::sqrt(discriminant));
    const double curvature = 2 * c + 6 * d * x0;
    if (!(curvature > 0))
        return {};
    double residuals = 0;
    for (const DipPoint& p : points) {
        const double x = (p.volts - centre) / scale;
        const double r = p.current - (coef[0] + x * (b + x * (c + x * d)));
        residuals += r * r;
    }
    // The scatter about the cubic counts where it is plainly more than the
    // noise: a dip the cubic does not follow.
    const double scatter = residuals / static_cast<double>(points.size() - static_cast<size_t>(terms));
    const double noise = pointNoise * pointNoise;
    const double variance = scatter > OffTheCubic * noise ? scatter : noise;
    // The place moves with the coefficients as the slope's root does.
    const std::array<double, Terms> gradient{0, -1 / curvature, -2 * x0 / curvature, -3 * x0 * x0 / curvature};
    double spread = 0;
    for (int r = 0; r < terms; ++r) {
        for (int k = 0; k < terms; ++k)
            spread += gradient[r] * (*inverse)[r][k] * gradient[k];
    }
    return {centre + x0 * scale, std::sqrt(std::max(variance * spread, 0.0)) * scale, std::abs(x0) <= 1};
}

} // namespace analysis
