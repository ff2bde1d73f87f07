#include "words/VoltageText.h"

#include <gtest/gtest.h>

TEST(VoltageText, PositionsAndSeparators)
{
    const struct {
        int position;
        const char* separator;
        const char* text;
    } rows[] = {
        {0, ".", "0.0 V"},
        {7, ".", "0.7 V"},
        {49, ".", "4.9 V"},
        {125, ".", "12.5 V"},
        {300, ".", "30.0 V"},
        {125, ",", "12,5 V"},
        {300, ",", "30,0 V"},
        {0, ",", "0,0 V"},
        // The locale gives the separator as a string, and it is used as one.
        {125, "\u066B", "12\u066B5 V"},
        {125, "\U0001D7D8", "12\U0001D7D85 V"},
        {125, "", "12.5 V"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.position);
        SCOPED_TRACE(r.separator);
        EXPECT_EQ(words::VoltageText(static_cast<long double>(r.position) / 10.0L, r.separator), r.text);
    }
    // Values the slider cannot give still follow the format.
    EXPECT_EQ(words::VoltageText(0.05L, "."), "0.1 V");
    EXPECT_EQ(words::VoltageText(-2.25L, "."), "-2.3 V");
    EXPECT_EQ(words::VoltageText(123.4L, "."), "123.0 V");
}
