/*
 * Converts panel needs and sizes between designed and zoomed measures, field by field, and merges
 * two of them into one large enough for both; no state is kept between calls.
 */
#include "CurveNeeds.h"

#include <algorithm>

namespace layout {

namespace {

template <typename Each>
PanelNeeds EachNeed(const PanelNeeds& needs, Each each)
{
    // The results go in by position, so this order must match the one PanelNeeds takes its values
    // in.
    return {each(needs.allColumns), each(needs.firstColumn), each(needs.height), each(needs.orderPlot)};
}

} // namespace

PanelNeeds AtZoom(const PanelNeeds& designed, double factor)
{
    return EachNeed(designed, [factor](int need) { return Scaled(need, factor); });
}

Size AtZoom(Size designed, double factor)
{
    return {Scaled(designed.width, factor), Scaled(designed.height, factor)};
}

PanelNeeds AtDesigned(const PanelNeeds& measured, double factor)
{
    return EachNeed(measured, [factor](int need) { return Designed(need, factor); });
}

Size AtDesigned(Size measured, double factor)
{
    return {Designed(measured.width, factor), Designed(measured.height, factor)};
}

PanelNeeds Larger(const PanelNeeds& a, const PanelNeeds& b)
{
    return {std::max(a.allColumns, b.allColumns), std::max(a.firstColumn, b.firstColumn), std::max(a.height, b.height),
            std::max(a.orderPlot, b.orderPlot)};
}

// Each side is compared on its own, so the result can equal neither input: 300 by 200 and 250 by
// 400 give 300 by 400.
Size Larger(Size a, Size b)
{
    return {std::max(a.width, b.width), std::max(a.height, b.height)};
}

} // namespace layout
