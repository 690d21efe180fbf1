#pragma once

// What stands where a regular file should.
enum class FileEntry
{
    Folder,
    Device,
    NamedPipe,
    Socket,
    Special
};
