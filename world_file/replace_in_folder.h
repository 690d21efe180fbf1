#pragma once

#include "folder_entry.h"
#include "world_file_write.h"

#include <QByteArray>

// Creates or replaces the file of entry with bytes through its open folder: a
// temporary file beside it is written and synced, renamed over the name, and the folder
// synced, so that after a crash or a power loss the file is the whole old one or the
// whole new one. The leftovers of earlier saves cut short are removed first. An
// existing file keeps its permissions; a read-only one, or one that rule keeps, is
// refused, writing nothing.
// Where the folder takes no new file, an existing file that may be written is written
// in place (writeInPlace).
[[nodiscard]] SaveResult replaceInFolder(const FolderEntry &entry, const QByteArray &bytes,
                                         const ReplaceRule &rule);
