/*
 * Sorts a stat mode into the kind of entry that a failure reports.
 */
#include "file_entry.h"

#ifdef Q_OS_UNIX

#include <sys/stat.h>

FileEntry fileEntryOf(mode_t mode)
{
    if (S_ISDIR(mode))
        return FileEntry::Folder;
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return FileEntry::Device;
    if (S_ISFIFO(mode))
        return FileEntry::NamedPipe;
    if (S_ISSOCK(mode))
        return FileEntry::Socket;
    // A regular file's mode would end here too, so callers test S_ISREG first.
    return FileEntry::Special;
}

#endif
