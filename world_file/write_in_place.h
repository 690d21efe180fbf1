#pragma once

#include "folder_entry.h"
#include "world_file_write.h"

#include <QByteArray>

// Writes bytes over the existing regular file of entry itself (written over, cut to
// their length, synced), for a folder that takes no new file: not atomic, as a save
// killed or failing halfway leaves the new bytes over the old ones, the file at least as
// long as before and never empty. Refuses, as ChangedDuringSave, a file that is no
// longer the one found.
[[nodiscard]] SaveResult writeInPlace(const FolderEntry &entry, const QByteArray &bytes);
