#include "file_size_limit.h"
#include "world_file_name.h"
#include "world_files.h"
#include "world_save.h"
#include "world_text.h"

#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

namespace {

// The start-up map with one painted field.
WorldSnapshot paintedWorld()
{
    WorldSnapshot world = startWorld(10, 10);
    world.cells[25] = u"2;Beruška;3"_s;
    return world;
}

WorldSnapshot named(const QString &name)
{
    WorldSnapshot world = paintedWorld();
    world.settings[std::size_t(WorldSetting::Name)] = name;
    return world;
}

QByteArray expectedBytes(const WorldSnapshot &world)
{
    return *worldFileBytes(world);
}

#ifdef Q_OS_UNIX

bool makeLink(const QString &target, const QString &link)
{
    return symlink(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()) == 0;
}

// The kind of entry at path as the folder holds it (a link as a link); 0 when none.
mode_t kindAt(const QString &path)
{
    struct stat entry;
    return lstat(QFile::encodeName(path).constData(), &entry) == 0 ? entry.st_mode & S_IFMT : 0;
}

bool makeSocket(const QString &path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    if (name.size() >= qsizetype(sizeof address.sun_path))
        return false;
    std::copy(name.begin(), name.end(), address.sun_path);
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    const bool bound =
        fd >= 0 && bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
    if (fd >= 0)
        close(fd);
    return bound;
}

// What stands in a folder: every entry with its kind and, for a link, its target.
QStringList entriesOf(const QString &folder)
{
    QStringList entries;
    for (const QString &name : QDir(folder).entryList(QDir::AllEntries | QDir::Hidden |
                                                      QDir::System | QDir::NoDotAndDotDot)) {
        const QString path = QDir(folder).filePath(name);
        entries << u"%1 %2 %3"_s.arg(name).arg(kindAt(path)).arg(QFile::symLinkTarget(path));
    }
    return entries;
}

#endif

} // namespace

class TestWorldSave : public QObject
{
    Q_OBJECT

private slots:
    void joinsFolderAndName_data();
    void joinsFolderAndName();
    void tellsStorableNames_data();
    void tellsStorableNames();
    void writesTheWorldFile();
    void replacesAnOlderFile();
    void emptyNameWritesDotXml();
    void refusedNameWritesNothing_data();
    void refusedNameWritesNothing();
    void sizeNotOfTheMapWritesNothing_data();
    void sizeNotOfTheMapWritesNothing();
    void readOnlyFileIsKept();
    void failedWriteKeepsTheOldFile();
    void followsLinksToRegularFiles_data();
    void followsLinksToRegularFiles();
    void refusesWhatIsNoRegularFile_data();
    void refusesWhatIsNoRegularFile();
    void linksInSharedFolders_data();
    void linksInSharedFolders();
};

void TestWorldSave::joinsFolderAndName_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("path");

    QTest::newRow("folder") << u"/home/eva/orvanta"_s << u"svet"_s
                            << u"/home/eva/orvanta/svet.xml"_s;
    QTest::newRow("short folder") << u"/ab"_s << u"svet"_s << u"/ab/svet.xml"_s;
    QTest::newRow("trailing separator") << u"/home/eva/"_s << u"svet"_s << u"/home/eva/svet.xml"_s;
    QTest::newRow("root") << u"/"_s << u"svet"_s << u"/svet.xml"_s;
    QTest::newRow("drive root") << u"C:/"_s << u"svet"_s << u"C:/svet.xml"_s;
    QTest::newRow("drive root, backslash") << u"C:\\"_s << u"svet"_s << u"C:\\svet.xml"_s;
    QTest::newRow("Windows folder")
        << u"C:/Hry/Orvanta"_s << u"Můj svět"_s << u"C:/Hry/Orvanta/Můj svět.xml"_s;
    QTest::newRow("empty name") << u"D:/x"_s << u""_s << u"D:/x/.xml"_s;
}

