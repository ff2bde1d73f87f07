#pragma once

#include "FormControls.h"
#include "QtPrinters.h"
#include "Unit1.h"

#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <string>

// A fresh main window, shown offscreen and larger than its layout, so that
// the form colour shows to the right of and below the controls.
class ShownForm : public testing::Test {
protected:
    void SetUp() override
    {
        form.resize(960, 640);
        form.show();
    }

    QWidget* Control(const QString& name) const
    {
        auto* control = form.findChild<QWidget*>(name);
        EXPECT_NE(control, nullptr) << name.toStdString();
        return control;
    }

    // The window's client area as it is drawn now; its pixel (x, y) is window (x, y).
    QImage Grab() { return form.grab().toImage().convertToFormat(QImage::Format_RGB32); }

    TForm1 form;
    FormControls ui{form};
};

// "(r, g, b)", so that a wrong colour reads plainly in a failure.
inline std::string RgbText(QRgb c)
{
    return QStringLiteral("(%1, %2, %3)").arg(qRed(c)).arg(qGreen(c)).arg(qBlue(c)).toStdString();
}

inline std::string RgbAt(const QImage& image, int x, int y)
{
    return RgbText(image.pixel(x, y));
}
