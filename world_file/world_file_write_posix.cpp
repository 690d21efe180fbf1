#include "world_file_write.h"

#include "descriptor_walk.h"
#include "replace_in_folder.h"

// The name is resolved once; everything after acts through the folder found.
std::optional<SaveFailure> writeWorldFile(const QString &path, const QByteArray &bytes)
{
    const std::variant<FolderEntry, SaveFailure> entry = walkToWorldFile(path);
    if (const SaveFailure *refused = std::get_if<SaveFailure>(&entry))
        return *refused;
    return replaceInFolder(std::get<FolderEntry>(entry), bytes);
}
