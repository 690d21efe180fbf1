#include "descriptor_write.h"

#include <cerrno>
#include <unistd.h>

int writeAndSync(int fd, const QByteArray &bytes)
{
    for (qsizetype written = 0; written < bytes.size();) {
        const ssize_t n = write(fd, bytes.constData() + written, bytes.size() - written);
        if (n < 0 && errno != EINTR)
            return errno;
        written += qMax(ssize_t(0), n);
    }
    return fdatasync(fd) == 0 ? 0 : errno;
}
