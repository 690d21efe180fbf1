/*
 * Opens the file relative to the folder's descriptor, confirms it is the one found earlier, and
 * only then writes and syncs it. entry.existing must be set, as it is dereferenced unchecked.
 */
#include "write_in_place.h"

#include "descriptor_write.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool isTheFileFound(int fd, const struct stat &found)
{
    struct stat now;
    return fstat(fd, &now) == 0 && now.st_dev == found.st_dev && now.st_ino == found.st_ino;
}

} // namespace

SaveResult writeInPlace(const FolderEntry &entry, const QByteArray &bytes)
{
    // Without O_TRUNC, opening leaves the old content untouched until the identity check has
    // passed.
    const UniqueFd file(openat(entry.folder.get(), entry.name.constData(),
                               O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    // ELOOP means a link now has the name, which counts as a change below.
    if (!file.isOpen() && errno != ELOOP)
        return failureAt(entry, SaveFailure::Kind::CannotWrite, errno);
    if (!file.isOpen() || !isTheFileFound(file.get(), *entry.existing))
        return failureAt(entry, SaveFailure::Kind::ChangedDuringSave);
    if (const int error = writeAndSync(file.get(), bytes))
        return failureAt(entry, SaveFailure::Kind::CannotWrite, error);
    struct stat written;
    if (fstat(file.get(), &written) != 0)
        return failureAt(entry, SaveFailure::Kind::CannotWrite, errno);
    return stampOf(written);
}
