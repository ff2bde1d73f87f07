/*
 * Dresses the generated form at run time: fonts for its controls, pictures chosen by language and
 * model, and a delayed check that a maximized window really fills the screen. The functions keep
 * no state; each works on the form or window it is given.
 */
#include "FormLook.h"

#include "jpeg/JpegDecoder.h"
#include "shared/WindowFonts.h"
#include "ui_Unit1.h"

#include <QFile>
#include <QGuiApplication>
#include <QMainWindow>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

#include <span>

void ApplyFormFonts(QMainWindow& window, Ui::TForm1& form)
{
    window.setFont(WindowFonts::FormDefault());
    for (QWidget* control :
         {static_cast<QWidget*>(form.Button1), static_cast<QWidget*>(form.Button2), static_cast<QWidget*>(form.Button3),
          static_cast<QWidget*>(form.Button4), static_cast<QWidget*>(form.Button5), static_cast<QWidget*>(form.Label1)})
        control->setFont(WindowFonts::Caption());
    form.Edit2->setFont(WindowFonts::Readout());
}

void ShowWordedPictures(Ui::TForm1& form, UiLanguage language)
{
    form.Image1->setPixmap(QPixmap(PictureIn(language, QStringLiteral("apparatus.bmp"))));
    // Puts up the simplified sheet whatever was shown before, so a caller with the realistic model
    // calls ShowInformationSheet afterwards.
    ShowInformationSheet(form, language, sim::Model::Simplified);
}

void ShowInformationSheet(Ui::TForm1& form, UiLanguage language, sim::Model model)
{
    QFile file(PictureIn(language, model == sim::Model::Realistic ? QStringLiteral("info-realistic.jpg")
                                                                  : QStringLiteral("info.jpg")));
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = file.readAll();
    const auto image =
        jpeg::DecodeJpeg(std::span(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size())));
    if (!image)
        return;
    // The rows are packed at three bytes a pixel, while QImage would assume rows padded to four
    // bytes: 101 pixels take 303, not 304. QImage only borrows the buffer, so the pixmap is made
    // while the decoded image lives.
    const QImage picture(image->rgb.data(), image->width, image->height, image->width * 3, QImage::Format_RGB888);
    form.Image3->setPixmap(QPixmap::fromImage(picture));
}

void FillTheScreenWhereUnmanaged(QMainWindow& window)
{
    if (!window.isMaximized() || QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    // With the window as context, the timer is dropped if the window goes first. Maximized is
    // tested again because the user may have restored it meanwhile.
    QTimer::singleShot(1000, &window, [&window] {
        const QRect available = window.screen()->availableGeometry();
        if (window.isMaximized() && !window.frameGeometry().contains(available))
            window.setGeometry(available);
    });
}
