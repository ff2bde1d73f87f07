#pragma once

#include <cstdio>

// The checks of a window session: each printed as it is made, the failures
// counted for the session's exit status.
inline int failures = 0;

inline void Check(bool ok, const char* what)
{
    std::fprintf(stderr, "%s: %s\n", ok ? "ok" : "FAIL", what);
    if (!ok)
        ++failures;
}
