/*
 * Checks that a stop reaches the tokens of its own source, taken before or after the request, but
 * not those of another, and that a token still reports it once the source is gone.
 */
#include "base/StopToken.h"

#include <gtest/gtest.h>

TEST(StopToken, EveryTokenOfASourceSeesItsStopAndNoOtherDoes)
{
    base::StopSource source;
    base::StopSource other;
    const base::StopToken early = source.Token();
    const base::StopToken unrelated = other.Token();
    EXPECT_FALSE(early.StopRequested());
    EXPECT_FALSE(source.StopRequested());

    source.RequestStop();
    const base::StopToken late = source.Token();
    EXPECT_TRUE(early.StopRequested());
    EXPECT_TRUE(late.StopRequested());
    EXPECT_TRUE(source.StopRequested());
    EXPECT_FALSE(unrelated.StopRequested());
    EXPECT_FALSE(base::StopToken{}.StopRequested()) << "a token of no source never stops";
}

TEST(StopToken, OutlivesItsSource)
{
    base::StopToken token;
    {
        // The inner braces destroy the source before the token is asked.
        base::StopSource source;
        token = source.Token();
        source.RequestStop();
    }
    EXPECT_TRUE(token.StopRequested());
}
