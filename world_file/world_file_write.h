#pragma once

#include "file_stamp.h"
#include "replace_rule.h"
#include "save_failure.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <variant>

// The stamp of the file a save wrote, or what kept it from being written.
using SaveResult = std::variant<FileStamp, SaveFailure>;

[[nodiscard]] inline std::optional<SaveFailure> failureOf(const SaveResult &result)
{
    if (const auto *failure = std::get_if<SaveFailure>(&result))
        return *failure;
    return std::nullopt;
}

// Creates or replaces the world file at path with bytes, whole or not at all: a
// crash, a full disk or a power loss leaves the old file or the new one, never a mix.
// A link named like the file is followed to a regular file; what is not one is
// refused, as is an existing file that is read-only or that rule keeps. Where the
// folder takes no new file, a file that may be written is written in place, which is
// not atomic.
[[nodiscard]] SaveResult writeWorldFile(const QString &path, const QByteArray &bytes,
                                        const ReplaceRule &rule = {});
