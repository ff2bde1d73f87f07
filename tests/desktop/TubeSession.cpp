// The tube's settings in a real X window, in German: a screen reader finds
// the four controls with their values; the realistic neon tube at 65 V
// flashes red-orange; back in the simplified model the slider runs to 30.0 V
// again and the designed form shows the pixels it showed before. Run it
// through scripts/with-xvfb.sh with a German locale.
#include "FormControls.h"
#include "FormProbe.h"
#include "Unit1.h"
#include "tube/FlashPainter.h"

#include "PrivateSettings.h"
#include "SessionChecks.h"
#include "SessionScript.h"
#include "language/Translators.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QTest>

#include <cstdio>

namespace {

struct Control {
    const char* objectName;
    const char* name;  // what a screen reader names it
    const char* value; // and reads as its value
};

constexpr Control Controls[] = {
    {"tubeModel", "Modell", "vereinfacht"},
    {"tubeGas", "Gas", "Quecksilber"},
    {"tubeOven", "Ofentemperatur", "180 °C"},
    {"tubeContact", "Kontaktspannung", "2,0"},
};

int Coloured(const QImage& image, QRgb colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == colour;
    }
    return count;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    InstallTranslators(app);
    const PrivateSettings settings;
    TForm1 form;
    form.showMaximized();
    if (!QTest::qWaitForWindowExposed(&form))
        return 1;
    FormControls ui{form};
    auto& model = *form.findChild<QComboBox*>(QStringLiteral("tubeModel"));
    auto& gas = *form.findChild<QComboBox*>(QStringLiteral("tubeGas"));
    QImage last;
    QImage designed;
    const QRgb neon = GlowColour(sim::Gas::Neon).rgb();

    Script script({
        {"the simplified form at 30 V", Always,
         [&] {
             ui.ScrollBar1->setValue(300);
             ui.ScrollBar2->setValue(400);
             ui.Button1->setFocus();
         }},
        {"the form settled", [&] { return Settled(*ui.FormClient, last); },
         [&] {
             designed = last;
             for (const Control& control : Controls) {
                 QWidget* widget = form.findChild<QWidget*>(QLatin1String(control.objectName));
                 QAccessibleInterface* reader = widget ? QAccessible::queryAccessibleInterface(widget) : nullptr;
                 // On Linux a combo box's name is its text, and its caption
                 // reaches the screen reader as the label it is labelled by.
                 QString name = reader ? reader->text(QAccessible::Name) : QString();
                 if (qobject_cast<QComboBox*>(widget) && reader) {
                     const auto labels = reader->relations(QAccessible::Label);
                     name = labels.isEmpty() ? QString() : labels.front().first->text(QAccessible::Name);
                 }
                 const QString value = reader ? reader->text(QAccessible::Value) : QString();
                 std::fprintf(stderr, "  %s: %s\n", qPrintable(name), qPrintable(value));
                 Check(name == QString::fromUtf8(control.name) && value == QString::fromUtf8(control.value),
                       "a screen reader finds a tube control by its name, with its value");
             }
             // Chosen by keyboard, as a user without the mouse does.
             model.setFocus();
             QTest::keyClick(&model, Qt::Key_Down);
             gas.setFocus();
             QTest::keyClick(&gas, Qt::Key_Down);
             Check(model.currentText() == QStringLiteral("realistisch") && gas.currentText() == QStringLiteral("Neon"),
                   "realistisch and Neon chosen");
             ui.ScrollBar1->setValue(650);
             Check(ui.Edit2->text() == QStringLiteral("65,0 V"), "the readout shows 65,0 V");
             QTest::mouseClick(ui.Button1, Qt::LeftButton); // returns when the run ends
         }},
        {"red-orange flashes in the tube", [&] { return Coloured(OnScreen(*ui.PaintBox1), neon) > 0; },
         [&] {
             Check(FormProbe(form).Run().RunLevels > 0, "the run started right after the new tube goes on");
             QTest::mouseClick(ui.Button4, Qt::LeftButton);
         }},
        {"the run ended", [&] { return FormProbe(form).Run().RunLevels == 0; },
         [&] {
             model.setFocus();
             QTest::keyClick(&model, Qt::Key_Up);
             Check(ui.ScrollBar1->maximum() == 300 && ui.ScrollBar1->value() == 300, "the slider runs to 30,0 V");
             Check(ui.Edit2->text() == QStringLiteral("30,0 V"), "the readout follows it");
             Check(ui.ScrollBar1->accessibleDescription().contains(QStringLiteral("30,0 V")),
                   "its description names the range");
             ui.Button1->setFocus();
             last = QImage();
         }},
        {"the form settled again", [&] { return Settled(*ui.FormClient, last); },
         [&] {
             Check(last == designed, "the designed form shows the pixels it showed before");
             if (last != designed) {
                 designed.save(QStringLiteral("/tmp/tube-before.png"));
                 last.save(QStringLiteral("/tmp/tube-after.png"));
             }
             form.close();
         }},
    });
    app.exec();
    Check(script.Finished(), "every step ran");
    return failures == 0 ? 0 : 1;
}
