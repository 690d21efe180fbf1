/*
 * Condenses a stat result into a comparable stamp.
 */
#include "file_stamp.h"

#include <sys/stat.h>

FileStamp stampOf(const struct stat &status)
{
    // Modified is in nanoseconds: 2 s and 5 ns give 2000000005.
    return {.device = quint64(status.st_dev),
            .file = quint64(status.st_ino),
            .size = qint64(status.st_size),
            .modified = qint64(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec};
}
