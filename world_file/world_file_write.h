#pragma once

#include "save_failure.h"

#include <QByteArray>
#include <QString>

#include <optional>

// Creates or replaces the world file at path with bytes, whole or not at all: a
// crash, a full disk or a power loss leaves the old file or the new one, never a mix.
// A link named like the file is followed to a regular file; what is not one is
// refused, as is an existing file that is read-only. Where the folder takes no new
// file, a file that may be written is written in place, which is not atomic. Returns
// none when the file was written, otherwise what kept it from being written.
[[nodiscard]] std::optional<SaveFailure> writeWorldFile(const QString &path,
                                                        const QByteArray &bytes);
