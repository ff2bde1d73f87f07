/*
 * Runs typed strings through ReadTypedFactor and looks at which alternative of the variant comes
 * back: a double for an accepted factor, a string for a refusal. One table covers both languages;
 * a second test pins the refusal's full wording. The German words have an empty table and show the
 * source texts, while the English ones come from the catalogue file.
 */
#include "words/FactorText.h"
#include "TsCatalogue.h"

#include <gtest/gtest.h>

#include <variant>

// What a typed factor reads as in either language's numbers: the range's
// ends and the fourth decimal taken, all else refused with what was typed.
TEST(FactorText, ReadsTheLocalesDecimalsWithinTheBoxsRange)
{
    // 0 is free to mark a refusal because the smallest accepted factor is 0.0001; a typed 0 is
    // itself refused.
    const struct {
        const char* german;
        const char* english;
        double value; // 0: refused
    } rows[] = {
        {"2,5", "2.5", 2.5},
        {" 3 ", "\t3", 3},
        {"0,0001", "0.0001", 0.0001},
        {"10000", "10000", 10000},
        {"10000,0000", "10000.0000", 10000},
        {"0,1234", "0.1234", 0.1234},
        {"0,12345", "0.12345", 0},
        {"0,00009", "0.00009", 0},
        {"0", "0", 0},
        {"10000,0001", "10000.0001", 0},
        {"-2", "-2", 0},
        {"+2", "+2", 0},
        {"2,", "2.", 0},
        {",5", ".5", 0},
        {"2,5,1", "2.5.1", 0},
        {"1e2", "1e2", 0},
        {"inf", "inf", 0},
        {"nan", "nan", 0},
        {"", "", 0},
        {"2 5", "2 5", 0},
        {"×2", "×2", 0},
    };
    const words::CatalogueWords german = GermanWords();
    const words::CatalogueWords english = EnglishWords();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.german);
        const auto inGerman = words::ReadTypedFactor(row.german, german);
        const auto inEnglish = words::ReadTypedFactor(row.english, english);
        if (row.value > 0) {
            // Asserted before std::get, which would throw std::bad_variant_access if the factor
            // had been refused.
            ASSERT_TRUE(std::holds_alternative<double>(inGerman));
            ASSERT_TRUE(std::holds_alternative<double>(inEnglish));
            // Compared without tolerance: 0,1234 has to give the very double that the literal
            // 0.1234 stands for.
            EXPECT_EQ(std::get<double>(inGerman), row.value);
            EXPECT_EQ(std::get<double>(inEnglish), row.value);
        } else {
            EXPECT_TRUE(std::holds_alternative<std::string>(inGerman));
            EXPECT_TRUE(std::holds_alternative<std::string>(inEnglish));
        }
    }
}

// The other language's decimal mark is refused, not read as a group.
TEST(FactorText, RefusesTheOtherMarkInTheLocalesWords)
{
    // The point is the German group mark. Dropped as one, "2.5" would become 25, which lies within
    // the range and would pass unnoticed.
    const auto german = words::ReadTypedFactor("2.5", GermanWords());
    ASSERT_TRUE(std::holds_alternative<std::string>(german));
    EXPECT_EQ(std::get<std::string>(german),
              "„2.5“ ist kein Faktor: erlaubt sind 0,0001 bis 10000 mit höchstens 4 Nachkommastellen.");
    const auto english = words::ReadTypedFactor("2,5", EnglishWords());
    ASSERT_TRUE(std::holds_alternative<std::string>(english));
    EXPECT_EQ(std::get<std::string>(english),
              "“2,5” is no factor: 0.0001 to 10000 with at most 4 decimals are allowed.");
}
