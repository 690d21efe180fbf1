// The recovery folder as a starting editor finds it: which copy is offered, which wait,
// which are set aside as broken, and whose lock keeps a copy from being offered.

#include "left_copies.h"
#include "world_files.h"
#include "world_reading.h"
#include "world_readings.h"

#include <QDateTime>
#include <QLockFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// All times fall on one fixed UTC day, so the hour and minute alone decide which copy is newer,
// and no result depends on the machine's time zone.
QDateTime at(int hour, int minute)
{
    return QDateTime(QDate(2026, 12, 19), QTime(hour, minute), Qt::UTC);
}

// With no file given, the copy is of a world that has no file of its own yet. The stamp is left at
// its default.
RecoveryCopy copyNamed(const QString &name, const QDateTime &time, const QString &file = {})
{
    WorldSnapshot world = exampleWorld();
    world.settings[std::size_t(WorldSetting::Name)] = name;
    return {.world = world, .folder = u"/světy"_s, .file = file, .time = time};
}

// A copy as its editor leaves it when it is killed: its files, and no lock held.
bool leave(const QTemporaryDir &folder, const QString &id, const RecoveryCopy &copy)
{
    return writeCopy(copyFiles(folder.path(), id), copy);
}

// Takes its own copy of the list, so a folder's listing can be compared without relying on the
// order in which it comes.
QStringList sorted(QStringList names)
{
    names.sort();
    return names;
}

} // namespace

// Each test that looks for copies fills a temporary folder of its own, through leave() or with raw
// bytes, and lets findLeftCopies() judge it. What that returns matters for as long as it lives,
// because it holds the lock of the offered copy.
class TestRecoveryCopies : public QObject
{
    Q_OBJECT

private slots:
    void detailsReadBackAsWritten_data();
    void detailsReadBackAsWritten();
    void foreignDetailsAreRefused_data();
    void foreignDetailsAreRefused();
    void theNewestCopyIsOfferedAndTheOthersWait();
    void aCopyOfTheNamedFileIsOfferedInItsPlace();
    void aRunningEditorsCopyIsNeverOffered();
    void aStaleLockIsTakenOver();
    void aBrokenCopyIsSetAsideAsTheReaderRefusesIt_data();
    void aBrokenCopyIsSetAsideAsTheReaderRefusesIt();
    void detailsWithoutTheirWorldAreRemoved();
    void aDiscardedCopyIsGone();
};

void TestRecoveryCopies::detailsReadBackAsWritten_data()
{
    QTest::addColumn<RecoveryCopy>("copy");
    QTest::newRow("a new world") << RecoveryCopy{.folder = u"/home/jana/Orvanta"_s,
                                                 .time = at(15, 20)};
    // 9007199254740993 is 2^53 + 1, the first whole number a double cannot hold: a stamp passed
    // through a JSON number would come back as 9007199254740992. The device is the largest 64-bit
    // unsigned value, and the time is negative to prove that the sign is kept.
    QTest::newRow("an opened file, stamps past 2^53")
        << RecoveryCopy{.folder = u"/mnt/hry/světy"_s,
                        .file = u"/mnt/hry/světy/louka.xml"_s,
                        .stamp = FileStamp{.device = 18446744073709551615u,
                                           .file = 9007199254740993u,
                                           .size = 2345,
                                           .modified = -1},
                        .time = at(23, 59)};
    // The line break, the quotes and the backslash all have to be escaped in JSON and come back
    // unescaped.
    QTest::newRow("a folder with a line break and quotes")
        << RecoveryCopy{.folder = u"/tmp/a\n\"b\"\\c"_s, .time = at(0, 0)};
}

void TestRecoveryCopies::detailsReadBackAsWritten()
{
    QFETCH(RecoveryCopy, copy);
    RecoveryCopy read;
    // The rows leave the world at its default, so comparing whole copies compares the folder,
    // file, stamp and time.
    QVERIFY(readRecoveryDetails(recoveryDetailsBytes(copy), read));
    QCOMPARE(read, copy);
}

void TestRecoveryCopies::foreignDetailsAreRefused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty") << QByteArray();
    // Cut inside the time's string, so this is not even well-formed JSON, unlike the rows below
    // it.
    QTest::newRow("torn") << QByteArray(R"({"folder": "/světy", "time": "2026-12-19T1)");
    QTest::newRow("no folder") << QByteArray(R"({"time": "2026-12-19T15:20:00.000Z"})");
    QTest::newRow("no time") << QByteArray(R"({"folder": "/světy"})");
    QTest::newRow("not a time") << QByteArray(R"({"folder": "/světy", "time": "včera"})");
    // Valid JSON with both values present, but in an array, where no key says which is which.
    QTest::newRow("a list") << QByteArray(R"(["/světy", "2026-12-19T15:20:00.000Z"])");
}

void TestRecoveryCopies::foreignDetailsAreRefused()
{
    QFETCH(QByteArray, bytes);
    // The target starts with a named world in it, so a refused read that reset it to an empty copy
    // would fail the comparison.
    const RecoveryCopy before = copyNamed(u"louka"_s, at(15, 20));
    RecoveryCopy copy = before;
    QVERIFY(!readRecoveryDetails(bytes, copy));
    QCOMPARE(copy, before);
}

