#include "world_file_write.h"

#include "descriptor_walk.h"
#include "replace_in_folder.h"

// The name is resolved once; everything after acts through the folder found.
SaveResult writeWorldFile(const QString &path, const QByteArray &bytes, const ReplaceRule &rule)
{
    const std::variant<FolderEntry, SaveFailure> found = walkToWorldFile(path);
    if (const SaveFailure *refused = std::get_if<SaveFailure>(&found))
        return *refused;
    return replaceInFolder(std::get<FolderEntry>(found), bytes, rule);
}
