/*
 * Checks with a table of texts which ones are read as a width and a height, and that the others
 * give no value.
 */
#include "figure/Figure.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

namespace {

struct SizeCase {
    std::string_view text;
    std::optional<figure::Size> size;
};

TEST(ReadSize, TakesWidthByHeightWithEitherSignAndRefusesTheRest)
{
    // The rows stand on both sides of the limits: 200 and 10000 are taken, 199 and 10001 refused.
    // 99999999999 doesn't fit in 32 bits and has to be refused, not wrapped.
    const SizeCase cases[] = {
        {"1600x1000", figure::Size{1600, 1000}},
        {"1600\u00D71000", figure::Size{1600, 1000}},
        {"2480x1748", figure::A5At300Dpi},
        {"200x10000", figure::Size{200, 10000}},
        {"199x1000", std::nullopt},
        {"1600x10001", std::nullopt},
        {"1600x", std::nullopt},
        {"x1000", std::nullopt},
        {"1600", std::nullopt},
        {"1600 x 1000", std::nullopt},
        {"1600x1000x3", std::nullopt},
        {"-1600x1000", std::nullopt},
        {"1600.5x1000", std::nullopt},
        {"99999999999x1000", std::nullopt},
        {"", std::nullopt},
    };
    for (const SizeCase& c : cases)
        EXPECT_EQ(figure::ReadSize(c.text), c.size) << c.text;
}

} // namespace
