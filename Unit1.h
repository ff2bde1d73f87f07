#pragma once

// The main window. How the program fits together:
//   sim (electron table, frame step, run)  --marks-->  display (tube raster)
//   --presented onto PaintBox1-->  this window.
// The window's handlers start a run; the run calls back into the window once
// per frame to pump events and to present the raster.
//
// The layout is data (ui/Unit1.ui). Its controls keep their designer names
// and sit on FormClient, a fixed-size widget inside a frameless scroll area
// that fills the window, so that a window smaller than the layout scrolls
// and a larger one shows the form colour around it.

#include <QImage>
#include <QWidget>

#include <memory>

namespace Ui {
class TForm1;
}

class TForm1 : public QWidget {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // The controls under their designer names (form().Button1, ...).
    Ui::TForm1& form() { return *ui; }
    const Ui::TForm1& form() const { return *ui; }

    // Image4's tube picture in 32-bit RGB, the source of the tube raster;
    // a null image if the picture is missing.
    QImage TubePicture() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ShowInformationPicture();
    void ApplyFonts();
    void FitClientToControls();

    std::unique_ptr<Ui::TForm1> ui;
};
