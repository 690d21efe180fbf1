#include "file_stamp.h"

#include <QDir>

#include <windows.h>

namespace {

quint64 joined(DWORD high, DWORD low)
{
    return (quint64(high) << 32) | low;
}

} // namespace

// Opened for its attributes only, so that no other program's use of the file is in the
// way; a folder, which backup semantics would open, is no world file.
std::optional<FileStamp> fileStampAt(const QString &path)
{
    const QString native = QDir::toNativeSeparators(path);
    const HANDLE file =
        CreateFileW(reinterpret_cast<const wchar_t *>(native.utf16()), FILE_READ_ATTRIBUTES,
                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return std::nullopt;
    BY_HANDLE_FILE_INFORMATION info;
    const bool known = GetFileInformationByHandle(file, &info);
    CloseHandle(file);
    if (!known)
        return std::nullopt;
    return FileStamp{.device = info.dwVolumeSerialNumber,
                     .file = joined(info.nFileIndexHigh, info.nFileIndexLow),
                     .size = qint64(joined(info.nFileSizeHigh, info.nFileSizeLow)),
                     .modified = qint64(joined(info.ftLastWriteTime.dwHighDateTime,
                                               info.ftLastWriteTime.dwLowDateTime))};
}
