#include "world_file_name.h"
#include "world_files.h"
#include "world_save.h"
#include "world_text.h"

#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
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
    // A child process whose files may not grow past 1000 bytes: the world file cannot
    // be written whole, as on a full disk.
    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{1000, 1000};
        setrlimit(RLIMIT_FSIZE, &limit);
        const SaveOutcome outcome = saveWorld(paintedWorld(), folder.path());
        _exit(outcome.saved() ? 0 : outcome.error.contains(QDir::toNativeSeparators(path)) ? 3 : 4);
    }
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 3);
    QCOMPARE(contentOf(path), QByteArray("old world"));
    QCOMPARE(filesIn(folder.path()), QStringList({u"svet.xml"_s}));
#else
    QSKIP("needs a file size limit, which only POSIX systems have");
#endif
}

QTEST_GUILESS_MAIN(TestWorldSave)
#include "test_world_save.moc"
