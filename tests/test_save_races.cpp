#include "other_user.h"
#include "posix_entries.h"
#include "special_files.h"
#include "world_files.h"
#include "world_save.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QTest>

#include <atomic>
#include <set>
#include <thread>

#ifdef Q_OS_UNIX
#include <csignal>
#endif

using namespace Qt::StringLiterals;

namespace {

// Long enough for the unguarded save to lose many times over; each save is checked.
constexpr int raceMilliseconds = 3000;

#ifdef Q_OS_UNIX

// Saves again and again while the name is swapped, until the time is up or the save
// has done what it must not (lost returns true); returns the kinds of failure seen.
std::set<SaveFailure::Kind> saveDuringRace(const QString &folder, const std::function<bool()> &lost)
{
    std::set<SaveFailure::Kind> failures;
    const QDeadlineTimer deadline(raceMilliseconds);
    while (!deadline.hasExpired() && !lost()) {
        if (const std::optional<SaveFailure> failure = failureOf(saveWorld(exampleWorld(), folder)))
            failures.insert(failure->kind);
    }
    return failures;
}

// Puts a link to target and a regular file by turns in the place of name, each made
// under a spare name in swap and renamed over name, until stop is set.
void swapNames(const QString &swap, const QString &target, const QString &name,
               const std::atomic<bool> &stop)
{
    const QByteArray regular = QFile::encodeName(swap + u"/regular"_s);
    const QByteArray spare = QFile::encodeName(swap + u"/spare"_s);
    const QByteArray link = QFile::encodeName(target);
    const QByteArray place = QFile::encodeName(name);
    for (bool linkNext = true; !stop; linkNext = !linkNext) {
        const bool made = linkNext ? symlink(link.constData(), spare.constData()) == 0
                                   : ::link(regular.constData(), spare.constData()) == 0;
        if (made)
            rename(spare.constData(), place.constData());
    }
}

#endif

} // namespace

class TestSaveRaces : public QObject
{
    Q_OBJECT

private slots:
    void linkSwappedInMidSave_data();
    void linkSwappedInMidSave();
    void linkPlantedByAnotherUser();
    void twoEditorsSaveAtOnce();
};

void TestSaveRaces::linkSwappedInMidSave_data()
{
    QTest::addColumn<bool>("device"); // a device node of the test's own, else a named pipe
    QTest::newRow("link to a device node") << true;
    QTest::newRow("link to a named pipe") << false;
}

// svet.xml turns into a link to a special file and back while the world is saved; the
// special file must stay what it is, and nothing may be left beside the world. A save
// fails only for the special file or for the name that changed under it.
void TestSaveRaces::linkSwappedInMidSave()
{
#ifdef Q_OS_UNIX
    QFETCH(bool, device);
    QTemporaryDir sandbox;
    const QDir root = resolvedRoot(sandbox);
    QVERIFY(root.mkdir(u"program"_s) && root.mkdir(u"other"_s) && root.mkdir(u"swap"_s));
    const QString special = root.filePath(u"other/special"_s);
    const mode_t kind = device ? S_IFCHR : S_IFIFO;
    if (device && !makeDevice(special))
        QSKIP("making a device node needs root");
    if (!device)
        QVERIFY(makePipe(special));
    QVERIFY(writeFile(root.filePath(u"swap/regular"_s), "old world"));
    const QString name = root.filePath(u"program/svet.xml"_s);
    QVERIFY(writeFile(name, "old world"));

    std::atomic<bool> stop = false;
    std::thread swapper(swapNames, root.filePath(u"swap"_s), special, name, std::cref(stop));
    const std::set<SaveFailure::Kind> failures =
        saveDuringRace(root.filePath(u"program"_s), [&] { return kindAt(special) != kind; });
    stop = true;
    swapper.join();

    using enum SaveFailure::Kind;
    for (const SaveFailure::Kind failure : failures)
        QVERIFY2(failure == NotARegularFile || failure == ChangedDuringSave,
                 qPrintable(QString::number(int(failure))));
    QCOMPARE(kindAt(special), kind);
    QCOMPARE(root.entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList({u"other"_s, u"program"_s, u"swap"_s}));
    QCOMPARE(allEntriesOf(root.filePath(u"other"_s)), QStringList({u"special"_s}));
    QCOMPARE(allEntriesOf(root.filePath(u"program"_s)), QStringList({u"svet.xml"_s}));
#else
    QSKIP("links, device nodes and named pipes as tested here are POSIX");
#endif
}

