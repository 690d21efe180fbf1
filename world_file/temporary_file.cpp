#include "temporary_file.h"

#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>

namespace {

constexpr std::string_view letters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr int randomLetters = 12;
constexpr int tries = 100;

QByteArray prefixFor(const QByteArray &name)
{
    return '.' + name + ":orvanta-";
}

QByteArray randomName(const QByteArray &name)
{
    QByteArray temporary = prefixFor(name);
    for (int i = 0; i < randomLetters; ++i)
        temporary += letters[QRandomGenerator::global()->bounded(int(letters.size()))];
    return temporary;
}

bool isTemporaryFor(const QByteArray &entry, const QByteArray &name)
{
    const QByteArray prefix = prefixFor(name);
    return entry.size() == prefix.size() + randomLetters && entry.startsWith(prefix) &&
           std::all_of(entry.begin() + prefix.size(), entry.end(),
                       [](char c) { return letters.find(c) != std::string_view::npos; });
}

// Whether the entry name in folder is the open file, and a regular file.
bool namesFile(int folder, const char *name, int file)
{
    struct stat named;
    struct stat open;
    return fstatat(folder, name, &named, AT_SYMLINK_NOFOLLOW) == 0 && fstat(file, &open) == 0 &&
           S_ISREG(open.st_mode) && named.st_dev == open.st_dev && named.st_ino == open.st_ino;
}

// Another save's clean-up may have found the new file before it was locked; it is then
// that clean-up's to remove. Where the file system has no locks, no clean-up can lock
// the file either, and it is kept.
bool isOwn(int folder, const QByteArray &created, int file)
{
    if (flock(file, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        return false;
    return namesFile(folder, created.constData(), file);
}

// A leftover is a regular file of the saving user that no save has locked: a save
// holds its lock until the file is renamed or removed, and a killed one loses it.
// Only a regular file is opened, so that no device or named pipe is ever touched.
void removeIfLeftover(int folder, const char *entry)
{
    struct stat seen;
    if (fstatat(folder, entry, &seen, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(seen.st_mode) ||
        seen.st_uid != geteuid())
        return;
    const UniqueFd file(
        openat(folder, entry, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.isOpen() && flock(file.get(), LOCK_EX | LOCK_NB) == 0 &&
        namesFile(folder, entry, file.get()))
        unlinkat(folder, entry, 0);
}

} // namespace

UniqueFd createTemporaryFile(int folder, const QByteArray &name, QByteArray &created)
{
    for (int attempt = 0; attempt < tries; ++attempt) {
        created = randomName(name);
        UniqueFd file(openat(folder, created.constData(),
                             O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
        if (!file.isOpen() && errno != EEXIST)
            break;
        if (file.isOpen() && isOwn(folder, created, file.get()))
            return file;
    }
    return UniqueFd();
}

void removeLeftoverTemporaryFiles(int folder, const QByteArray &name)
{
    const int listed = openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR *entries = listed >= 0 ? fdopendir(listed) : nullptr;
    if (!entries) {
        if (listed >= 0)
            close(listed);
        return;
    }
    while (const dirent *entry = readdir(entries)) {
        if (isTemporaryFor(entry->d_name, name))
            removeIfLeftover(folder, entry->d_name);
    }
    closedir(entries);
}
