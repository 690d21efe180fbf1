#pragma once

#include "folder_entry.h"
#include "save_failure.h"

#include <QString>

#include <variant>

// Finds the file that a save of path writes, resolving every name once: it walks the
// path a name at a time through open folders, never following a link by path, and
// reads a link to walk on from the folder that holds it, so that a name swapped later
// cannot lead the bytes elsewhere. Refuses what is not a regular file (a folder, a
// device, a named pipe, a socket), a link that leads nowhere or in a loop (past 40
// links, as the kernel), and, as the kernel's protected_symlinks does, a link in a
// folder that everyone may write to and only owners may delete from (a sticky folder
// such as /tmp) owned by neither the saving user nor the folder's owner. A missing
// folder is a file that cannot be created; a link that is gone or no link when read is
// ChangedDuringSave.
[[nodiscard]] std::variant<FolderEntry, SaveFailure> walkToWorldFile(const QString &path);