void TestRecoveryCopies::theNewestCopyIsOfferedAndTheOthersWait()
{
    const QTemporaryDir folder;
    // The newest copy has the middle id, so taking the first or last file by name would pick
    // wrongly. The time decides, not the world's name: "vecer" is from 9:30 and loses to "poledne"
    // from 12:00.
    QVERIFY(leave(folder, u"a"_s, copyNamed(u"rano"_s, at(8, 0))));
    QVERIFY(leave(folder, u"b"_s, copyNamed(u"poledne"_s, at(12, 0))));
    QVERIFY(leave(folder, u"c"_s, copyNamed(u"vecer"_s, at(9, 30))));

    LeftCopies left = findLeftCopies(folder.path(), {});
    QVERIFY(left.newest);
    QCOMPARE(left.newest->id, u"b"_s);
    QCOMPARE(left.newest->copy, copyNamed(u"poledne"_s, at(12, 0)));
    QVERIFY(left.broken.isEmpty());
    // The offered copy is held while the user decides; the others are free for a later start.
    QVERIFY(!lockCopy(copyFiles(folder.path(), u"b"_s)));
    // The lock gained here is a temporary and is released when the statement ends.
    QVERIFY(lockCopy(copyFiles(folder.path(), u"a"_s)));
    // Emptying the result releases the offered copy's lock but deletes no copy: all three pairs
    // remain, with no lock file among them.
    left = {};
    QCOMPARE(sorted(filesIn(folder.path())), QStringList({u"a.json"_s, u"a.xml"_s, u"b.json"_s,
                                                          u"b.xml"_s, u"c.json"_s, u"c.xml"_s}));
}

void TestRecoveryCopies::aCopyOfTheNamedFileIsOfferedInItsPlace()
{
    const QTemporaryDir folder;
    const QTemporaryDir worlds;
    const QString louka = worlds.filePath(u"louka.xml"_s);
    const QString les = worlds.filePath(u"les.xml"_s);
    // Both files hold the same bytes, so a match by content instead of by file would wrongly offer
    // the copy of louka for les below.
    QVERIFY(writeFile(louka, contentOf(exampleWorldPath())));
    QVERIFY(writeFile(les, contentOf(exampleWorldPath())));
    QVERIFY(leave(folder, u"louka"_s, copyNamed(u"louka"_s, at(8, 0), louka)));
    // Newer than the copy of louka, so choosing by time alone would offer this one.
    QVERIFY(leave(folder, u"novy"_s, copyNamed(u"novy"_s, at(12, 0))));

    // Named as the file system names it, whatever the path's own spelling.
    for (const QString &named : {louka, worlds.filePath(u"./louka.xml"_s)}) {
        // The result lives for one pass of the loop. Its lock must be gone before the second
        // spelling is tried, or the copy would look taken.
        const std::optional<LeftCopy> offered = findLeftCopies(folder.path(), named).newest;
        QVERIFY(offered);
        QCOMPARE(offered->id, u"louka"_s);
    }
    // With a file named, a copy of another file or of an unsaved world is no substitute, however
    // new. Both stay in the folder for later.
    QVERIFY(!findLeftCopies(folder.path(), les).newest);
    QCOMPARE(filesIn(folder.path()).size(), 4);
}

void TestRecoveryCopies::aRunningEditorsCopyIsNeverOffered()
{
    const QTemporaryDir folder;
    // The newer of the two, so only its lock can be why the older one is offered.
    QVERIFY(leave(folder, u"bezi"_s, copyNamed(u"bezi"_s, at(12, 0))));
    QVERIFY(leave(folder, u"spadl"_s, copyNamed(u"spadl"_s, at(8, 0))));
    // As the running editor holds it, for longer than any time a lock might be thought stale.
    QLockFile running(copyFiles(folder.path(), u"bezi"_s).lock);
    running.setStaleLockTime(0);
    // The lock names this test's own process, which is alive, so it cannot pass for one left by a
    // dead editor. The zero means one attempt without waiting.
    QVERIFY(running.tryLock(0));

    const LeftCopies left = findLeftCopies(folder.path(), {});
    QVERIFY(left.newest);
    QCOMPARE(left.newest->id, u"spadl"_s);
    QVERIFY(running.isLocked());
}

void TestRecoveryCopies::aStaleLockIsTakenOver()
{
    const QTemporaryDir folder;
    QVERIFY(leave(folder, u"spadl"_s, copyNamed(u"spadl"_s, at(8, 0))));
    // What a killed editor's lock holds: this machine's lock, with a process number that no
    // process has.
    const QString lockPath = copyFiles(folder.path(), u"spadl"_s).lock;
    QByteArray lock;
    {
        QLockFile mine(lockPath);
        QVERIFY(mine.tryLock(0));
        // Read while the lock is held, since QLockFile removes its file on unlocking at the end of
        // this block.
        lock = contentOf(lockPath);
    }
    const QByteArray pid = QByteArray::number(QCoreApplication::applicationPid());
    QVERIFY(lock.startsWith(pid + '\n'));
    // Only the leading process number changes. With the number 4321, the first four bytes are
    // dropped and the rest, starting at the line break, follows the new number.
    QVERIFY(writeFile(lockPath, "2147480000" + lock.sliced(pid.size())));

    const LeftCopies left = findLeftCopies(folder.path(), {});
    QVERIFY(left.newest);
    QCOMPARE(left.newest->id, u"spadl"_s);
}

