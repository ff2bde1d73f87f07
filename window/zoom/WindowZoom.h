#pragma once

#include "ZoomControl.h"
#include "layout/WindowLayout.h"

#include <QObject>
#include <QPixmap>
#include <QPoint>
#include <QSize>

#include <memory>

class FormZoom;
class QAbstractScrollArea;
class QLabel;
class QWidget;
class ZoomedFonts;

// The window's client at the zoom the user chose: the designed form laid out
// at the factor (FormZoom) with every font of the window (ZoomedFonts), the
// meter's bar right below it, fitted to the window and following it where
// "An Fenster anpassen" is chosen, and the curve beside or below them where
// the layout rule finds it readable room. A zoom step is judged against the
// screen: the window grows to show it, as far as the screen allows. While the information panel shows, the
// bar steps aside and the form is no larger than fits the window, so that
// "Zurück" stays in sight.
class WindowZoom final : public QObject {
    Q_OBJECT

public:
    // window: whose fonts follow, set by now, and which grows to show a zoom
    // chosen. client: holds formArea (the scrolling area around the form),
    // the bar below it and the curve beside or below them. panel: the
    // information panel on the form.
    WindowZoom(QWidget& window, QWidget& client, QAbstractScrollArea& formArea, QWidget& form, QWidget& bar,
               QWidget& panel, ZoomControl& control);
    ~WindowZoom() override;

    // Applies the choice in force and lays the client out; again each time
    // the user chooses.
    void ApplyChosen();
    // What a picture of the form shows at the zoom in force.
    QPixmap Shown(const QLabel& picture);
    // The curve view: `curve` fills the client above the bar, the form hidden;
    // none gives the form back.
    void ShowCurveLarge(QWidget* curve);
    bool CurveShownLarge() const { return curve_ != nullptr; }
    // The curve asked for beside or below the form, none where it is put
    // away: it shows where the rule finds it readable room.
    void ShowCurveBeside(QWidget* curve);
    // Whether the curve finds readable room beside or below the form at the
    // zoom in force.
    bool CurveFindsRoom() const;

signals:
    // The form and its fonts are at `factor` now.
    void Zoomed(double factor);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Choose();
    void FitChosen();
    ZoomControl::Choice InForce();
    layout::Input RuleInput(QSize client, layout::Zoom zoom) const;
    QSize ScreenRoom() const;
    void GrowToShow(const layout::Placement& placed);
    void Apply(double factor, bool limited);
    void FitFormToControls();
    void LayOut();
    void MeasureAroundChart(QWidget& curve);
    void FollowPanelNeeds();
    bool MeasurePanel(bool keepLarger);
    double PanelFitFactor() const;
    QPoint Scrolled() const;
    void ScrollTo(QPoint scrolled);

    QWidget& window_;
    QWidget& client_;
    QAbstractScrollArea& formArea_;
    QWidget& form_;
    QWidget& bar_;
    QWidget& panel_;
    ZoomControl& control_;
    std::unique_ptr<FormZoom> formZoom_;
    std::unique_ptr<ZoomedFonts> fonts_;
    QWidget* curve_ = nullptr;         // in the curve view
    QWidget* curveBeside_ = nullptr;   // asked for in the tube view
    layout::PanelNeeds panelNeeds100_; // the ΔU panel's, at 100 %
    layout::Size aroundChart100_;      // the curve's tool bar and margins, at 100 %
    bool zooming_ = false;             // the fonts are being set to a new zoom
    bool fitting_ = false;
    bool fitAgain_ = false; // asked for while fitting
    QPoint scrolledBeforePanel_;
    QMetaObject::Connection panelNeeds_;
};
