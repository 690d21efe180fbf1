#include "temporary_file.h"

#include <QRandomGenerator>

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

namespace {

constexpr int randomLetters = 6;
constexpr int tries = 100;

QByteArray prefixFor(const QByteArray &name)
{
    return '.' + name + ':';
}

QByteArray randomName(const QByteArray &name)
{
    static constexpr char letters[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray temporary = prefixFor(name);
    for (int i = 0; i < randomLetters; ++i)
        temporary += letters[QRandomGenerator::global()->bounded(int(sizeof letters - 1))];
    return temporary;
}

bool isTemporaryFor(const QByteArray &entry, const QByteArray &name)
{
    const QByteArray prefix = prefixFor(name);
    return entry.size() == prefix.size() + randomLetters && entry.startsWith(prefix);
}

// A leftover is a regular file of the saving user that no save has locked: a save
// holds its lock until the file is renamed or removed, and a killed one loses it.
bool isLeftover(int folder, const char *entry)
{
    const UniqueFd file(
        openat(folder, entry, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat info;
    return file.isOpen() && fstat(file.get(), &info) == 0 && S_ISREG(info.st_mode) &&
           info.st_uid == geteuid() && flock(file.get(), LOCK_EX | LOCK_NB) == 0;
}

} // namespace

UniqueFd createTemporaryFile(int folder, const QByteArray &name, QByteArray &created)
{
    for (int attempt = 0; attempt < tries; ++attempt) {
        created = randomName(name);
        UniqueFd file(openat(folder, created.constData(),
                             O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
        if (file.isOpen()) {
            flock(file.get(), LOCK_EX | LOCK_NB);
            return file;
        }
        if (errno != EEXIST)
            break;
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
        if (isTemporaryFor(entry->d_name, name) && isLeftover(folder, entry->d_name))
            unlinkat(folder, entry->d_name, 0);
    }
    closedir(entries);
}
