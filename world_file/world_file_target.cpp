/*
 * Looks path up afresh at each call and returns it unchanged, with a refusal where needed.
 */
#include "world_file_target.h"

#include <QFileInfo>

WorldFileTarget worldFileTarget(const QString &path)
{
    const QFileInfo file(path);
    if (file.isDir()) {
        return {path, SaveFailure{.kind = SaveFailure::Kind::NotARegularFile,
                                  .path = path,
                                  .entry = SaveFailure::Entry::Folder}};
    }
    // exists() follows the link; a path with nothing there is no link and passes.
    if (file.isSymLink() && !file.exists())
        return {path,
                SaveFailure{.kind = SaveFailure::Kind::DanglingLink, .path = file.symLinkTarget()}};
    return {path, {}};
}
