#include "descriptor_walk.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#if __has_include(<linux/openat2.h>)
#include <linux/openat2.h>
#include <sys/syscall.h>
#endif

namespace {

constexpr int maxLinks = 40; // as many as the kernel follows in one path

// Folders on the way are only looked into, which needs no right to read them.
#ifdef O_PATH
constexpr int lookIntoOnly = O_PATH;
#else
constexpr int lookIntoOnly = O_RDONLY;
#endif

QByteArrayList namesOf(const QByteArray &path)
{
    QByteArrayList names = path.split('/');
    names.removeIf([](const QByteArray &name) { return name.isEmpty() || name == "."; });
    return names;
}

// None when the name is no link now; errno tells why.
std::optional<QByteArray> linkTarget(int folder, const QByteArray &name)
{
    // The kernel keeps a link's target shorter than PATH_MAX.
    QByteArray target(PATH_MAX, Qt::Uninitialized);
    const ssize_t size = readlinkat(folder, name.constData(), target.data(), target.size());
    if (size < 0)
        return std::nullopt;
    target.truncate(size);
    return target;
}

// In a sticky folder that everyone may write to, anyone can plant a link under any
// free name; only the links of the saving user and of the folder's owner are followed
// there.
bool mayFollow(const struct stat &link, int folder)
{
    struct stat dir;
    if (fstat(folder, &dir) != 0)
        return false;
    const bool shared = (dir.st_mode & S_ISVTX) && (dir.st_mode & S_IWOTH);
    return !shared || link.st_uid == geteuid() || link.st_uid == dir.st_uid;
}

// Most folders are reached through no link at all: the kernel then finds the folder in
// one call, refusing any link on the way, and only a path with a link needs the walk a
// name at a time. None where a link stands, the kernel cannot, or anything else fails:
// the walk then finds out and tells why.
UniqueFd openFolderWithoutLinks(const QByteArray &path)
{
#if __has_include(<linux/openat2.h>)
    open_how how{};
    how.flags = lookIntoOnly | O_DIRECTORY | O_CLOEXEC;
    how.resolve = RESOLVE_NO_SYMLINKS;
    return UniqueFd(int(syscall(SYS_openat2, AT_FDCWD, path.constData(), &how, sizeof how)));
#else
    Q_UNUSED(path);
    return UniqueFd();
#endif
}

using Outcome = std::variant<FolderEntry, SaveFailure>;

class Walk
{
public:
    explicit Walk(const QByteArray &absolute) : m_pending(namesOf(absolute))
    {
        if (!startBesideTheFile())
            m_folder = UniqueFd(open("/", lookIntoOnly | O_CLOEXEC));
    }

    Outcome run()
    {
        while (!m_pending.isEmpty()) {
            const QByteArray name = m_pending.takeFirst();
            if (std::optional<Outcome> end = name == ".." ? up() : step(name))
                return std::move(*end);
        }
        return refused(SaveFailure::Kind::NotARegularFile, m_resolved, SaveFailure::Entry::Folder);
    }

private:
    // Takes the folder that holds the file, when no link leads there.
    bool startBesideTheFile()
    {
        const QByteArrayList folders = m_pending.mid(0, m_pending.size() - 1);
        if (m_pending.isEmpty() || folders.contains(".."))
            return false;
        const QByteArray folder = '/' + folders.join('/');
        m_folder = openFolderWithoutLinks(folder);
        if (!m_folder.isOpen())
            return false;
        m_resolved = folders.isEmpty() ? QByteArray() : folder;
        m_pending = m_pending.mid(m_pending.size() - 1);
        return true;
    }

    QString shown(const QByteArray &path) const
    {
        return QFile::decodeName(path.isEmpty() ? QByteArray("/") : path);
    }

    SaveFailure refused(SaveFailure::Kind kind, const QByteArray &path,
                        SaveFailure::Entry entry = SaveFailure::Entry::Special) const
    {
        return {.kind = kind, .path = shown(path), .entry = entry};
    }

