#include "MinimaSearch.h"

void MinimaSearch::Start(Curves curves)
{
    job_.Start<Minima>(
        [curves = std::move(curves)](base::StopToken stop) {
            Minima minima;
            for (const analysis::MeasuredCurve& curve : *curves)
                minima.push_back(analysis::FindMinima(curve.volts, curve.current, stop));
            return minima;
        },
        done_);
}
