#pragma once

#include <QPixmap>
#include <QPointer>
#include <QRect>

#include <map>
#include <vector>

class QLabel;
class QWidget;

// The designed form at a zoom factor. Qt has no scale for one window, so each
// control is laid out again from its 100 % rectangle, and each picture is
// drawn smoothly at the new size. At factor 1 every control has its designed
// rectangle again and every picture its own pixels.
class FormZoom {
public:
    // Records the form's controls (the widgets the layout file names) where
    // they stand now, at 100 %.
    explicit FormZoom(QWidget& form);

    void Apply(double factor);
    double Factor() const { return factor_; }

    // The extent of the form's shown controls at 100 %, and at the factor.
    QSize DesignedSize() const;
    QSize Size() const;

    // What a picture shows now: its own pixmap at 100 %, else a smooth copy
    // of it at the zoomed size, made when first asked for.
    QPixmap Shown(const QLabel& picture);

private:
    struct Control {
        QPointer<QWidget> widget;
        QRect designed;      // in the form's coordinates
        QPoint parentOrigin; // the parent's top-left in the form's coordinates
    };

    QRect Scaled(const QRect& designed) const;
    QPoint Scaled(QPoint designed) const;

    QWidget& form_;
    std::vector<Control> controls_;
    std::map<const QLabel*, QPixmap> pictures_;
    double factor_ = 1;
};