    SaveFailure cannotCreate(const QByteArray &path, int error) const
    {
        return {.kind = SaveFailure::Kind::CannotCreate,
                .path = shown(path),
                .reason = systemReasonOf(error)};
    }

    std::optional<Outcome> enter(const QByteArray &name, const QByteArray &next)
    {
        UniqueFd folder(openat(m_folder.get(), name.constData(),
                               lookIntoOnly | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (!folder.isOpen() && (errno == ELOOP || errno == ENOTDIR || errno == ENOENT))
            return refused(SaveFailure::Kind::ChangedDuringSave, next); // no folder now
        if (!folder.isOpen())
            return cannotCreate(next, errno);
        m_folder = std::move(folder);
        m_resolved = next;
        return std::nullopt;
    }

    std::optional<Outcome> up()
    {
        return enter("..", m_resolved.left(qMax(0, m_resolved.lastIndexOf('/'))));
    }

    std::optional<Outcome> follow(const QByteArray &name, const QByteArray &next,
                                  const struct stat &link)
    {
        if (++m_links > maxLinks)
            return refused(SaveFailure::Kind::TooManyLinks, next);
        if (!mayFollow(link, m_folder.get()))
            return refused(SaveFailure::Kind::SharedFolderLink, next);
        const std::optional<QByteArray> target = linkTarget(m_folder.get(), name);
        if (!target && (errno == ENOENT || errno == EINVAL)) // gone, or no link any more
            return refused(SaveFailure::Kind::ChangedDuringSave, next);
        if (!target)
            return cannotCreate(next, errno);
        m_fileIsLinked = m_fileIsLinked || m_pending.isEmpty();
        if (target->startsWith('/')) {
            m_folder = UniqueFd(open("/", lookIntoOnly | O_CLOEXEC));
            m_resolved.clear();
        }
        m_pending = namesOf(*target) + m_pending;
        return std::nullopt;
    }

    // What stands nowhere yet: the file to create, or a missing file a link names.
    Outcome missing(const QByteArray &name, const QByteArray &next)
    {
        const QByteArray path = (QByteArrayList{next} + m_pending).join('/');
        if (m_fileIsLinked)
            return refused(SaveFailure::Kind::DanglingLink, path);
        if (!m_pending.isEmpty())
            return cannotCreate(path, ENOENT);
        return found(name, next, std::nullopt);
    }

    Outcome found(const QByteArray &name, const QByteArray &next,
                  std::optional<struct stat> existing)
    {
        UniqueFd folder(openat(m_folder.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (!folder.isOpen())
            return cannotCreate(next, errno);
        return FolderEntry{std::move(folder), name, shown(next), existing};
    }

    std::optional<Outcome> step(const QByteArray &name)
    {
        const QByteArray next = m_resolved + '/' + name;
        struct stat entry;
        if (fstatat(m_folder.get(), name.constData(), &entry, AT_SYMLINK_NOFOLLOW) != 0)
            return errno == ENOENT ? missing(name, next) : cannotCreate(next, errno);
        if (S_ISLNK(entry.st_mode))
            return follow(name, next, entry);
        if (!m_pending.isEmpty())
            return S_ISDIR(entry.st_mode) ? enter(name, next) : cannotCreate(next, ENOTDIR);
        if (!S_ISREG(entry.st_mode))
            return refused(SaveFailure::Kind::NotARegularFile, next, fileEntryOf(entry.st_mode));
        return found(name, next, entry);
    }

    UniqueFd m_folder;
    QByteArray m_resolved; // m_folder's path without links; empty for the root
    QByteArrayList m_pending;
    int m_links = 0;
    bool m_fileIsLinked = false; // the file's own name came from a link
};

} // namespace

std::variant<FolderEntry, SaveFailure> walkToWorldFile(const QString &path)
{
    return Walk(QFile::encodeName(QFileInfo(path).absoluteFilePath())).run();
}