void TestWorldSave::joinsFolderAndName()
{
    QFETCH(QString, folder);
    QFETCH(QString, name);
    QTEST(worldFilePath(folder, name), "path");
}

void TestWorldSave::tellsStorableNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("storable");

    for (const QString &name :
         {u"svet"_s, u""_s, u"Můj svět 2"_s, u".."_s, u"a.b"_s, u"COM0"_s, u"CONSOLE"_s, u"LPT10"_s,
          u"xCON"_s, u"A&B"_s, u"20 znaků je maximum"_s})
        QTest::newRow(qPrintable(u"storable: "_s + name)) << name << true;
    for (const QString &name :
         {u"a/b"_s,       u"a\\b"_s,  u"../x"_s, u"/etc/x"_s,  u"C:x"_s,    u"a<b"_s,
          u"a>b"_s,       u"\"q\""_s, u"a|b"_s,  u"a?"_s,      u"a*"_s,     u"tab\there"_s,
          u"line\nend"_s, u"CON"_s,   u"con"_s,  u"Con.txt"_s, u"CON .x"_s, u"PRN"_s,
          u"AUX"_s,       u"NUL"_s,   u"COM1"_s, u"com9"_s,    u"LPT1"_s,   u"Lpt9.a.b"_s})
        QTest::newRow(qPrintable(u"refused: "_s + name)) << name << false;
}

void TestWorldSave::tellsStorableNames()
{
    QFETCH(QString, name);
    QTEST(isStorableWorldName(name), "storable");
}

void TestWorldSave::writesTheWorldFile()
{
    QTemporaryDir folder;
    const WorldSnapshot world = paintedWorld();
    const SaveOutcome outcome = saveWorld(world, folder.path());
    QVERIFY2(outcome.saved(), qPrintable(outcome.error));
    QCOMPARE(outcome.path, QDir::toNativeSeparators(folder.filePath(u"svet.xml"_s)));
    const QByteArray bytes = contentOf(folder.filePath(u"svet.xml"_s));
    QCOMPARE(bytes, expectedBytes(world));
    QVERIFY(bytes.contains("<fld><id>25</id><t>2</t><u>Beru\x9Aka</u><c>3</c></fld>\r\n"));
    QVERIFY(bytes.endsWith("</world>\r\n"));
    QCOMPARE(filesIn(folder.path()), QStringList({u"svet.xml"_s}));
}

void TestWorldSave::replacesAnOlderFile()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(u"svet.xml"_s);
    QVERIFY(writeFile(path, QByteArray(5000, 'x')));
    QVERIFY(saveWorld(paintedWorld(), folder.path()).saved());
    QCOMPARE(contentOf(path), expectedBytes(paintedWorld()));
    QVERIFY(saveWorld(paintedWorld(), folder.path()).saved());
    QCOMPARE(contentOf(path), expectedBytes(paintedWorld()));
    QCOMPARE(filesIn(folder.path()), QStringList({u"svet.xml"_s}));
}

void TestWorldSave::emptyNameWritesDotXml()
{
    QTemporaryDir folder;
    QVERIFY(saveWorld(named(u""_s), folder.path()).saved());
    const QByteArray bytes = contentOf(folder.filePath(u".xml"_s));
    QVERIFY(bytes.contains("\r\n<name></name>\r\n"));
}

void TestWorldSave::refusedNameWritesNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("parent folder") << u"../unik"_s;
    QTest::newRow("subfolder") << u"sub/unik"_s;
    QTest::newRow("backslash") << u"..\\unik"_s;
    QTest::newRow("device") << u"NUL"_s;
    QTest::newRow("colon") << u"a:b"_s;
}

