// The fuzz targets' own assertion: a property that does not hold names its
// line on stderr and aborts, so that a finding, or a corpus input that fails
// again in a test build, says at once which property broke. (The builtins
// give the caller's place as std::source_location would; the clang of the
// fuzz build cannot compile that with this standard library.)
#pragma once

#include <cstdio>
#include <cstdlib>

inline void check(bool condition, const char *file = __builtin_FILE(), int line = __builtin_LINE())
{
    if (!condition) {
        std::fprintf(stderr, "%s:%d: the property does not hold\n", file, line);
        std::abort();
    }
}
