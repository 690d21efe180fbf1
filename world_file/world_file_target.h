#pragma once

#include "save_failure.h"

#include <QString>

#include <optional>

// The file that a save writes, found once before it writes.
struct WorldFileTarget
{
    QString path; // the file to create or replace; on POSIX systems no link is left in it
    std::optional<SaveFailure> refusal; // none when the save may write there
};

// Follows the symbolic links of path to the file they lead to, so that a world linked
// into another folder is saved there. Refuses what is not a regular file (a folder, a
// device, a named pipe, a socket), a link that leads nowhere or in a loop, and, as the
// kernel's protected_symlinks does, a link owned by another user in a folder that
// everyone may write to and only owners may delete from (a sticky folder such as /tmp).
[[nodiscard]] WorldFileTarget worldFileTarget(const QString &path);
