#pragma once

#include "layout/WindowLayout.h"

#include <QObject>
#include <QPixmap>
#include <QPoint>
#include <QSize>

#include <functional>
#include <memory>
#include <vector>

class FormZoom;
class QAbstractScrollArea;
class QLabel;
class QWidget;
class ZoomControl;
class ZoomedFonts;

// The window's client at the zoom the user chose: the designed form laid out
// at the factor (FormZoom) with every font of the window (ZoomedFonts), the
// meter's bar right below it, fitted to the window and following it where
// "An Fenster anpassen" is chosen. While the information panel shows, the
// bar steps aside and the form is no larger than fits the window, so that
// "Zurück" stays in sight.
class WindowZoom final : public QObject {
    Q_OBJECT

public:
    // The rooms a fitted form may lie in, best first, given the client's size
    // (CurveDockPlacement::FitRooms): the form is fitted to the first in
    // which it stays legible.
    using FitRooms = std::function<std::vector<QSize>(QSize client)>;

    // window: whose fonts follow, set by now. client: holds formArea (the
    // scrolling area around the form) and the bar below it. panel: the
    // information panel on the form.
    WindowZoom(QWidget& window, QWidget& client, QAbstractScrollArea& formArea, QWidget& form, QWidget& bar,
               QWidget& panel, ZoomControl& control, FitRooms fitRooms);
    ~WindowZoom() override;

    // Applies the choice in force; again each time the user chooses.
    void ApplyChosen();
    // What a picture of the form shows at the zoom in force.
    QPixmap Shown(const QLabel& picture);
    // The screen's width right of the form at 100 %, and its height below
    // the form and the meter, where the window fills the screen: a zoomed
    // form then takes the room it needs from the curve (CurveDockPlacement).
    QSize RoomBesideTheForm(QSize screen, int frameAllowance) const;
    // What the form and the meter below it take of the window at the zoom in force.
    QSize FormNeeds() const;
    // The curve view: `curve` fills the client above the bar, the form hidden;
    // none gives the form back.
    void ShowCurveLarge(QWidget* curve);
    bool CurveShownLarge() const { return curve_ != nullptr; }
    // Whether a window of `window`'s size leaves a readable curve room beside
    // or below a legible form.
    bool CurveFindsRoom(QSize window) const;

signals:
    // The form and its fonts are at `factor` now.
    void Zoomed(double factor);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FollowFit();
    double FitFactor() const;
    layout::Input RuleInput(QSize client, layout::Zoom zoom) const;
    void Apply(double factor, bool limited);
    void FitFormToControls();
    void LayOut();
    double PanelFitFactor() const;
    QPoint Scrolled() const;
    void ScrollTo(QPoint scrolled);

    QWidget& client_;
    QAbstractScrollArea& formArea_;
    QWidget& form_;
    QWidget& bar_;
    QWidget& panel_;
    ZoomControl& control_;
    FitRooms fitRooms_;
    std::unique_ptr<FormZoom> formZoom_;
    std::unique_ptr<ZoomedFonts> fonts_;
    int meterHeight_;          // the meter's bar at 100 %
    QWidget* curve_ = nullptr; // in the curve view
    QPoint scrolledBeforePanel_;
};
