#pragma once

#include "display/ExcitationProfile.h"

#include <QColor>
#include <QRect>
#include <QString>
#include <QWidget>

#include <vector>

// "Anregungsprofil": the excitations per column of the tube lately, as bars
// in the gap between the tube's glass and the supplies of the apparatus
// picture, right under the tube's columns and as wide as the tube, normalised
// to the largest, with marks where the simple picture puts the zones and a
// scale in centimetres from the cathode below them. Where the strip is not
// drawn the picture shows through. A screen reader gets the number of zones
// and where they lie.
class ProfileStrip final : public QWidget {
    Q_OBJECT

public:
    // Shown on the apparatus picture; the window places it at DesignedUnder
    // and zooms it with the form.
    explicit ProfileStrip(const display::ExcitationProfile& profile, QWidget* parent = nullptr);

    // Its rectangle at 100 %, given the tube's, in the same coordinates.
    static QRect DesignedUnder(const QRect& tube);

    // The zones' marks, in raster columns, and the colour of the bars.
    void SetMarks(std::vector<double> columns, QColor colour);
    // The screen reader's words brought up to date with the profile.
    void Describe();

    // A tick of the scale: where it stands across the strip, and its label.
    struct Tick {
        qreal x;
        QString label;
    };
    std::vector<Tick> Scale() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The columns' x across the strip, from the left edge of a column.
    qreal PerColumn() const;

    const display::ExcitationProfile& profile_;
    std::vector<double> marks_;
    QColor colour_;
};
