/*
 * Checks the pieces that texts are built from: placeholders filled, the decimal mark exchanged, a
 * number rounded to fixed decimals, and the catalogue's lookup and digit grouping. Marks and
 * translations are passed in as literals, so no result here depends on the catalogue file.
 */
#include "words/Filled.h"
#include "words/CatalogueWords.h"

#include <gtest/gtest.h>

#include <limits>

TEST(Filled, PutsInEachArgumentWhereItsNumberStands)
{
    const struct {
        const char* pattern;
        // The list's backing array lives as long as rows, which is initialized with braces, and
        // the views point at literals; both are still valid in the loop.
        std::initializer_list<std::string_view> arguments;
        const char* text;
    } rows[] = {
        {"Zeile %1: %2", {"3", "kaputt"}, "Zeile 3: kaputt"},
        {"%2 before %1", {"one", "two"}, "two before one"},
        {"%1 and %1", {"x"}, "x and x"},
        // What an argument brings is not read again.
        {"„%1“ in Spalte %2", {"%2", "3"}, "„%2“ in Spalte 3"},
        {"%1 ist keine Zahl.", {"%1%1"}, "%1%1 ist keine Zahl."},
        // A placeholder with no argument, and a percent sign that is none.
        {"%1 of %2", {"x"}, "x of %2"},
        {"100 % and %0", {"x"}, "100 % and %0"},
        {"ends in %", {"x"}, "ends in %"},
        {"", {"x"}, ""},
        {"\u00B1 %1 \u00B5A", {"0,5"}, "\u00B1 0,5 \u00B5A"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pattern);
        // The pattern has to be filled in one pass. Replacing %1 and then %2 over the whole text
        // would turn the inserted "%2" into 3 and give „3“ in Spalte 3.
        EXPECT_EQ(words::Filled(row.pattern, row.arguments), row.text);
    }
}

TEST(WithDecimalMark, ReplacesThePointOnly)
{
    EXPECT_EQ(words::WithDecimalMark("12.5", ","), "12,5");
    // The mark is a string, not a char: U+066B takes two bytes in UTF-8.
    EXPECT_EQ(words::WithDecimalMark("-0.04", "\u066B"), "-0\u066B04");
    EXPECT_EQ(words::WithDecimalMark("120", ","), "120");
    // Without a point nothing changes, and the exponent stays as it is.
    EXPECT_EQ(words::WithDecimalMark("1e+20", ","), "1e+20");
    EXPECT_EQ(words::WithDecimalMark("1.5e-07", ","), "1,5e-07");
}

// Exact halves go away from zero, as the window's locale writes them;
// everything else rounds to the nearest.
TEST(FixedWithMark, RoundsExactHalvesAwayFromZero)
{
    // Rounding has to judge the double's exact value. Half-to-even would make 2.25 into 2,2 and
    // 2.5 into 2. Multiplying by ten first fails the other way: 1.45 lies just below the half, but
    // 1.45 * 10 gives exactly 14.5 and would round up to 1,5.
    const struct {
        double value;
        int decimals;
        const char* text;
    } rows[] = {
        {2.25, 1, "2,3"},                                              // an exact half
        {0.25, 1, "0,3"},    {-2.25, 1, "-2,3"},     {0.35, 1, "0,3"}, // a little below 0.35 as a double
        {1.45, 1, "1,4"},                                              // likewise
        {0.05, 1, "0,1"},                                              // a little above
        {9.96, 1, "10,0"},                                             // the carry reaches a new digit
        {99.95, 1, "100,0"}, {2.5, 0, "3"},          {9.5, 0, "10"},
        {-0.04, 1, "-0,0"}, // the sign stays, as the locale keeps it
        {0.0, 1, "0,0"},     {1234.56, 1, "1234,6"}, {3.0, 2, "3,00"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.value);
        EXPECT_EQ(words::FixedWithMark(row.value, row.decimals, ","), row.text);
    }
    EXPECT_EQ(words::FixedWithMark(2.25, 1, "."), "2.3");
}

TEST(CatalogueWords, TranslatesByContextAndSourceAndGroupsByThrees)
{
    // Three entries for three lookups: a hit, a source known only under another context, and an
    // empty translation. The last two give the source text back, which is also how an empty table
    // yields the German texts.
    const words::CatalogueWords words(
        {{{"MeterText", "misst …"}, "measuring …"}, {{"Other", "Kennlinie"}, "Curve"}, {{"MeterText", "leer"}, ""}},
        ".", ",");
    EXPECT_EQ(words.Translated(words::Template("MeterText", "misst …")), "measuring …");
    EXPECT_EQ(words.Translated(words::Template("MeterText", "Kennlinie")), "Kennlinie")
        << "the same source in another context is another text";
    EXPECT_EQ(words.Translated(words::Template("MeterText", "leer")), "leer") << "an empty translation is none";
    EXPECT_EQ(words.DecimalMark(), ".");

    // Groups are counted from the right and the minus sign is no digit, so 999 gets no mark and
    // -1234567 gets two. The smallest int64_t has no positive counterpart in its type, so negating
    // it there would overflow.
    const struct {
        int64_t value;
        const char* text;
    } counts[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1,000"},
        {65536, "65,536"},
        {4000000, "4,000,000"},
        {-1234567, "-1,234,567"},
        {std::numeric_limits<int64_t>::min(), "-9,223,372,036,854,775,808"},
    };
    for (const auto& row : counts)
        EXPECT_EQ(words.Count(row.value), row.text);
    EXPECT_EQ(words::CatalogueWords({}, ",", "").Count(65536), "65536") << "no mark, no groups";
    EXPECT_EQ(words::CatalogueWords({}, ",", "\u202F").Count(65536), "65\u202F536");
}
