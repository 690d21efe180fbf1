/*
 * Sorts a failed file call's system error into a Cause and pairs it with the words for it. The
 * platform picks one pair of causeOf and lastError, over errno on Unix and GetLastError elsewhere.
 * Both read per-thread state that a later call may overwrite, so lastSystemReason must run before
 * any other system call.
 */
#include "system_reason.h"

#include <QFileDevice>

#ifdef Q_OS_UNIX
#include <cerrno>
#else
#include <windows.h>
#endif

using Cause = SystemReason::Cause;

namespace {

#ifdef Q_OS_UNIX

Cause causeOf(int error)
{
    switch (error) {
    case ENOENT:
        return Cause::NoSuchEntry;
    case EACCES:
    case EPERM:
        return Cause::NoPermission;
    // A used-up quota counts as a full disk, even where the disk itself has room.
    case ENOSPC:
    case EDQUOT:
        return Cause::NoSpace;
    case EFBIG:
        return Cause::FileTooLarge;
    case ENAMETOOLONG:
        return Cause::NameTooLong;
    case EROFS:
        return Cause::ReadOnlyFileSystem;
    case EMLINK:
    case ELOOP:
        return Cause::TooManyLinks;
    case EIO:
        return Cause::InputOutput;
    default:
        return Cause::Other;
    }
}

int lastError()
{
    return errno;
}

#else

Cause causeOf(DWORD error)
{
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    // A missing folder on the way or a missing drive counts as a missing entry too.
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
        return Cause::NoSuchEntry;
    case ERROR_ACCESS_DENIED:
        return Cause::NoPermission;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return Cause::NoSpace;
    case ERROR_FILE_TOO_LARGE:
        return Cause::FileTooLarge;
    case ERROR_FILENAME_EXCED_RANGE:
    case ERROR_BUFFER_OVERFLOW:
        return Cause::NameTooLong;
    case ERROR_WRITE_PROTECT:
        return Cause::ReadOnlyFileSystem;
    case ERROR_TOO_MANY_LINKS:
    case ERROR_CANT_RESOLVE_FILENAME:
        return Cause::TooManyLinks;
    case ERROR_CRC:
    case ERROR_READ_FAULT:
    case ERROR_WRITE_FAULT:
    case ERROR_IO_DEVICE:
    case ERROR_GEN_FAILURE:
        return Cause::InputOutput;
    default:
        return Cause::Other;
    }
}

DWORD lastError()
{
    return GetLastError();
}

#endif

} // namespace

#ifdef Q_OS_UNIX
SystemReason systemReasonOf(int error)
{
    // Takes the number as an argument, so a caller can keep errno from before its clean-up calls.
    return {.cause = causeOf(error), .text = qt_error_string(error)};
}
#endif

// Qt leaves the system's error in place after a failed call and gives only its words.
SystemReason lastSystemReason(const QFileDevice &file)
{
    // Braces evaluate left to right: the error number is read before errorString() could disturb
    // it.
    return {.cause = causeOf(lastError()), .text = file.errorString()};
}
