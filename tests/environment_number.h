#pragma once

// A number from the environment, such as the length of a long random test where it
// runs (the sanitizers and Wine are many times slower); fallback when it is unset or
// no number.

#include <QtGlobal>

inline int envOr(const char *name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}
