#pragma once

#include "save_failure.h"

#include <QString>

// The message that tells the user the world was not saved and why, in Czech, with the
// paths in the platform's notation.
[[nodiscard]] QString saveFailureText(const SaveFailure &failure);
