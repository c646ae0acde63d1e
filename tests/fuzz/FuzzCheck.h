#pragma once

#include <cstdio>
#include <cstdlib>

// A property a fuzz target holds the code to: broken, it is a finding like a crash.
inline void require(bool holds, const char *what)
{
    if (holds)
        return;
    std::fprintf(stderr, "property broken: %s\n", what);
    std::abort();
}
