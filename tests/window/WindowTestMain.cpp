#include "WindowApplication.h"

#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    testing::InitGoogleTest(&argc, argv);
    // The build lists the tests without a display; only running them needs one.
    if (GTEST_FLAG_GET(list_tests)) {
        return RUN_ALL_TESTS();
    }
    WindowApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
