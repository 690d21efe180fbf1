#pragma once

// The temporary files that a save writes before it renames one over the file: named
// ".NAME:orvanta-" and twelve letters or digits beside the file NAME, which no world's
// file can be named (a world's name holds no colon) and no person would type, so that
// the leftovers of a save cut short are known as such.

#include "unique_fd.h"

#include <QByteArray>

// A new temporary file for name in folder, created exclusively and locked for as long
// as it is open, so that another save leaves it alone; its name goes to created. A file
// that another save's clean-up took before it was locked is left to it, and another name
// tried. Not open when it cannot be created; errno tells why.
[[nodiscard]] UniqueFd createTemporaryFile(int folder, const QByteArray &name, QByteArray &created);

// Removes the temporary files for name in folder that no running save holds: only
// regular files of the saving user, named exactly as a save names them; nothing else is
// opened. Whatever cannot be removed stays.
void removeLeftoverTemporaryFiles(int folder, const QByteArray &name);
