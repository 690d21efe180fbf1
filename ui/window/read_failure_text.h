#pragma once

#include "read_failure.h"

#include <QString>

// The message that tells the user the world was not opened and why, in Czech: the file
// in the platform's notation, the line when the fault has one, and what is wrong there.
// The file's own texts are quoted, a long one cut short.
[[nodiscard]] QString readFailureText(const ReadFailure &failure);