void TestWorldSave::refusedNameWritesNothing()
{
    QFETCH(QString, name);
    QTemporaryDir parent;
    const QString folder = parent.filePath(u"program"_s);
    QVERIFY(QDir().mkpath(folder + u"/sub"_s));
    const SaveOutcome outcome = saveWorld(named(name), folder);
    QVERIFY(!outcome.saved());
    QVERIFY(outcome.error.contains(name));
    QVERIFY(outcome.error.contains(outcome.path));
    QCOMPARE(QDir(parent.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList());
    QCOMPARE(QDir(folder + u"/sub"_s).entryList(QDir::Files | QDir::Hidden), QStringList());
}

void TestWorldSave::sizeNotOfTheMapWritesNothing_data()
{
    QTest::addColumn<int>("setting");
    QTest::addColumn<QString>("text");
    QTest::newRow("typed width") << int(WorldSetting::Width) << u"12"_s;
    QTest::newRow("width with a blank") << int(WorldSetting::Width) << u"10 "_s;
    QTest::newRow("width not a number") << int(WorldSetting::Width) << u"abc"_s;
    QTest::newRow("too wide for ids") << int(WorldSetting::Width) << u"300"_s;
    QTest::newRow("typed height") << int(WorldSetting::Height) << u"4"_s;
    QTest::newRow("empty height") << int(WorldSetting::Height) << u""_s;
}

void TestWorldSave::sizeNotOfTheMapWritesNothing()
{
    QFETCH(int, setting);
    QFETCH(QString, text);
    QTemporaryDir folder;
    WorldSnapshot world = paintedWorld();
    world.settings[setting] = text;
    const SaveOutcome outcome = saveWorld(world, folder.path());
    QVERIFY(!outcome.saved());
    QVERIFY2(outcome.error.contains(u"„%1“"_s.arg(text)), qPrintable(outcome.error));
    QVERIFY(outcome.error.contains(u"10"_s));
    QVERIFY(outcome.error.contains(outcome.path));
    QCOMPARE(filesIn(folder.path()), QStringList());
}

void TestWorldSave::readOnlyFileIsKept()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(u"svet.xml"_s);
    QVERIFY(writeFile(path, "old world"));
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    const SaveOutcome outcome = saveWorld(paintedWorld(), folder.path());
    QVERIFY(!outcome.saved());
    QVERIFY(outcome.error.contains(QDir::toNativeSeparators(path)));
    QCOMPARE(contentOf(path), QByteArray("old world"));
    QCOMPARE(filesIn(folder.path()), QStringList({u"svet.xml"_s}));
}

void TestWorldSave::failedWriteKeepsTheOldFile()
{
#ifdef Q_OS_UNIX
    QTemporaryDir folder;
    const QString path = folder.filePath(u"svet.xml"_s);
    QVERIFY(writeFile(path, "old world"));
    // A child process that sets up as the editor does and whose files may not grow past
    // 1000 bytes: the world file cannot be written whole, as on a full disk. Without
    // the editor's own set-up the limit's signal ends the child.
    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        ignoreFileSizeLimitSignal();
        const rlimit limit{1000, 1000};
        setrlimit(RLIMIT_FSIZE, &limit);
        const SaveOutcome outcome = saveWorld(paintedWorld(), folder.path());
        const QString expected =
            u"Svět nebyl uložen do souboru „%1“: soubor nelze zapsat: %2"_s.arg(
                QDir::toNativeSeparators(path), qt_error_string(EFBIG));
        _exit(outcome.saved() ? 2 : outcome.error == expected ? 3 : 4);
    }
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    QVERIFY2(WIFEXITED(status), WIFSIGNALED(status) ? strsignal(WTERMSIG(status)) : "stopped");
    QCOMPARE(WEXITSTATUS(status), 3);
    QCOMPARE(contentOf(path), QByteArray("old world"));
    QCOMPARE(filesIn(folder.path()), QStringList({u"svet.xml"_s}));
#else
    QSKIP("needs a file size limit, which only POSIX systems have");
#endif
}

void TestWorldSave::followsLinksToRegularFiles_data()
{
    QTest::addColumn<QString>("link");   // svet.xml's target, beside the folder "games"
    QTest::addColumn<QString>("second"); // games/second's target, when not empty
    QTest::newRow("absolute link") << u"SANDBOX/games/world.xml"_s << QString();
    QTest::newRow("relative link") << u"../games/world.xml"_s << QString();
    QTest::newRow("two links") << u"../games/second"_s << u"world.xml"_s;
    QTest::newRow("link through a linked folder") << u"../linked/world.xml"_s << QString();
}

