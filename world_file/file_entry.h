#pragma once

#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <sys/types.h>
#endif

// What stands where a regular file should.
enum class FileEntry
{
    Folder,
    Device,
    NamedPipe,
    Socket,
    Special
};

#ifdef Q_OS_UNIX
// What a file of the mode (stat's st_mode) is, when it is not a regular file.
[[nodiscard]] FileEntry fileEntryOf(mode_t mode);
#endif
