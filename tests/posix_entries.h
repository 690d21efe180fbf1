#pragma once

// Links and the kinds of entries in a test's own folders, as POSIX systems have them.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>

// The sandbox's folder without the links in its own path, so that the paths a save
// resolves links to are known.
inline QDir resolvedRoot(const QTemporaryDir &sandbox)
{
    return QDir(QFileInfo(sandbox.path()).canonicalFilePath());
}

inline bool makeLink(const QString &target, const QString &link)
{
    return symlink(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()) == 0;
}

// The kind of entry at path as the folder holds it (a link as a link); 0 when none.
inline mode_t kindAt(const QString &path)
{
    struct stat entry;
    return lstat(QFile::encodeName(path).constData(), &entry) == 0 ? entry.st_mode & S_IFMT : 0;
}

// Every entry of folder but . and .., the hidden ones and special files too, by name.
inline QStringList allEntriesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}
#endif
