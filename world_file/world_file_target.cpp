#include "world_file_target.h"

#include <QDir>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <climits>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

namespace {

QString notARegularFile(const QString &path, const QString &kind)
{
    return u"„%1“ je %2, ne obyčejný soubor."_s.arg(QDir::toNativeSeparators(path), kind);
}

QString danglingLink(const QString &target)
{
    return u"odkaz vede na „%1“, který neexistuje."_s.arg(QDir::toNativeSeparators(target));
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

QString kindOf(mode_t mode)
{
    if (S_ISDIR(mode))
        return u"složka"_s;
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return u"zařízení"_s;
    if (S_ISFIFO(mode))
        return u"pojmenovaná roura"_s;
    if (S_ISSOCK(mode))
        return u"soket"_s;
    return u"zvláštní soubor"_s;
}

struct Resolved
{
    QByteArray path; // without links
    QString refusal;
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
            return {{}, u"odkazy na soubor vedou v kruhu nebo je jich příliš mnoho."_s};
        if (!mayFollow(entry, resolved)) {
            return {{},
                    u"odkaz „%1“ patří jinému uživateli a leží ve složce, do které smí "
                    u"zapisovat každý; takovému odkazu program nenásleduje."_s.arg(
                        QFile::decodeName(next))};
        }
        const std::optional<QByteArray> target = linkTarget(next);
        if (!target)
            return {{}, u"odkaz „%1“ nelze přečíst."_s.arg(QFile::decodeName(next))};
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
    if (!resolved.refusal.isEmpty())
        return {path, resolved.refusal};
    const QString target = QFile::decodeName(resolved.path);
    struct stat entry;
    if (lstat(resolved.path.constData(), &entry) == 0) {
        if (!S_ISREG(entry.st_mode))
            return {target, notARegularFile(target, kindOf(entry.st_mode))};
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
        return {path, notARegularFile(path, u"složka"_s)};
    if (file.isSymLink() && !file.exists())
        return {path, danglingLink(file.symLinkTarget())};
    return {path, {}};
}

#endif
