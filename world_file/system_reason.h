#pragma once

#include <QString>

class QFileDevice;

// Why the system refused to read or write a file: the common causes as data, and the
// system's own words for the rest.
struct SystemReason
{
    enum class Cause
    {
        Other, // text says what
        NoSuchEntry,
        NoPermission,
        NoSpace,
        FileTooLarge,
        NameTooLong,
        ReadOnlyFileSystem,
        TooManyLinks,
        InputOutput,
    };

    Cause cause = Cause::Other;
    QString text = {}; // the system's words, as Qt gives them

    friend bool operator==(const SystemReason &, const SystemReason &) = default;
};

#ifdef Q_OS_UNIX
// error: the system's error number, errno.
[[nodiscard]] SystemReason systemReasonOf(int error);
#endif

// Right after a call on file failed, from the system's last error and Qt's words.
[[nodiscard]] SystemReason lastSystemReason(const QFileDevice &file);