// Another user plants a link to a file of the saving user as svet.xml in a sticky
// folder that everyone may write to, and takes it away again, over and over; the file
// the link names must never be written.
void TestSaveRaces::linkPlantedByAnotherUser()
{
#ifdef Q_OS_UNIX
    if (geteuid() != 0)
        QSKIP("acting as another user needs root");
    QTemporaryDir sandbox;
    const QDir root = resolvedRoot(sandbox);
    // Others may pass through the sandbox to its shared folder, and read nothing else.
    QVERIFY(chmod(QFile::encodeName(root.path()).constData(), 0711) == 0);
    QVERIFY(root.mkdir(u"shared"_s) && root.mkdir(u"mine"_s));
    const QString shared = root.filePath(u"shared"_s);
    QVERIFY(chmod(QFile::encodeName(shared).constData(), 01777) == 0);
    const QString victim = root.filePath(u"mine/victim.xml"_s);
    QVERIFY(writeFile(victim, "victim"));

    const QByteArray target = QFile::encodeName(victim);
    const QByteArray planted = QFile::encodeName(shared + u"/svet.xml"_s);
    const pid_t planter = startAs(unusedUserId(), [&] {
        const QDeadlineTimer deadline(raceMilliseconds * 3);
        while (!deadline.hasExpired()) {
            if (symlink(target.constData(), planted.constData()) == 0)
                unlink(planted.constData());
        }
        return 0;
    });
    QVERIFY(planter > 0);
    // A file that a save made in the shared folder stops the planting, as the other
    // user may not remove it: it is removed for the next round.
    const QString saved = shared + u"/svet.xml"_s;
    (void)saveDuringRace(shared, [&] {
        if (kindAt(saved) == S_IFREG)
            QFile::remove(saved);
        return contentOf(victim) != "victim";
    });
    kill(planter, SIGKILL);
    (void)exitStatusOf(planter);

    QCOMPARE(contentOf(victim), QByteArray("victim"));
    QCOMPARE(filesIn(root.filePath(u"mine"_s)), QStringList({u"victim.xml"_s}));
    const QStringList left = allEntriesOf(shared);
    QVERIFY2(left.isEmpty() || left == QStringList({u"svet.xml"_s}), qPrintable(left.join(u' ')));
#else
    QSKIP("sticky folders and other users are POSIX");
#endif
}

// Two editors save the same world again and again at the same time: each one's
// clean-up of leftovers must leave the other's temporary file alone, so that no save
// fails and nothing is left beside the world.
void TestSaveRaces::twoEditorsSaveAtOnce()
{
#ifdef Q_OS_UNIX
    QTemporaryDir folder;
    QProcess editors[2];
    for (QProcess &editor : editors)
        editor.start(QStringLiteral(SAVE_WORLD_LOOP), {folder.path(), u"500"_s});
    for (QProcess &editor : editors) {
        QVERIFY(editor.waitForFinished(-1));
        QCOMPARE(editor.exitStatus(), QProcess::NormalExit);
        QCOMPARE(editor.exitCode(), 0);
    }
    QCOMPARE(contentOf(folder.filePath(u"svet.xml"_s)), exampleWorldFile());
    QCOMPARE(allEntriesOf(folder.path()), QStringList({u"svet.xml"_s}));
#else
    QSKIP("the editors' saver as tested here is POSIX");
#endif
}

QTEST_GUILESS_MAIN(TestSaveRaces)
#include "test_save_races.moc"
