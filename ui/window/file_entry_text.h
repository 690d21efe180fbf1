#pragma once

#include "file_entry.h"

#include <QString>

// What stands where a regular file should, in Czech, as in "… je složka".
[[nodiscard]] QString fileEntryText(FileEntry entry);
