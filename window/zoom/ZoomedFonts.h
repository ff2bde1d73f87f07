#pragma once

#include <QFont>
#include <QPointer>
#include <QWidget>

#include <utility>
#include <vector>

// The fonts of a window at a zoom factor: the window's own font, which
// everything without a font of its own inherits, and each font set on a part
// of it, recorded at 100 % and set again at the factor.
class ZoomedFonts {
public:
    explicit ZoomedFonts(QWidget& window);

    void Apply(double factor);

    // A font at the factor: pixel sizes stay whole pixels and are rounded
    // down, so that a caption still fits its zoomed control.
    static QFont Scaled(QFont font, double factor);

private:
    std::vector<std::pair<QPointer<QWidget>, QFont>> fonts_;
};
