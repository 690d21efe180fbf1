#pragma once

// An entry of a folder that is open, reached without a path: what a save writes.

#include "save_failure.h"
#include "unique_fd.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <sys/stat.h>

struct FolderEntry
{
    UniqueFd folder;                     // open for reading; it holds the entry
    QByteArray name;                     // the entry's name in folder, a single name
    QString path;                        // where it is, without links, for messages
    std::optional<struct stat> existing; // the regular file there; none for a new file
};

// What went wrong with entry; error, when not 0, is the system's error number.
[[nodiscard]] inline SaveFailure failureAt(const FolderEntry &entry, SaveFailure::Kind kind,
                                           int error = 0)
{
    return {
        .kind = kind, .path = entry.path, .reason = error ? systemReasonOf(error) : SystemReason()};
}
