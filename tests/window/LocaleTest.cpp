#include "RunningForm.h"
#include "display/ExcitationProfile.h"
#include "shared/WindowWords.h"
#include "words/Filled.h"
#include "words/ImportErrorText.h"

#include <QLocale>

// Run with a German number format in the environment (see CMakeLists.txt).
TEST(LocaleReadout, UsesTheLocalesDecimalSeparator)
{
    ASSERT_EQ(QLocale::system().decimalPoint(), ",");
    TForm1 form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    EXPECT_EQ(FormControls(form).Edit2->text(), "0,0 V");
    FormControls(form).ScrollBar1->setValue(125);
    EXPECT_EQ(FormControls(form).Edit2->text(), "12,5 V");
}

// The words below the window write numbers as the German locale does: the
// profile's places rounded as QLocale rounds, exact halves away from zero,
// and the import's limits grouped.
TEST(LocaleReadout, TheWordsWriteNumbersAsTheLocale)
{
    const WindowWords words;
    ASSERT_EQ(words.DecimalMark(), ",");
    std::vector<double> values;
    for (int k = -200; k <= 4000; ++k) {
        values.push_back(k / 20.0); // every exact half of a tenth, and the tenths
        values.push_back(k / 100.0);
        values.push_back(k * 0.0137);
    }
    for (int column = 38; column <= 863; ++column)
        values.push_back(display::CentimetresOf(column + 0.37));
    for (const double value : values) {
        SCOPED_TRACE(value);
        EXPECT_EQ(words::FixedWithMark(value, 1, words.DecimalMark()), QLocale().toString(value, 'f', 1).toStdString());
    }
    EXPECT_EQ(words::ImportErrorText({labfile::ImportFault::LineTooLong}, words),
              "Die Zeile ist länger als 65.536 Zeichen.");
    EXPECT_EQ(words::ImportErrorText({labfile::ImportFault::TooManyRows}, words),
              "Die Datei hat mehr als 4.000.000 Datenzeilen.");
}
