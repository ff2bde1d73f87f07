#pragma once

#include "analysis/OrderFit.h"

#include <QColor>
#include <QWidget>

#include <vector>

// A small plot of a curve's spacings against their order with the straight
// line through them, whose value at n = 1/2 is the excitation energy: the
// reading students make by hand, shown at the foot of the ΔU panel for the
// curve whose row was opened or filled last.
class OrderPlot final : public QWidget {
    Q_OBJECT

public:
    explicit OrderPlot(QWidget* parent = nullptr);

    void Plot(std::vector<analysis::OrderSpacing> spacings, const analysis::ExcitationFit& fit, QColor colour);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<analysis::OrderSpacing> spacings_;
    analysis::ExcitationFit fit_;
    QColor colour_;
};
