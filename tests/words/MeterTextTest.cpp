/*
 * Checks the meter's line in its three states: a reading with its uncertainty, a dash, or the word
 * for measuring. A reading is shown whatever the flag says; the flag decides only when there is
 * none.
 */
#include "words/MeterText.h"
#include "TsCatalogue.h"

#include <gtest/gtest.h>

// The digits the uncertainty warrants, with the locale's decimal mark: one
// digit of the uncertainty, two where it starts with 1 or 2.
TEST(MeterText, TheUncertaintyDecidesTheDigits)
{
    // The uncertainty is rounded first and the current follows to the same place: 168.6 starts
    // with 1, keeps two digits and becomes 170, so 5333.3 becomes 5330. After a carry the new
    // first digit counts: 0.97 becomes 1,0 with two digits. A current rounding to zero loses its
    // minus sign, which FixedWithMark alone would keep.
    const struct {
        const char* what;
        double current, uncertainty;
        const char* text;
    } rows[] = {
        {"a reading", 12.34, 1.06, "12,3 pA \u00B1 1,1 pA"},
        {"a true zero", 0, 5.33, "0 pA \u00B1 5 pA"},
        {"a small current, long counted", 0.096, 0.039, "0,10 pA \u00B1 0,04 pA"},
        {"an uncertainty of a hundredth", 0.123, 0.0149, "0,123 pA \u00B1 0,015 pA"},
        {"the uncertainty carried to a new digit", 4.9237, 0.97, "4,9 pA \u00B1 1,0 pA"},
        {"0.096 carried to two digits", 4.9237, 0.096, "4,92 pA \u00B1 0,10 pA"},
        {"starting with 2, two digits", 4.9237, 0.25, "4,92 pA \u00B1 0,25 pA"},
        {"starting with 3, one digit", 4.9237, 0.36, "4,9 pA \u00B1 0,4 pA"},
        {"a reading of tens", 35.64, 5.31, "36 pA \u00B1 5 pA"},
        {"a large current", 5333.3, 168.6, "5330 pA \u00B1 170 pA"},
        {"a negative value rounding to zero", -0.004, 0.06, "0,00 pA \u00B1 0,06 pA"},
        {"a tiny uncertainty, no long row of zeros", 1, 1e-200, "1 pA \u00B1 1e-200 pA"},
        {"no uncertainty", 4.9, 0, "4,9 pA \u00B1 0 pA"},
    };
    const words::CatalogueWords german = GermanWords();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const std::string text = words::MeterText(measure::Current{row.current, row.uncertainty}, true, german);
        EXPECT_EQ(text, row.text);
        // The trailing space matters: it catches an uncertainty rounded away to 0,0 but lets 0,04
        // and 0,015 pass.
        EXPECT_EQ(text.find("\u00B1 0,0 "), std::string::npos);
    }
}

TEST(MeterText, DashOrCountingWithoutAReadingInEitherLanguage)
{
    const words::CatalogueWords german = GermanWords();
    const words::CatalogueWords english = EnglishWords();
    EXPECT_EQ(words::MeterText(std::nullopt, false, german), "\u2013");
    EXPECT_EQ(words::MeterText(std::nullopt, true, german), "misst \u2026");
    EXPECT_EQ(words::MeterText(std::nullopt, false, english), "\u2013");
    EXPECT_EQ(words::MeterText(std::nullopt, true, english), "measuring \u2026");
    EXPECT_EQ(words::MeterText(measure::Current{12.34, 1.06}, false, english), "12.3 pA \u00B1 1.1 pA");
}
