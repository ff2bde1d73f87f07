/*
 * Compares rectangles by their exclusive right and bottom edges, and converts lengths between 100
 * % and a zoom.
 */
#include "Geometry.h"

#include <cmath>

namespace layout {

bool Rect::Contains(const Rect& other) const
{
    return other.x >= x && other.y >= y && other.Right() <= Right() && other.Bottom() <= Bottom();
}

bool Rect::Overlaps(const Rect& other) const
{
    if (Empty() || other.Empty())
        return false;
    // Rectangles that only share an edge, one ending at x = 100 where the other starts, do not
    // overlap.
    return x < other.Right() && other.x < Right() && y < other.Bottom() && other.y < Bottom();
}

// A rounding error of the arithmetic is no pixel more.
constexpr double Slack = 1e-9;

int Scaled(int designed, double factor)
{
    // 100 * 1.1 comes out just above 110 in a double; without the slack it would become 111.
    return static_cast<int>(std::ceil(designed * factor - Slack));
}

int Designed(int measured, double factor)
{
    return static_cast<int>(std::ceil(measured / factor - Slack));
}

} // namespace layout
