#include "world_file_target.h"

#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <climits>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

SaveFailure notARegularFile(const QString &path, SaveFailure::Entry entry)
{
    return {.kind = SaveFailure::Kind::NotARegularFile, .path = path, .entry = entry};
}

SaveFailure danglingLink(const QString &target)
{
    return {.kind = SaveFailure::Kind::DanglingLink, .path = target};
}

} // namespace

#ifdef Q_OS_UNIX

namespace {

constexpr int maxLinks = 40; // as many as the kernel follows in one path

// In a sticky folder that everyone may write to, anyone can plant a link under any
// free name; only the saving user's own links are followed there.
bool mayFollow(const struct stat &link, const QByteArray &folder)
{
    struct stat dir;
    if (stat(folder.isEmpty() ? "/" : folder.constData(), &dir) != 0)
        return false;
    const bool shared = (dir.st_mode & S_ISVTX) && (dir.st_mode & S_IWOTH);
    return !shared || link.st_uid == geteuid();
}

std::optional<QByteArray> linkTarget(const QByteArray &link)
{
    QByteArray target(PATH_MAX, Qt::Uninitialized);
    const ssize_t size = readlink(link.constData(), target.data(), target.size());
    if (size <= 0 || size == target.size())
        return std::nullopt;
    target.truncate(size);
    return target;
}

SaveFailure linkFailure(SaveFailure::Kind kind, const QByteArray &link)
{
    return {.kind = kind, .path = QFile::decodeName(link)};
}

struct Resolved
{
    QByteArray path; // without links
    std::optional<SaveFailure> refusal;
};

// Walks the path one name at a time, as the kernel does, and replaces every link by
// its target. A name that does not exist is kept as it is: the write tells why.
Resolved resolve(const QByteArray &absolute)
{
    QByteArrayList pending = absolute.split('/');
    QByteArray resolved; // empty for the root
    int links = 0;
    while (!pending.isEmpty()) {
        const QByteArray name = pending.takeFirst();
        if (name.isEmpty() || name == ".")
            continue;
        if (name == "..") {
            resolved.truncate(qMax(0, resolved.lastIndexOf('/')));
            continue;
        }
        const QByteArray next = resolved + '/' + name;
        struct stat entry;
        if (lstat(next.constData(), &entry) != 0 || !S_ISLNK(entry.st_mode)) {
            resolved = next;
            continue;
        }
        if (++links > maxLinks)
            return {{}, linkFailure(SaveFailure::Kind::TooManyLinks, next)};
        if (!mayFollow(entry, resolved))
            return {{}, linkFailure(SaveFailure::Kind::SharedFolderLink, next)};
        const std::optional<QByteArray> target = linkTarget(next);
        if (!target)
            return {{}, linkFailure(SaveFailure::Kind::UnreadableLink, next)};
        if (target->startsWith('/'))
            resolved.clear();
        pending = target->split('/') + pending;
    }
    return {resolved.isEmpty() ? QByteArray("/") : resolved, {}};
}

} // namespace

WorldFileTarget worldFileTarget(const QString &path)
{
    const QByteArray absolute = QFile::encodeName(QFileInfo(path).absoluteFilePath());
    const Resolved resolved = resolve(absolute);
    if (resolved.refusal)
        return {path, resolved.refusal};
    const QString target = QFile::decodeName(resolved.path);
    struct stat entry;
    if (lstat(resolved.path.constData(), &entry) == 0) {
        if (!S_ISREG(entry.st_mode))
            return {target, notARegularFile(target, fileEntryOf(entry.st_mode))};
    } else if (lstat(absolute.constData(), &entry) == 0 && S_ISLNK(entry.st_mode)) {
        return {target, danglingLink(target)};
    }
    return {target, {}};
}

#else

// QSaveFile follows the links of other systems by itself.
WorldFileTarget worldFileTarget(const QString &path)
{
    const QFileInfo file(path);
    if (file.isDir())
        return {path, notARegularFile(path, SaveFailure::Entry::Folder)};
    if (file.isSymLink() && !file.exists())
        return {path, danglingLink(file.symLinkTarget())};
    return {path, {}};
}

#endif
