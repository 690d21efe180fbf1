/*
 * Overwrites an open file from the front, then trims and syncs it, giving up at the first error.
 */
#include "descriptor_write.h"

#include <cerrno>
#include <unistd.h>

int writeAndSync(int fd, const QByteArray &bytes)
{
    for (qsizetype written = 0; written < bytes.size();) {
        const ssize_t n =
            pwrite(fd, bytes.constData() + written, bytes.size() - written, off_t(written));
        if (n < 0 && errno != EINTR)
            return errno;
        // An interrupted call returns -1, counted here as 0, so the same range is tried again.
        written += qMax(ssize_t(0), n);
    }
    if (ftruncate(fd, off_t(bytes.size())) != 0)
        return errno;
    return fdatasync(fd) == 0 ? 0 : errno;
}
