// The program's window on an X server without a window manager, as a kiosk
// starts it: the window is never activated and nothing maximizes it. The
// readout still shows its value from the start, and the window takes the
// screen's available area itself. Run it through scripts/with-xvfb.sh --bare.
//   bare_display_session <expected readout>
#include "FormControls.h"
#include "Unit1.h"

#include "WindowApplication.h"

#include <QScreen>
#include <QTest>

#include <cstdio>

int main(int argc, char* argv[])
{
    WindowApplication app(argc, argv);
    const QString expected = QString::fromUtf8(argc > 1 ? argv[1] : "0.0 V");
    TForm1 form;
    form.showMaximized();
    if (!QTest::qWaitForWindowExposed(&form))
        return 1;
    int failures = 0;
    if (FormControls(form).Edit2->text() != expected) {
        std::fprintf(stderr, "FAIL: the readout shows '%s', not '%s'\n", qPrintable(FormControls(form).Edit2->text()),
                     qPrintable(expected));
        ++failures;
    }
    const QRect available = form.screen()->availableGeometry();
    const bool filled = QTest::qWaitFor([&] { return form.frameGeometry().contains(available); }, 5000);
    if (!filled) {
        std::fprintf(stderr, "FAIL: the window covers %dx%d, the screen %dx%d\n", form.frameGeometry().width(),
                     form.frameGeometry().height(), available.width(), available.height());
        ++failures;
    }
    if (failures == 0)
        std::printf("bare display: all checks passed\n");
    return failures ? 1 : 0;
}
