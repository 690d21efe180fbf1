#pragma once

#include <QString>

// Where the recovery copies live: "recovery" in the user's own data folder for this
// program (on Windows under %LOCALAPPDATA%), never beside a world or the program.
[[nodiscard]] QString recoveryFolder();
