#pragma once

#include "read_failure.h"
#include "recovery_copy.h"

#include <QString>

#include <optional>
#include <variant>

// The files of one editor's recovery copy in the recovery folder, named by the editor's
// own id: the world's file as a save writes it ("ID.xml"), its details beside it
// ("ID.json") and the lock that the editor holds on them while it runs ("ID.lock").
struct CopyFiles
{
    QString world;
    QString details;
    QString lock;
};
[[nodiscard]] CopyFiles copyFiles(const QString &folder, const QString &id);

// A copy's two files as they are written; built where the world is, written elsewhere.
struct CopyBytes
{
    QByteArray world;
    QByteArray details;
};
// None when the world's text cannot be built.
[[nodiscard]] std::optional<CopyBytes> copyBytes(const RecoveryCopy &copy);

// Writes the copy's files, each as the world file is written: whole or not at all. The
// details go first, so that a world's copy always has them. False when either could
// not be written.
[[nodiscard]] bool writeCopyBytes(const CopyFiles &files, const CopyBytes &bytes);
// Both of those; false also when the world's text cannot be built.
[[nodiscard]] bool writeCopy(const CopyFiles &files, const RecoveryCopy &copy);

// What kept a copy from being read: its world's file, refused as a world file is, or its
// details (failure none).
struct CopyFault
{
    std::optional<ReadFailure> failure;
};
[[nodiscard]] std::variant<RecoveryCopy, CopyFault> readCopy(const CopyFiles &files);

// Removes the world's file and then its details; the lock is its holder's.
void removeCopy(const CopyFiles &files);
// Renames both files to NAME.broken, where they are kept for the user but never offered;
// returns those names.
CopyFiles setCopyAside(const CopyFiles &files);
