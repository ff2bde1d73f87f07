#include "Geometry.h"

namespace layout {

bool Rect::Contains(const Rect& other) const
{
    return other.x >= x && other.y >= y && other.Right() <= Right() && other.Bottom() <= Bottom();
}

bool Rect::Overlaps(const Rect& other) const
{
    if (Empty() || other.Empty())
        return false;
    return x < other.Right() && other.x < Right() && y < other.Bottom() && other.y < Bottom();
}

} // namespace layout
