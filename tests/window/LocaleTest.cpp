#include "RunningForm.h"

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
