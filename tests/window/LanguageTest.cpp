#include "FormProbe.h"
#include "ShownForm.h"
#include "instruments/InstrumentBar.h"
#include "jpeg/JpegDecoder.h"
#include "language/UiLanguage.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <span>

// Which language the user's list of languages asks for.
TEST(LanguageChoice, EnglishUnlessGermanOrNoneIsNamedFirst)
{
    struct Case {
        QStringList named;
        UiLanguage language;
    };
    const std::vector<Case> cases{
        {{"de-DE", "de-Latn-DE", "de"}, UiLanguage::German},
        {{"de-AT"}, UiLanguage::German},
        {{"de", "en"}, UiLanguage::German},
        {{"C"}, UiLanguage::German},
        {{}, UiLanguage::German},
        {{"en", "en-Latn-US", "en-US"}, UiLanguage::English},
        {{"en-GB", "en-Latn-GB"}, UiLanguage::English},
        {{"en", "de"}, UiLanguage::English},
        {{"fr-FR", "fr"}, UiLanguage::English},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LanguageOf(c.named), c.language) << c.named.join(',').toStdString();
}

namespace {

// What the window must show in one language.
struct Captions {
    QStringList buttons; // Button1, Button4, Button3, Button2, Button5
    QString speed;       // Label1
    QString curve;
    QString meter;
    QString counting; // the meter while a run counts towards its first reading
    QString noZone;   // the profile's description with no excitations
    QString curveButton;
    QString fileMenu;
    QString csvDialog;
    QString cancel; // Qt's own button in the file dialog
    QString apparatus;
    QString information;
};

const Captions German{{"Start", "Stopp", "INFO", "Ende", "Zurück"},
                      "Simulationsgeschwindigkeit",
                      "Kennlinie",
                      "Kollektorstrom",
                      "misst …",
                      "keine Anregungen",
                      "&Kennlinie …",
                      "&Datei",
                      "Daten als CSV exportieren",
                      "Abbrechen",
                      ":/apparatus.bmp",
                      ":/info.jpg"};
const Captions English{{"Start", "Stop", "INFO", "Quit", "Back"},
                       "Simulation speed",
                       "Curve",
                       "Collector current",
                       "measuring …",
                       "no excitations",
                       "&Curve …",
                       "&File",
                       "Export data as CSV",
                       "Cancel",
                       ":/en/apparatus.bmp",
                       ":/en/info.jpg"};

// The run's environment names the language it expects (see CMakeLists.txt)
// and how the readout writes its number.
const Captions& Expected()
{
    return qEnvironmentVariable("EXPECTED_LANGUAGE") == "en" ? English : German;
}

QImage Decoded(const QString& resource)
{
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    const auto image =
        jpeg::DecodeJpeg(std::span(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size())));
    if (!image)
        return {};
    return QImage(image->rgb.data(), image->width, image->height, image->width * 3, QImage::Format_RGB888)
        .convertToFormat(QImage::Format_RGB32);
}

QImage Shown(const QLabel& picture)
{
    return picture.pixmap().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class WindowLanguage : public ShownForm {};

TEST_F(WindowLanguage, CaptionsOfTheFormTheCurveAndTheMeter)
{
    const Captions& expected = Expected();
    QStringList buttons;
    for (const QPushButton* button : {ui.Button1, ui.Button4, ui.Button3, ui.Button2, ui.Button5})
        buttons << button->text();
    EXPECT_EQ(buttons, expected.buttons);
    EXPECT_EQ(ui.Label1->text(), expected.speed);
    EXPECT_EQ(form.windowTitle(), "Kolvane Versuch") << "the program's name in every language";
    EXPECT_EQ(form.findChild<CurveWindow*>("curve")->accessibleName(), expected.curve);
    EXPECT_EQ(form.findChild<QLabel*>("meter")->accessibleName(), expected.meter);
    EXPECT_EQ(form.findChild<QWidget*>("excitationProfile")->accessibleDescription(), expected.noZone);
    InstrumentBar bar;
    bar.ShowCurrent(std::nullopt, true);
    EXPECT_EQ(bar.findChild<QLabel*>("meter")->text(), expected.counting);
    EXPECT_EQ(form.findChild<QPushButton*>("curveButton")->text(), expected.curveButton);
    EXPECT_EQ(ui.Edit2->text(), qEnvironmentVariable("EXPECTED_READOUT")) << "numbers follow the locale";
}

TEST_F(WindowLanguage, PicturesWithWordsAreTheLanguagesOwn)
{
    const Captions& expected = Expected();
    ASSERT_FALSE(Shown(*ui.Image1).isNull());
    EXPECT_EQ(Shown(*ui.Image1), QImage(expected.apparatus).convertToFormat(QImage::Format_RGB32));
    const QImage information = Decoded(expected.information);
    ASSERT_FALSE(information.isNull());
    EXPECT_EQ(Shown(*ui.Image3), information);
    EXPECT_NE(Decoded(":/info.jpg"), Decoded(":/en/info.jpg")) << "each language its own sheet";
}

// The curve's File menu and the dialog its first command opens: our title,
// and Qt's own buttons in the same language.
TEST_F(WindowLanguage, FileDialogOfTheCurve)
{
    const Captions& expected = Expected();
    CurveWindow& curve = FormProbe(form).ShowCurve();
    QMenu* file = curve.findChild<QMenuBar*>()->actions().value(0)->menu();
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->title(), expected.fileMenu);
    file->actions().value(0)->trigger();
    QFileDialog* dialog = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        dialog = curve.findChild<QFileDialog*>();
        return dialog && dialog->isVisible();
    }));
    EXPECT_EQ(dialog->windowTitle(), expected.csvDialog);
    auto* buttons = dialog->findChild<QDialogButtonBox*>();
    ASSERT_NE(buttons, nullptr);
    EXPECT_EQ(buttons->button(QDialogButtonBox::Cancel)->text(), expected.cancel);
    dialog->reject();
}
