/*
 * Checks that UnitSymbol gives the ampere units their symbols, and volts and arbitrary units an
 * empty string.
 */
#include "words/UnitSymbol.h"

#include <gtest/gtest.h>

TEST(UnitSymbol, AmpereUnitsWithMicroAndNoneForTheOthers)
{
    using analysis::CurrentUnit;
    // The micro sign is U+00B5, not the similar Greek letter U+03BC.
    const std::pair<CurrentUnit, const char*> rows[] = {
        {CurrentUnit::Ampere, "A"},      {CurrentUnit::Milliampere, "mA"}, {CurrentUnit::Microampere, "\u00B5A"},
        {CurrentUnit::Nanoampere, "nA"}, {CurrentUnit::Picoampere, "pA"},  {CurrentUnit::Volt, ""},
        {CurrentUnit::Arbitrary, ""},
    };
    for (const auto& [unit, symbol] : rows)
        EXPECT_EQ(words::UnitSymbol(unit), symbol) << analysis::CurrentUnitName(unit);
}