void TestRecoveryCopies::aBrokenCopyIsSetAsideAsTheReaderRefusesIt_data()
{
    QTest::addColumn<QByteArray>("world");
    QTest::addColumn<bool>("detailsRead");
    const QByteArray example = contentOf(exampleWorldPath());
    QTest::newRow("torn") << example.first(300) << true;
    QTest::newRow("foreign") << QByteArray("<?xml version=\"1.0\"?>\n<svg/>\n") << true;
    // XML allows white space after the root element, so the size alone is what gets these bytes
    // refused.
    QTest::newRow("over the size limit") << example + QByteArray(maxWorldFileSize, ' ') << true;
    QTest::newRow("broken details") << example << false;
}

void TestRecoveryCopies::aBrokenCopyIsSetAsideAsTheReaderRefusesIt()
{
    QFETCH(QByteArray, world);
    QFETCH(bool, detailsRead);
    const QTemporaryDir folder;
    const CopyFiles files = copyFiles(folder.path(), u"rozbita"_s);
    QVERIFY(writeFile(files.world, world));
    // The broken copy is newer at 8:00 than the good one at 7:00, so where its details can be
    // read, the search has to pass over it and go on to the older copy.
    QVERIFY(writeFile(files.details, detailsRead ? recoveryDetailsBytes(copyNamed({}, at(8, 0)))
                                                 : QByteArray("{\"folder\": ")));
    QVERIFY(leave(folder, u"dobra"_s, copyNamed(u"dobra"_s, at(7, 0))));

    const LeftCopies left = findLeftCopies(folder.path(), {});
    QVERIFY(left.newest);
    QCOMPARE(left.newest->id, u"dobra"_s);
    QCOMPARE(left.broken.size(), 1);
    const BrokenCopy &broken = left.broken.front();
    // The ending is added to the whole name, so the file no longer ends in .xml or .json.
    QCOMPARE(broken.aside.world, folder.filePath(u"rozbita.xml.broken"_s));
    QCOMPARE(broken.aside.details, folder.filePath(u"rozbita.json.broken"_s));
    QCOMPARE(contentOf(broken.aside.world), world);
    if (detailsRead) {
        // Refused as the same bytes in a world file are.
        const QTemporaryDir elsewhere;
        const QString file = elsewhere.filePath(u"svet.xml"_s);
        QVERIFY(writeFile(file, world));
        auto refused = std::get<ReadFailure>(readWorldFile(file));
        // The failure carries the path of the file it was read from. The two reads differ in that
        // by design, so the path is made equal before the rest is compared.
        refused.path = broken.aside.world;
        QCOMPARE(broken.fault.failure, std::optional(refused));
    } else {
        // The world itself is whole here, so there is no reader's failure to report.
        QCOMPARE(broken.fault.failure, std::nullopt);
    }
    // The good copy's lock file is there because left still holds it. The broken copy keeps none.
    QCOMPARE(sorted(filesIn(folder.path())),
             QStringList({u"dobra.json"_s, u"dobra.lock"_s, u"dobra.xml"_s,
                          u"rozbita.json.broken"_s, u"rozbita.xml.broken"_s}));
}

// Details alone give nothing to restore, so they are deleted without being offered or reported as
// broken.
void TestRecoveryCopies::detailsWithoutTheirWorldAreRemoved()
{
    const QTemporaryDir folder;
    const CopyFiles files = copyFiles(folder.path(), u"zacatek"_s);
    QVERIFY(writeFile(files.details, recoveryDetailsBytes(copyNamed(u"zacatek"_s, at(8, 0)))));

    const LeftCopies left = findLeftCopies(folder.path(), {});
    QVERIFY(!left.newest);
    QVERIFY(left.broken.isEmpty());
    QCOMPARE(filesIn(folder.path()), QStringList());
}

void TestRecoveryCopies::aDiscardedCopyIsGone()
{
    const QTemporaryDir folder;
    QVERIFY(leave(folder, u"zahodit"_s, copyNamed(u"zahodit"_s, at(8, 0))));
    LeftCopies left = findLeftCopies(folder.path(), {});
    QVERIFY(left.newest);
    discardLeftCopy(*left.newest);
    // The result is still alive here, so discarding must itself have removed the lock file along
    // with the copy's two files.
    QCOMPARE(filesIn(folder.path()), QStringList());
}

// These tests work on files and locks and open no window, so they run without a GUI application or
// a display.
QTEST_GUILESS_MAIN(TestRecoveryCopies)
#include "test_recovery_copies.moc"