void TestWorldSave::followsLinksToRegularFiles()
{
#ifdef Q_OS_UNIX
    QFETCH(QString, link);
    QFETCH(QString, second);
    QTemporaryDir sandbox;
    const QDir root(sandbox.path());
    QVERIFY(root.mkdir(u"program"_s) && root.mkdir(u"games"_s));
    QVERIFY(makeLink(u"games"_s, root.filePath(u"linked"_s)));
    const QString world = root.filePath(u"games/world.xml"_s);
    QVERIFY(writeFile(world, "old world"));
    if (!second.isEmpty())
        QVERIFY(makeLink(second, root.filePath(u"games/second"_s)));
    const QString name = root.filePath(u"program/svet.xml"_s);
    QVERIFY(makeLink(QString(link).replace(u"SANDBOX"_s, sandbox.path()), name));
    const QStringList program = entriesOf(root.filePath(u"program"_s));
    const QStringList games = entriesOf(root.filePath(u"games"_s));

    const SaveOutcome outcome = saveWorld(paintedWorld(), root.filePath(u"program"_s));
    QVERIFY2(outcome.saved(), qPrintable(outcome.error));
    QCOMPARE(contentOf(world), expectedBytes(paintedWorld()));
    QCOMPARE(entriesOf(root.filePath(u"program"_s)), program);
    QCOMPARE(entriesOf(root.filePath(u"games"_s)), games);
#else
    QSKIP("symbolic links as tested here are POSIX");
#endif
}

void TestWorldSave::refusesWhatIsNoRegularFile_data()
{
    QTest::addColumn<QString>("entry"); // what is made in svet.xml's place
    QTest::addColumn<QString>("said");
    QTest::newRow("named pipe") << u"fifo"_s << u"je pojmenovaná roura"_s;
    QTest::newRow("folder") << u"folder"_s << u"je složka"_s;
    QTest::newRow("socket") << u"socket"_s << u"je soket"_s;
    QTest::newRow("device") << u"device"_s << u"je zařízení"_s;
    QTest::newRow("link to a named pipe") << u"link:../other/pipe"_s << u"je pojmenovaná roura"_s;
    QTest::newRow("link to a folder") << u"link:../other"_s << u"je složka"_s;
    QTest::newRow("link to the root") << u"link:/"_s << u"„/“ je složka"_s;
    // A device of the test's own: a fault must not turn the system's /dev/null into a file.
    QTest::newRow("link to a device") << u"link:../other/device"_s << u"je zařízení"_s;
    QTest::newRow("dangling link") << u"link:../other/missing.xml"_s << u"neexistuje"_s;
    QTest::newRow("dangling link into no folder") << u"link:../none/x.xml"_s << u"neexistuje"_s;
    QTest::newRow("link to itself") << u"link:svet.xml"_s << u"v kruhu"_s;
}

