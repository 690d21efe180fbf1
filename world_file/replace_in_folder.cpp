#include "replace_in_folder.h"

#include "descriptor_write.h"
#include "temporary_file.h"
#include "write_in_place.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The owner's write bit too, since a superuser may write to any file.
bool isReadOnly(const FolderEntry &entry)
{
    return !(entry.existing->st_mode & S_IWUSR) ||
           faccessat(entry.folder.get(), entry.name.constData(), W_OK, AT_EACCESS) != 0;
}

bool folderRefusesNewFiles(int error)
{
    return error == EACCES || error == EPERM;
}

// Writes the temporary file, takes its stamp, which the rename keeps, and puts it in the
// entry's place; 0 or the error number.
int writeAndRename(const FolderEntry &entry, int file, const QByteArray &temporary,
                   const QByteArray &bytes, struct stat &written)
{
    const int folder = entry.folder.get();
    if (entry.existing && fchmod(file, entry.existing->st_mode & 0777) != 0)
        return errno;
    if (const int error = writeAndSync(file, bytes))
        return error;
    if (fstat(file, &written) != 0)
        return errno;
    return renameat(folder, temporary.constData(), folder, entry.name.constData()) == 0 ? 0 : errno;
}

} // namespace

SaveResult replaceInFolder(const FolderEntry &entry, const QByteArray &bytes,
                           const ReplaceRule &rule)
{
    if (entry.existing && isReadOnly(entry))
        return failureAt(entry, SaveFailure::Kind::ReadOnly);
    if (entry.existing) {
        if (const auto kept = refusalToReplace(rule, stampOf(*entry.existing)))
            return failureAt(entry, *kept);
    }
    const int folder = entry.folder.get();
    removeLeftoverTemporaryFiles(folder, entry.name);
    QByteArray temporary;
    const UniqueFd file = createTemporaryFile(folder, entry.name, temporary);
    if (!file.isOpen() && entry.existing && folderRefusesNewFiles(errno))
        return writeInPlace(entry, bytes);
    if (!file.isOpen())
        return failureAt(entry, SaveFailure::Kind::CannotCreate, errno);
    struct stat written;
    if (const int error = writeAndRename(entry, file.get(), temporary, bytes, written)) {
        unlinkat(folder, temporary.constData(), 0);
        return failureAt(entry, SaveFailure::Kind::CannotWrite, error);
    }
    // The new name is only on the disk once the folder is.
    if (fsync(folder) != 0)
        return failureAt(entry, SaveFailure::Kind::CannotWrite, errno);
    return stampOf(written);
}
