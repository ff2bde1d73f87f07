#pragma once

#include "display/ExcitationProfile.h"

#include <QColor>
#include <QWidget>

#include <vector>

// "Anregungsprofil": the excitations per column of the tube lately, as bars
// right below the tube's columns at every zoom, normalised to the largest,
// with marks where the simple picture puts the zones. A screen reader gets
// the number of zones and where they lie.
class ProfileStrip final : public QWidget {
    Q_OBJECT

public:
    // `tube`: the surface the tube's raster is shown on, whose columns the bars follow.
    ProfileStrip(const display::ExcitationProfile& profile, const QWidget& tube, QWidget* parent = nullptr);

    // The zones' marks, in raster columns, and the colour of the bars.
    void SetMarks(std::vector<double> columns, QColor colour);
    // The screen reader's words brought up to date with the profile.
    void Describe();

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const display::ExcitationProfile& profile_;
    const QWidget& tube_;
    std::vector<double> marks_;
    QColor colour_;
};