void TestWorldSave::refusesWhatIsNoRegularFile()
{
#ifdef Q_OS_UNIX
    QFETCH(QString, entry);
    QFETCH(QString, said);
    QTemporaryDir sandbox;
    const QDir root(sandbox.path());
    QVERIFY(root.mkdir(u"program"_s) && root.mkdir(u"other"_s));
    QVERIFY(mkfifo(QFile::encodeName(root.filePath(u"other/pipe"_s)).constData(), 0644) == 0);
    const QString name = root.filePath(u"program/svet.xml"_s);
    const QByteArray native = QFile::encodeName(name);
    if (entry.contains(u"device"_s)) {
        const QString device = entry == u"device"_s ? name : root.filePath(u"other/device"_s);
        if (mknod(QFile::encodeName(device).constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
            QSKIP("making a device node needs root");
    }
    if (entry == u"fifo"_s)
        QVERIFY(mkfifo(native.constData(), 0644) == 0);
    else if (entry == u"folder"_s)
        QVERIFY(root.mkdir(u"program/svet.xml"_s));
    else if (entry == u"socket"_s)
        QVERIFY(makeSocket(name));
    else if (entry.startsWith(u"link:"_s))
        QVERIFY(makeLink(entry.mid(5), name));
    const QStringList program = entriesOf(root.filePath(u"program"_s));
    const QStringList other = entriesOf(root.filePath(u"other"_s));

    const SaveOutcome outcome = saveWorld(paintedWorld(), root.filePath(u"program"_s));
    QVERIFY(!outcome.saved());
    QVERIFY2(outcome.error.contains(said), qPrintable(outcome.error));
    QVERIFY(outcome.error.startsWith(u"Svět nebyl uložen do souboru „%1“: "_s.arg(outcome.path)));
    QCOMPARE(entriesOf(root.filePath(u"program"_s)), program);
    QCOMPARE(entriesOf(root.filePath(u"other"_s)), other);
    QCOMPARE(root.entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList({u"other"_s, u"program"_s}));
#else
    QSKIP("named pipes, sockets and devices as tested here are POSIX");
#endif
}

void TestWorldSave::linksInSharedFolders_data()
{
    QTest::addColumn<bool>("sticky");
    QTest::addColumn<bool>("othersLink");
    QTest::addColumn<bool>("linkedFolder"); // the program's folder is the link, not svet.xml
    QTest::addColumn<bool>("followed");
    QTest::newRow("another user's link, sticky folder") << true << true << false << false;
    QTest::newRow("another user's link to the folder, sticky folder")
        << true << true << true << false;
    QTest::newRow("own link, sticky folder") << true << false << false << true;
    QTest::newRow("another user's link, folder not sticky") << false << true << false << true;
}

// Everyone may write into the folder "shared"; the world lies in "games".
void TestWorldSave::linksInSharedFolders()
{
#ifdef Q_OS_UNIX
    QFETCH(bool, sticky);
    QFETCH(bool, othersLink);
    QFETCH(bool, linkedFolder);
    QFETCH(bool, followed);
    if (othersLink && geteuid() != 0)
        QSKIP("giving a link to another user needs root");
    QTemporaryDir sandbox;
    const QDir root(sandbox.path());
    QVERIFY(root.mkdir(u"shared"_s) && root.mkdir(u"games"_s));
    const QString shared = root.filePath(u"shared"_s);
    QVERIFY(chmod(QFile::encodeName(shared).constData(), sticky ? 01777 : 0777) == 0);
    const QString world = root.filePath(u"games/svet.xml"_s);
    QVERIFY(writeFile(world, "old world"));
    const QString link = linkedFolder ? shared + u"/program"_s : shared + u"/svet.xml"_s;
    QVERIFY(makeLink(linkedFolder ? root.filePath(u"games"_s) : world, link));
    if (othersLink)
        QVERIFY(lchown(QFile::encodeName(link).constData(), 4242, 4242) == 0);

    const SaveOutcome outcome =
        saveWorld(paintedWorld(), linkedFolder ? shared + u"/program"_s : shared);
    QCOMPARE(outcome.saved(), followed);
    QCOMPARE(contentOf(world), followed ? expectedBytes(paintedWorld()) : "old world");
    if (!followed) {
        QVERIFY2(outcome.error.contains(u"odkaz „%1“ patří jinému uživateli"_s.arg(link)),
                 qPrintable(outcome.error));
    }
    QCOMPARE(kindAt(link), mode_t(S_IFLNK));
    QCOMPARE(QDir(shared).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                    QDir::NoDotAndDotDot),
             QStringList({QFileInfo(link).fileName()}));
#else
    QSKIP("sticky folders and link owners are POSIX");
#endif
}

QTEST_GUILESS_MAIN(TestWorldSave)
#include "test_world_save.moc"
