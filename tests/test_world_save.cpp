/*
 * Runs saveWorld against real folders and checks three things: the failure it reports, the bytes
 * in the world file and the entries left beside it. A typical test builds a temporary sandbox,
 * notes what stands there, saves a snapshot and compares all of that again, so a stray temporary
 * file or a changed link counts as an error. Cases that need another user, a file size limit or a
 * crash run the save in a child process, whose exit status or leftovers carry the result back.
 * Tests that depend on POSIX behaviour skip themselves elsewhere, and some also skip when not run
 * as root or when strace is absent.
 */
#include "file_size_limit.h"
#include "other_user.h"
#include "posix_entries.h"
#include "save_failures.h"
#include "special_files.h"
#include "world_file_name.h"
#include "world_files.h"
#include "world_save.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#ifdef Q_OS_LINUX
#include <sys/inotify.h>
#endif

using namespace Qt::StringLiterals;

namespace {

// The start-up map with one painted field.
WorldSnapshot paintedWorld()
{
    WorldSnapshot world = startWorld(10, 10);
    // Cell 25 holds type, text and a third value in one string, split by semicolons.
    // writesTheWorldFile looks for the same three parts in field 25 of the file, as t = 2, u =
    // Beruška and c = 3.
    world.cells[25] = u"2;Beruška;3"_s;
    return world;
}

// The painted map under another world name. The name setting decides the file's name as well as
// the name element inside it, so the tests of names need to change nothing else.
WorldSnapshot named(const QString &name)
{
    WorldSnapshot world = paintedWorld();
    world.settings[std::size_t(WorldSetting::Name)] = name;
    return world;
}

#ifdef Q_OS_UNIX

// Whether a save of the example world into folder, made by user in a child process,
// ends as expected; the child tells what it got otherwise.
bool savesAs(uid_t user, const QString &folder, const std::optional<SaveFailure> &expected)
{
    // The comparison happens inside the child, because only an exit status comes back to the
    // parent: 0 for the expected outcome and 1 for any other.
    const pid_t saver = startAs(user, [&] {
        const std::optional<SaveFailure> failure = failureOf(saveWorld(exampleWorld(), folder));
        // The parent learns no more than that the outcome differed, so the child itself prints the
        // failure it got.
        if (failure != expected)
            qWarning("%s", toString(failure));
        return failure == expected ? 0 : 1;
    });
    // A child that could not be started counts as a failed check too, and is not waited for.
    return saver > 0 && exitStatusOf(saver) == 0;
}

// What stands in a folder: every entry with its kind and, for a link, its target.
QStringList entriesOf(const QString &folder)
{
    // Two such lists are compared before and after a save. A link replaced by a regular file of
    // the same name changes its line by kind and target, which a list of names alone would miss.
    QStringList entries;
    for (const QString &name : allEntriesOf(folder)) {
        const QString path = QDir(folder).filePath(name);
        entries << u"%1 %2 %3"_s.arg(name).arg(kindAt(path)).arg(QFile::symLinkTarget(path));
    }
    return entries;
}

// svet.xml in the folder "program" of a sandbox that any user may pass through, holding
// old and owned by the user who saves. Root may make files in any folder, so a save of
// root's runs as a user of no account.
struct SaversWorld
{
    QString folder;
    QString path;
    uid_t user;
};

// Builds the sandbox for a save by a user who may not be the one running the test. Any step that
// fails gives nullopt, so the caller has to check the result before using it. The program folder
// itself stays with the user who runs the test.
std::optional<SaversWorld> saversWorld(const QDir &root, const QByteArray &old)
{
    // The designated initialisers follow the order of the fields, and path has to stay inside
    // folder, since the tests save into the one and read the other.
    const SaversWorld world{.folder = root.filePath(u"program"_s),
                            .path = root.filePath(u"program/svet.xml"_s),
                            .user = geteuid() == 0 ? unusedUserId() : geteuid()};
    // A QTemporaryDir is open to its owner alone, so 0711 adds the right to pass through without
    // the right to list. The mode has to be set before another user saves below it, and the file
    // is given away last, once it has been written.
    if (chmod(QFile::encodeName(root.path()).constData(), 0711) != 0 || !root.mkdir(u"program"_s) ||
        !writeFile(world.path, old) ||
        lchown(QFile::encodeName(world.path).constData(), world.user, world.user) != 0)
        return std::nullopt;
    return world;
}

#endif

#ifdef Q_OS_LINUX

// The names of the entries that were opened in a folder while it was watched.
class OpenedEntries
{
public:
    // Non-blocking, so that names() ends when no event is waiting instead of hanging.
    // Close-on-exec keeps the descriptor out of programs started meanwhile.
    explicit OpenedEntries(const QString &folder) : m_watch(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        // A watch on a folder also reports the opening of its direct entries, with their names.
        // Opens made before this call are not seen, so the object has to be made after the test
        // has set up its files.
        inotify_add_watch(m_watch, QFile::encodeName(folder).constData(), IN_OPEN);
    }
    ~OpenedEntries() { close(m_watch); }

    // Reads the waiting events and thereby removes them: a second call returns only what was
    // opened since the first. A name appears once for each event read, so it may come up more than
    // once.
    QStringList names() const
    {
        QStringList opened;
        // The buffer is read as inotify_event structures, so it needs their alignment and not just
        // that of char.
        alignas(inotify_event) char events[4096];
        // One read may deliver several events. The loop ends when read returns -1 because the
        // queue is empty.
        for (ssize_t size; (size = read(m_watch, events, sizeof events)) > 0;) {
            for (ssize_t at = 0; at < size;) {
                const auto *event = reinterpret_cast<const inotify_event *>(events + at);
                // An event without a name concerns the watched folder itself, as when it is opened
                // for listing, and is no entry of it.
                if (event->len > 0)
                    opened << QFile::decodeName(event->name);
                // Events differ in length: the fixed part is followed by len bytes of name,
                // padding included. Stepping by the fixed size alone would land in the middle of a
                // name.
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        }
        return opened;
    }

private:
    // The inotify descriptor, owned by this object and closed in its destructor, which ends the
    // watch as well.
    int m_watch;
};

#endif

} // namespace

// Qt Test calls the private slots as tests. A slot whose name ends in _data fills the table for
// the slot without that ending, which then runs once for each row. The tests share no fields: what
// one needs it builds in its own temporary folder, so they can run alone or in any order.
class TestWorldSave : public QObject
{
    Q_OBJECT

private slots:
    void joinsFolderAndName_data();
    void joinsFolderAndName();
    void tellsStorableNames_data();
    void tellsStorableNames();
    void writesTheWorldFile();
    void savesOneFileForOneName_data();
    void savesOneFileForOneName();
    void replacesAnOlderFile();
    void keepsTheFilesMode_data();
    void keepsTheFilesMode();
    void emptyNameWritesDotXml();
    void refusedNameWritesNothing_data();
    void refusedNameWritesNothing();
    void nameLengthCountsCharacters_data();
    void nameLengthCountsCharacters();
    void refusedSizeWritesNothing_data();
    void refusedSizeWritesNothing();
    void readOnlyFileIsKept();
    void failedWriteKeepsTheOldFile();
    void followsLinksToRegularFiles_data();
    void followsLinksToRegularFiles();
    void refusesWhatIsNoRegularFile_data();
    void refusesWhatIsNoRegularFile();
    void createsNoMissingFolder_data();
    void createsNoMissingFolder();
    void followsAsManyLinksAsTheKernel_data();
    void followsAsManyLinksAsTheKernel();
    void linksInSharedFolders_data();
    void linksInSharedFolders();
    void crashedSavesLeaveNothing();
    void keepsWhatNoSaveLeftBehind_data();
    void keepsWhatNoSaveLeftBehind();
    void syncsTheFolderAfterTheRename_data();
    void syncsTheFolderAfterTheRename();
    void writesInPlaceWhereTheFolderRefuses_data();
    void writesInPlaceWhereTheFolderRefuses();
    void killedInPlaceSavesLeaveNoEmptyFile();
    void keepsAnotherUsersFileInAStickyFolder();
};

void TestWorldSave::joinsFolderAndName_data()
{
    // QFETCH and QTEST find a column by its name and type, so both have to match between this
    // table and the test that reads it.
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("path");

    QTest::newRow("folder") << u"/home/eva/orvanta"_s << u"svet"_s
                            << u"/home/eva/orvanta/svet.xml"_s;
    QTest::newRow("short folder") << u"/ab"_s << u"svet"_s << u"/ab/svet.xml"_s;
    QTest::newRow("trailing separator") << u"/home/eva/"_s << u"svet"_s << u"/home/eva/svet.xml"_s;
    QTest::newRow("root") << u"/"_s << u"svet"_s << u"/svet.xml"_s;
    QTest::newRow("drive root") << u"C:/"_s << u"svet"_s << u"C:/svet.xml"_s;
    // A backslash at the end counts as a separator too and is kept as it was given.
    QTest::newRow("drive root, backslash") << u"C:\\"_s << u"svet"_s << u"C:\\svet.xml"_s;
    QTest::newRow("Windows folder")
        << u"C:/Hry/Orvanta"_s << u"Můj svět"_s << u"C:/Hry/Orvanta/Můj svět.xml"_s;
    QTest::newRow("empty name") << u"D:/x"_s << u""_s << u"D:/x/.xml"_s;
    // The name is brought into composed form: u with U+030A becomes U+016F, and n with U+030C
    // becomes U+0148. Five UTF-16 units shrink to three.
    QTest::newRow("decomposed letters")
        << u"/home/eva"_s << u"Ku\u030An\u030C"_s << u"/home/eva/K\u016F\u0148.xml"_s;
    // Composing also replaces signs that Unicode holds equal to a letter: U+212A becomes a plain
    // K, and U+2126 becomes the Greek letter U+03A9.
    QTest::newRow("Kelvin and Ohm signs")
        << u"/home/eva"_s << u"\u212A \u2126"_s << u"/home/eva/K \u03A9.xml"_s;
}

void TestWorldSave::joinsFolderAndName()
{
    QFETCH(QString, folder);
    QFETCH(QString, name);
    // QTEST compares the result with the column of that name in the current row.
    QTEST(worldFilePath(folder, name), "path");
}

void TestWorldSave::tellsStorableNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("storable");

    // Many of these are near misses of device names: COM0 and LPT10 lie outside the numbers 1 to
    // 9, CONSOLE and xCON only contain CON, and a superscript 4 or 0 does not count as a digit
    // there, unlike ¹, ² and ³ in the list below.
    for (const QString &name :
         {u"svet"_s, u""_s, u"Můj svět 2"_s, u".."_s, u"a.b"_s, u"COM0"_s, u"CONSOLE"_s, u"LPT10"_s,
          u"xCON"_s, u"A&B"_s, u"20 znaků je maximum"_s, u"COM⁴"_s, u"LPT⁰"_s, u"COM¹0"_s,
          u"xCOM¹"_s})
        QTest::newRow(qPrintable(u"storable: "_s + name)) << name << true;
    // Separators, the other characters Windows forbids, control characters and device names. Case
    // does not matter for a device, nor does what follows the first dot, nor blanks before it:
    // "CON .x" comes down to CON, and "Com² .x.y" to COM².
    for (const QString &name :
         {u"a/b"_s,       u"a\\b"_s,     u"../x"_s, u"/etc/x"_s,  u"C:x"_s,    u"a<b"_s,
          u"a>b"_s,       u"\"q\""_s,    u"a|b"_s,  u"a?"_s,      u"a*"_s,     u"tab\there"_s,
          u"line\nend"_s, u"CON"_s,      u"con"_s,  u"Con.txt"_s, u"CON .x"_s, u"PRN"_s,
          u"AUX"_s,       u"NUL"_s,      u"COM1"_s, u"com9"_s,    u"LPT1"_s,   u"Lpt9.a.b"_s,
          u"COM¹"_s,      u"com²"_s,     u"COM³"_s, u"LPT¹"_s,    u"lpt²"_s,   u"LPT³.txt"_s,
          u"COM¹ "_s,     u"Com² .x.y"_s})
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
    QCOMPARE(failureOf(saveWorld(exampleWorld(), folder.path())), std::nullopt);
    // Compared byte for byte, so line ends and encoding are checked along with the content.
    QCOMPARE(contentOf(folder.filePath(u"svet.xml"_s)), exampleWorldFile());
    // The second save goes to the same name and thus over the first file.
    QCOMPARE(failureOf(saveWorld(paintedWorld(), folder.path())), std::nullopt);
    // The letter š has to come out as the single byte 0x9A, not as two bytes of UTF-8. The hex
    // escape ends before the k, which is no hex digit, so the literal needs no split.
    QVERIFY(contentOf(folder.filePath(u"svet.xml"_s))
                .contains("\r\n<fld><id>25</id><t>2</t><u>Beru\x9Aka</u><c>3</c></fld>\r\n"));
    // One entry after two saves: the second made no file of another name and left nothing of its
    // own work.
    QCOMPARE(filesIn(folder.path()), QStringList({u"svet.xml"_s}));
}

void TestWorldSave::savesOneFileForOneName_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("typed"); // the same name as a person sees it
    QTest::addColumn<QString>("file");

    QTest::newRow("decomposed letters")
        << u"Ku\u030An\u030C"_s << u"K\u016F\u0148"_s << u"K\u016F\u0148.xml"_s;
    QTest::newRow("Kelvin sign") << u"\u212Aelvin"_s << u"Kelvin"_s << u"Kelvin.xml"_s;
    QTest::newRow("Ohm sign") << u"\u2126m"_s << u"\u03A9m"_s << u"\u03A9m.xml"_s;
}

// A name that looks the same is saved into the same file, however it was entered.
void TestWorldSave::savesOneFileForOneName()
{
    QFETCH(QString, pasted);
    QFETCH(QString, typed);
    QFETCH(QString, file);
    QTemporaryDir folder;
    QCOMPARE(failureOf(saveWorld(named(pasted), folder.path())), std::nullopt);
    QCOMPARE(filesIn(folder.path()), QStringList({file}));
    // The second save uses the other spelling. Were the names not brought to one form, a second
    // file would appear, and the two would look alike in a folder listing.
    QCOMPARE(failureOf(saveWorld(named(typed), folder.path())), std::nullopt);
    QCOMPARE(filesIn(folder.path()), QStringList({file}));
}

void TestWorldSave::replacesAnOlderFile()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(u"svet.xml"_s);
    // A filler that shares nothing with a world file, so any rest of it after the save breaks the
    // comparison below.
    QVERIFY(writeFile(path, QByteArray(5000, 'x')));
    QCOMPARE(failureOf(saveWorld(exampleWorld(), folder.path())), std::nullopt);
    QCOMPARE(contentOf(path), exampleWorldFile());
    // Once more, now over a file that a save has made itself and not over one the test wrote.
    QCOMPARE(failureOf(saveWorld(exampleWorld(), folder.path())), std::nullopt);
    QCOMPARE(contentOf(path), exampleWorldFile());
    QCOMPARE(filesIn(folder.path()), QStringList({u"svet.xml"_s}));
}

void TestWorldSave::keepsTheFilesMode_data()
{
    QTest::addColumn<int>("mode"); // none that a new file gets under a usual umask
    // A umask of 022 gives a new file 0644, 002 gives 0664 and 077 gives 0600. Neither 0640 nor
    // 0604 is among them, so a match after the save means the mode was carried over and not there
    // by chance.
    QTest::newRow("owner writes, group reads") << 0640;
    QTest::newRow("owner writes, others read") << 0604;
}

// The world file is replaced by a new one, which gets the old one's permissions.
void TestWorldSave::keepsTheFilesMode()
{
#ifdef Q_OS_UNIX
    QFETCH(int, mode);
    QTemporaryDir folder;
    const QString path = folder.filePath(u"svet.xml"_s);
    const QByteArray file = QFile::encodeName(path);
    QVERIFY(writeFile(path, "old world"));
    QVERIFY(chmod(file.constData(), mode_t(mode)) == 0);
    struct stat before;
    QVERIFY(stat(file.constData(), &before) == 0);
    QCOMPARE(failureOf(saveWorld(exampleWorld(), folder.path())), std::nullopt);
    struct stat after;
    QVERIFY(stat(file.constData(), &after) == 0);
    // Another inode number shows that the file was replaced and not written over. Without this
    // check the mode would be kept trivially, because the file would be the same one.
    // writesInPlaceWhereTheFolderRefuses asks for the opposite.
    QVERIFY(after.st_ino != before.st_ino);
    // The mask drops the file type and leaves the permissions with the set-id and sticky bits.
    QCOMPARE(after.st_mode & 07777, mode_t(mode));
    QCOMPARE(contentOf(path), exampleWorldFile());
#else
    QSKIP("file modes as tested here are POSIX");
#endif
}

void TestWorldSave::emptyNameWritesDotXml()
{
    QTemporaryDir folder;
    QCOMPARE(failureOf(saveWorld(named(u""_s), folder.path())), std::nullopt);
    // With no name before it, the extension is the whole file name. Such a file is hidden on Unix,
    // which is why it is read by its path here.
    const QByteArray bytes = contentOf(folder.filePath(u".xml"_s));
    QVERIFY(bytes.contains("\r\n<name></name>\r\n"));
}

void TestWorldSave::refusedNameWritesNothing_data()
{
    QTest::addColumn<QString>("name");
    // Each path-like name here would put the file outside the program folder or below it if it
    // were simply joined to the path.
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
    // The subfolder has to exist. Otherwise "sub/unik" would fail for want of a folder, and the
    // test would pass without the name being refused.
    QVERIFY(QDir().mkpath(folder + u"/sub"_s));
    // The failure quotes the name as it was entered, joined to the folder without being resolved:
    // for "../unik" the file is "program/../unik.xml" below the sandbox.
    const SaveFailure refused{.kind = SaveFailure::Kind::NameNotAFileName,
                              .file = folder + u"/"_s + name + u".xml"_s,
                              .text = name};
    QCOMPARE(failureOf(saveWorld(named(name), folder)), refused);
    // The parent, the folder and its subfolder are the places where these names could lead. Hidden
    // files are listed too, because a save's temporary file starts with a dot.
    QCOMPARE(QDir(parent.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList());
    QCOMPARE(QDir(folder + u"/sub"_s).entryList(QDir::Files | QDir::Hidden), QStringList());
}

void TestWorldSave::nameLengthCountsCharacters_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("limit"); // that the name is refused for passing; 0 when it is saved
    const QString accented = u"e\u0301"_s; // one letter, two UTF-16 units
    const QString ladybird = u"🐞"_s;       // one character, a surrogate pair
    // The blanks count: 5 + 1 + 5 + 1 + 1 + 1 + 6 makes 20, the longest name that is saved. The
    // next row adds one digit and is refused.
    QTest::newRow("20 letters") << u"Jarní louka u potoka"_s << 0;
    QTest::newRow("21 letters") << u"Jarní louka u potoka2"_s << 20;
    // Forty UTF-16 units that read as 20 letters, so a count of units would refuse a name that has
    // to be saved.
    QTest::newRow("20 letters with their accents apart") << accented.repeated(20) << 0;
    QTest::newRow("21 letters with their accents apart") << accented.repeated(21) << 20;
    // Again 40 units, but here composing does not shorten the name. A surrogate pair has to count
    // as one character.
    QTest::newRow("20 emoji") << ladybird.repeated(20) << 0;
    QTest::newRow("21 emoji") << ladybird.repeated(21) << 20;
    QTest::newRow("30 accents on a letter") << u"a"_s + u"\u0301"_s.repeated(30) << 0;
    // The accents are counted with the letter taken apart. In composed form the first one merges
    // with the a into á, which would leave 30 and let the name through.
    QTest::newRow("31 accents on a letter") << u"a"_s + u"\u0301"_s.repeated(31) << 30;
    // U+0344 stands for two marks, U+0308 and U+0301, so 16 of them count as 32 and pass the limit
    // of 30. The blank before them is what carries them.
    QTest::newRow("16 accents that are two each") << u"Louka "_s + u"\u0344"_s.repeated(16) << 30;
}

// No longer than the name box takes, nor with more accents on a letter, so that the file
// opens again.
void TestWorldSave::nameLengthCountsCharacters()
{
    QFETCH(QString, name);
    QFETCH(int, limit);
    QTemporaryDir folder;
    // The expected path comes from worldFilePath, since the file carries the composed form of the
    // name and not the one in the row.
    const QString file = worldFilePath(folder.path(), name);
    if (limit == 0) {
        QCOMPARE(failureOf(saveWorld(named(name), folder.path())), std::nullopt);
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files),
                 QStringList{QFileInfo(file).fileName()});
        return;
    }
    // The limit in the row also tells the kind of refusal: 20 is the length of the name, and the
    // other value, 30, is the number of marks on one letter.
    const SaveFailure refused{.kind = limit == 20 ? SaveFailure::Kind::NameTooLong
                                                  : SaveFailure::Kind::NameTooManyMarks,
                              .file = file,
                              .text = name,
                              .limit = limit};
    QCOMPARE(failureOf(saveWorld(named(name), folder.path())), refused);
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

void TestWorldSave::refusedSizeWritesNothing_data()
{
    QTest::addColumn<int>("cols");
    QTest::addColumn<int>("setting");
    QTest::addColumn<QString>("text");
    QTest::addColumn<SaveFailure>("refused"); // without the file
    using enum SaveFailure::Kind;
    // Both helpers expect the text back exactly as typed, together with the size the map really
    // has, 10 in each row.
    const auto width = [](const QString &text) {
        return SaveFailure{.kind = WidthNotOfTheMap, .text = text, .mapSize = 10};
    };
    const auto height = [](const QString &text) {
        return SaveFailure{.kind = HeightNotOfTheMap, .text = text, .mapSize = 10};
    };
    // The setting travels through the table as an int, a type that Qt Test columns take without
    // being declared to the meta-type system.
    const int w = int(WorldSetting::Width);
    const int h = int(WorldSetting::Height);
    QTest::newRow("typed width") << 10 << w << u"12"_s << width(u"12"_s);
    // Read as a number this would be the map's own width, yet the trailing blank is enough for a
    // refusal.
    QTest::newRow("width with a blank") << 10 << w << u"10 "_s << width(u"10 "_s);
    QTest::newRow("width not a number") << 10 << w << u"abc"_s << width(u"abc"_s);
    // Refused for the same reason as 12: it is not the width of this map. No separate failure is
    // expected for its size.
    QTest::newRow("too wide for ids") << 10 << w << u"300"_s << width(u"300"_s);
    QTest::newRow("typed height") << 10 << h << u"4"_s << height(u"4"_s);
    QTest::newRow("empty height") << 10 << h << u""_s << height(u""_s);
}

void TestWorldSave::refusedSizeWritesNothing()
{
    QFETCH(int, cols);
    QFETCH(int, setting);
    QFETCH(QString, text);
    QFETCH(SaveFailure, refused);
    QTemporaryDir folder;
    // The columns are the second argument. The map keeps this size while the setting is changed
    // below, which produces the mismatch under test.
    WorldSnapshot world = startWorld(10, cols);
    world.settings[setting] = text;
    // The folder's path is known only now, so the file is filled in here and not in the table.
    refused.file = folder.filePath(u"svet.xml"_s);
    QCOMPARE(failureOf(saveWorld(world, folder.path())), refused);
    QCOMPARE(filesIn(folder.path()), QStringList());
}

void TestWorldSave::readOnlyFileIsKept()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(u"svet.xml"_s);
    QVERIFY(writeFile(path, "old world"));
    // A rename needs write permission on the folder, not on the file it replaces, so the system
    // itself would let a new file take this one's place. The save has to look at the file's own
    // permissions. The test does not skip for root, so the refusal is expected there as well.
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    const SaveFailure refused{.kind = SaveFailure::Kind::ReadOnly, .file = path, .path = path};
    QCOMPARE(failureOf(saveWorld(paintedWorld(), folder.path())), refused);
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
        // Has to come before the first write past the limit. With the signal ignored, the write
        // fails with EFBIG, and the save can report it.
        ignoreFileSizeLimitSignal();
        // Soft and hard limit alike. A process without privileges cannot raise its hard limit
        // again, so the limit is set in the child and not in the test itself.
        const rlimit limit{1000, 1000};
        setrlimit(RLIMIT_FSIZE, &limit);
        const std::optional<SaveFailure> failure =
            failureOf(saveWorld(paintedWorld(), folder.path()));
        const SaveFailure expected{
            .kind = SaveFailure::Kind::CannotWrite,
            .file = path,
            .path = path,
            .reason = {.cause = SystemReason::Cause::FileTooLarge, .text = qt_error_string(EFBIG)}};
        // Exit status 2 means the save went through, 3 that it failed as expected and 4 that it
        // failed otherwise. _exit leaves at once, without running the exit handlers and buffers
        // copied from the parent.
        _exit(!failure ? 2 : *failure == expected ? 3 : 4);
    }
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    // A status holds an exit code only when the child ended by itself, so this comes before
    // WEXITSTATUS. A child ended by a signal is reported with the signal's name.
    QVERIFY2(WIFEXITED(status), WIFSIGNALED(status) ? strsignal(WTERMSIG(status)) : "stopped");
    QCOMPARE(WEXITSTATUS(status), 3);
    QCOMPARE(contentOf(path), QByteArray("old world"));
    // The partly written temporary file has to be gone as well.
    QCOMPARE(filesIn(folder.path()), QStringList({u"svet.xml"_s}));
#else
    QSKIP("needs a file size limit, which only POSIX systems have");
#endif
}

void TestWorldSave::followsLinksToRegularFiles_data()
{
    QTest::addColumn<QString>("link");   // svet.xml's target, beside the folder "games"
    QTest::addColumn<QString>("second"); // games/second's target, when not empty
    // SANDBOX stands for the temporary folder, whose path is not known until the test runs.
    QTest::newRow("absolute link") << u"SANDBOX/games/world.xml"_s << QString();
    QTest::newRow("relative link") << u"../games/world.xml"_s << QString();
    // A relative target counts from the folder the link stands in: the first link leads out of
    // "program", the second from "games" to its neighbour.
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
    // Taken after the links are made and before the save, as the state both folders must have
    // again afterwards.
    const QStringList program = entriesOf(root.filePath(u"program"_s));
    const QStringList games = entriesOf(root.filePath(u"games"_s));

    QCOMPARE(failureOf(saveWorld(exampleWorld(), root.filePath(u"program"_s))), std::nullopt);
    // The new content arrives at the end of the chain and not at the name the save was given.
    QCOMPARE(contentOf(world), exampleWorldFile());
    // svet.xml has to be a link with the same target still. A rename onto it would have put a
    // regular file in its place and left the real world old.
    QCOMPARE(entriesOf(root.filePath(u"program"_s)), program);
    // Replacing the target means working in its folder, so this is where a leftover temporary file
    // would show.
    QCOMPARE(entriesOf(root.filePath(u"games"_s)), games);
#else
    QSKIP("symbolic links as tested here are POSIX");
#endif
}

void TestWorldSave::refusesWhatIsNoRegularFile_data()
{
    QTest::addColumn<QString>("entry");       // what is made in svet.xml's place
    QTest::addColumn<SaveFailure>("refused"); // without the file; SANDBOX for its folder
    using enum SaveFailure::Kind;
    using Entry = SaveFailure::Entry;
    // The path in the failure is the entry found at the end of the links, while the field for the
    // file holds the name the save was given.
    const auto notRegular = [](const QString &path, Entry entry) {
        return SaveFailure{.kind = NotARegularFile, .path = path, .entry = entry};
    };
    const QString own = u"SANDBOX/program/svet.xml"_s;
    QTest::newRow("named pipe") << u"fifo"_s << notRegular(own, Entry::NamedPipe);
    QTest::newRow("folder") << u"folder"_s << notRegular(own, Entry::Folder);
    QTest::newRow("socket") << u"socket"_s << notRegular(own, Entry::Socket);
    QTest::newRow("device") << u"device"_s << notRegular(own, Entry::Device);
    QTest::newRow("link to a named pipe")
        << u"link:../other/pipe"_s << notRegular(u"SANDBOX/other/pipe"_s, Entry::NamedPipe);
    QTest::newRow("link to a folder")
        << u"link:../other"_s << notRegular(u"SANDBOX/other"_s, Entry::Folder);
    // This path holds no SANDBOX, so the replacement in the test leaves it as it is.
    QTest::newRow("link to the root") << u"link:/"_s << notRegular(u"/"_s, Entry::Folder);
    // A device of the test's own: a fault must not turn the system's /dev/null into a file.
    QTest::newRow("link to a device")
        << u"link:../other/device"_s << notRegular(u"SANDBOX/other/device"_s, Entry::Device);
    QTest::newRow("dangling link")
        << u"link:../other/missing.xml"_s
        << SaveFailure{.kind = DanglingLink, .path = u"SANDBOX/other/missing.xml"_s};
    // The link goes through "linked", but the failure has to name "other", the folder that it
    // leads to.
    QTest::newRow("dangling link through a linked folder")
        << u"link:../linked/missing.xml"_s
        << SaveFailure{.kind = DanglingLink, .path = u"SANDBOX/other/missing.xml"_s};
    // Here the folder of the target is missing too. That still counts as a dangling link, and the
    // path is given in full, down to the file.
    QTest::newRow("dangling link into no folder")
        << u"link:../none/x.xml"_s
        << SaveFailure{.kind = DanglingLink, .path = u"SANDBOX/none/x.xml"_s};
    // The chain has no end, so only the limit on links stops it. The path is that of the link
    // itself.
    QTest::newRow("link to itself")
        << u"link:svet.xml"_s << SaveFailure{.kind = TooManyLinks, .path = own};
}

void TestWorldSave::refusesWhatIsNoRegularFile()
{
#ifdef Q_OS_UNIX
    QFETCH(QString, entry);
    QFETCH(SaveFailure, refused);
    QTemporaryDir sandbox;
    // The expected paths are compared as text with those the save reports after following links,
    // so the sandbox has to be spelled in the same way.
    const QDir root = resolvedRoot(sandbox);
    QVERIFY(root.mkdir(u"program"_s) && root.mkdir(u"other"_s));
    QVERIFY(makeLink(u"other"_s, root.filePath(u"linked"_s)));
    QVERIFY(makePipe(root.filePath(u"other/pipe"_s)));
    const QString name = root.filePath(u"program/svet.xml"_s);
    // Matches both "device" and "link:../other/device". The first needs the node in svet.xml's
    // place, the second beside the pipe in "other", where the link will point.
    if (entry.contains(u"device"_s)) {
        const QString device = entry == u"device"_s ? name : root.filePath(u"other/device"_s);
        if (!makeDevice(device))
            QSKIP("making a device node needs root");
    }
    // The plain device was made above and falls through this chain. For a link, mid(5) cuts off
    // the five characters of "link:" and leaves the target.
    if (entry == u"fifo"_s)
        QVERIFY(makePipe(name));
    else if (entry == u"folder"_s)
        QVERIFY(root.mkdir(u"program/svet.xml"_s));
    else if (entry == u"socket"_s)
        QVERIFY(makeSocket(name));
    else if (entry.startsWith(u"link:"_s))
        QVERIFY(makeLink(entry.mid(5), name));
    const QStringList program = entriesOf(root.filePath(u"program"_s));
    const QStringList other = entriesOf(root.filePath(u"other"_s));

    refused.file = name;
    // Rows without a SANDBOX in their path pass through unchanged.
    refused.path.replace(u"SANDBOX"_s, root.path());
    QCOMPARE(failureOf(saveWorld(paintedWorld(), root.filePath(u"program"_s))), refused);
    // The entry itself has to survive with its kind, and no temporary file may stand beside it.
    QCOMPARE(entriesOf(root.filePath(u"program"_s)), program);
    QCOMPARE(entriesOf(root.filePath(u"other"_s)), other);
    // A folder "none", made for the sake of the dangling link, would show up here.
    QCOMPARE(root.entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList({u"linked"_s, u"other"_s, u"program"_s}));
#else
    QSKIP("named pipes, sockets and devices as tested here are POSIX");
#endif
}

void TestWorldSave::createsNoMissingFolder_data()
{
    QTest::addColumn<QString>("folder"); // the save's folder in the empty sandbox
    QTest::newRow("the program's folder") << u"program"_s;
    QTest::newRow("a folder on the way") << u"games/program"_s;
}

// The program's folder was removed: the save makes neither a folder nor a file of its
// name in its place.
void TestWorldSave::createsNoMissingFolder()
{
#ifdef Q_OS_UNIX
    QFETCH(QString, folder);
    QTemporaryDir sandbox;
    const QDir root = resolvedRoot(sandbox);
    // The failure names the world file even where a folder further up is what is missing.
    const QString path = root.filePath(folder + u"/svet.xml"_s);
    const SaveFailure refused{
        .kind = SaveFailure::Kind::CannotCreate,
        .file = path,
        .path = path,
        .reason = {.cause = SystemReason::Cause::NoSuchEntry, .text = qt_error_string(ENOENT)}};
    QCOMPARE(failureOf(saveWorld(paintedWorld(), root.filePath(folder))), refused);
    // The whole sandbox has to stay empty: in the second row, making just "games" would already be
    // wrong.
    QCOMPARE(allEntriesOf(root.path()), QStringList());
#else
    QSKIP("the save's walk through folders is POSIX");
#endif
}

void TestWorldSave::followsAsManyLinksAsTheKernel_data()
{
    QTest::addColumn<int>("links");
    QTest::addColumn<bool>("followed");
    // Linux gives up with ELOOP beyond 40 links in one path. The two rows stand on either side of
    // that limit.
    QTest::newRow("40 links") << 40 << true;
    QTest::newRow("41 links") << 41 << false;
}

// svet.xml is the first link of a chain through the folder "chain" to games/world.xml.
void TestWorldSave::followsAsManyLinksAsTheKernel()
{
#ifdef Q_OS_UNIX
    QFETCH(int, links);
    QFETCH(bool, followed);
    QTemporaryDir sandbox;
    const QDir root = resolvedRoot(sandbox);
    QVERIFY(root.mkdir(u"program"_s) && root.mkdir(u"chain"_s) && root.mkdir(u"games"_s));
    const QString world = root.filePath(u"games/world.xml"_s);
    QVERIFY(writeFile(world, "old world"));
    QVERIFY(makeLink(u"../chain/1"_s, root.filePath(u"program/svet.xml"_s)));
    // svet.xml is the first link, so the folder "chain" gets links - 1 of them. For 40, the loop
    // makes 1 to 38, each pointing to the next number, and the line after it makes 39, which leads
    // to the world: 1 + 38 + 1 = 40.
    for (int link = 1; link < links - 1; ++link)
        QVERIFY(makeLink(QString::number(link + 1), root.filePath(u"chain/%1"_s.arg(link))));
    QVERIFY(makeLink(u"../games/world.xml"_s, root.filePath(u"chain/%1"_s.arg(links - 1))));

    const std::optional<SaveFailure> failure =
        failureOf(saveWorld(exampleWorld(), root.filePath(u"program"_s)));
    if (followed) {
        QCOMPARE(failure, std::nullopt);
        QCOMPARE(contentOf(world), exampleWorldFile());
    } else {
        // Of 41 links, chain/40 is the last. It is the one link too many, and the failure has to
        // name it.
        const SaveFailure refused{.kind = SaveFailure::Kind::TooManyLinks,
                                  .file = root.filePath(u"program/svet.xml"_s),
                                  .path = root.filePath(u"chain/40"_s)};
        QCOMPARE(failure, refused);
        QCOMPARE(contentOf(world), QByteArray("old world"));
    }
    // Holds for both outcomes: the world's folder gains no entry, whether the save went through or
    // not.
    QCOMPARE(filesIn(root.filePath(u"games"_s)), QStringList({u"world.xml"_s}));
#else
    QSKIP("symbolic links as tested here are POSIX");
#endif
}

void TestWorldSave::linksInSharedFolders_data()
{
    QTest::addColumn<int>("mode"); // the folder "shared"'s
    QTest::addColumn<bool>("othersLink");
    QTest::addColumn<bool>("othersFolder"); // "shared" belongs to the link's owner
    QTest::addColumn<bool>("linkedFolder"); // the program's folder is the link, not svet.xml
    QTest::addColumn<bool>("followed");
    // The rows follow the rule of Linux for protected links: in a folder that is both sticky and
    // writable by all, a link is followed only when it belongs to the user who follows it or to
    // the folder's owner.
    QTest::newRow("another user's link, sticky folder") << 01777 << true << false << false << false;
    // The rule covers links on the way to the folder as well, not just the last part of the path.
    QTest::newRow("another user's link to the folder, sticky folder")
        << 01777 << true << false << true << false;
    QTest::newRow("own link, sticky folder") << 01777 << false << false << false << true;
    QTest::newRow("the folder's owner's link, sticky folder")
        << 01777 << true << true << false << true;
    // The remaining rows each take away one half of the condition: 0777 has no sticky bit, and
    // 01775 gives others no right to write. Either way the link is followed.
    QTest::newRow("another user's link, folder not sticky")
        << 0777 << true << false << false << true;
    QTest::newRow("another user's link, sticky folder not writable by all")
        << 01775 << true << false << false << true;
}

// The world lies in "games"; a link to it in the folder "shared".
void TestWorldSave::linksInSharedFolders()
{
#ifdef Q_OS_UNIX
    QFETCH(int, mode);
    QFETCH(bool, othersLink);
    QFETCH(bool, othersFolder);
    QFETCH(bool, linkedFolder);
    QFETCH(bool, followed);
    if (othersLink && geteuid() != 0)
        QSKIP("giving a link to another user needs root");
    QTemporaryDir sandbox;
    const QDir root = resolvedRoot(sandbox);
    QVERIFY(root.mkdir(u"shared"_s) && root.mkdir(u"games"_s));
    const QString shared = root.filePath(u"shared"_s);
    QVERIFY(chmod(QFile::encodeName(shared).constData(), mode_t(mode)) == 0);
    // The folder gets the same id as the link below. The two have to agree, or the row would no
    // longer be about the folder owner's link.
    if (othersFolder)
        QVERIFY(chown(QFile::encodeName(shared).constData(), 4242, 4242) == 0);
    const QString world = root.filePath(u"games/svet.xml"_s);
    QVERIFY(writeFile(world, "old world"));
    // Either the link is the program folder itself and leads to "games", or it is svet.xml and
    // leads straight to the world. The world is the same file in both cases.
    const QString link = linkedFolder ? shared + u"/program"_s : shared + u"/svet.xml"_s;
    QVERIFY(makeLink(linkedFolder ? root.filePath(u"games"_s) : world, link));
    // lchown changes the link itself. chown would follow it and give away its target.
    if (othersLink)
        QVERIFY(lchown(QFile::encodeName(link).constData(), 4242, 4242) == 0);

    const QString folder = linkedFolder ? shared + u"/program"_s : shared;
    const std::optional<SaveFailure> failure = failureOf(saveWorld(exampleWorld(), folder));
    if (followed) {
        QCOMPARE(failure, std::nullopt);
        QCOMPARE(contentOf(world), exampleWorldFile());
    } else {
        // The path is the link that was refused and not what it points to, also when that link is
        // the folder.
        const SaveFailure refused{.kind = SaveFailure::Kind::SharedFolderLink,
                                  .file = folder + u"/svet.xml"_s,
                                  .path = link};
        QCOMPARE(failure, refused);
        QCOMPARE(contentOf(world), QByteArray("old world"));
    }
    // Followed or refused, the link has to remain a link.
    QCOMPARE(kindAt(link), mode_t(S_IFLNK));
    // The filters for hidden and system entries bring in dot files and special files too, so
    // nothing that a save adds can escape the list.
    QCOMPARE(QDir(shared).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                    QDir::NoDotAndDotDot),
             QStringList({QFileInfo(link).fileName()}));
#else
    QSKIP("sticky folders and link owners are POSIX");
#endif
}

// Savers killed at random moments leave their temporary files behind at times; the
// next save removes them, and only them. The world file is whole, old or new, after
// every kill.
void TestWorldSave::crashedSavesLeaveNothing()
{
#ifdef Q_OS_UNIX
    QTemporaryDir folder;
    const QString path = folder.filePath(u"svet.xml"_s);
    QVERIFY(writeFile(path, "old world"));
    // Like a save's own temporary files and yet not: another world's, another name, a
    // pipe, a folder and, where it can be made, another user's file.
    QVERIFY(writeFile(folder.filePath(u".jiny.xml:Ab12Cd"_s), "x"));
    QVERIFY(writeFile(folder.filePath(u"svet.xml.Ab12Cd"_s), "x"));
    QVERIFY(makePipe(folder.filePath(u".svet.xml:pipe00"_s)));
    QVERIFY(QDir(folder.path()).mkdir(u".svet.xml:folder"_s));
    if (geteuid() == 0) {
        const QString others = folder.filePath(u".svet.xml:others"_s);
        QVERIFY(writeFile(others, "x"));
        QVERIFY(lchown(QFile::encodeName(others).constData(), unusedUserId(), 0) == 0);
    }
    // Taken after the look-alikes are made and before the first saver starts. Anything beyond this
    // list is a saver's leftover.
    const QStringList kept = allEntriesOf(folder.path());

    int kills = 0;
    bool leftBehind = false;
    const QDeadlineTimer deadline(30000);
    // Goes on until there have been at least 100 kills and one of them left a file behind, but no
    // longer than 30 seconds. On a slow machine fewer kills will do, as long as a leftover was
    // seen.
    while ((!leftBehind || kills < 100) && !deadline.hasExpired()) {
        QProcess saver;
        saver.start(QStringLiteral(SAVE_WORLD_LOOP), {folder.path()});
        QVERIFY(saver.waitForStarted());
        // Between 5 and 25 milliseconds, since bounded() excludes its upper end. The fixed part
        // gives the process time to start, the random part spreads the kills over the steps of a
        // save.
        QThread::usleep(5000 + QRandomGenerator::global()->bounded(20000));
        saver.kill();
        QVERIFY(saver.waitForFinished());
        ++kills;
        const QByteArray bytes = contentOf(path);
        // The old text is possible until the first rename. From then on only the complete new file
        // is, since a rename swaps one for the other in one step.
        QVERIFY(bytes == "old world" || bytes == exampleWorldFile());
        // Noted after every kill and kept once true, because the next saver may clear the leftover
        // away again.
        leftBehind = leftBehind || allEntriesOf(folder.path()).size() > kept.size();
    }
    // Without a leftover the final checks would pass while proving nothing about the cleaning up,
    // so the test fails instead.
    QVERIFY2(leftBehind, "no kill came between a temporary file's making and its renaming");

    // One save that is not killed, in this process. It has to remove whatever the last kill left.
    QCOMPARE(failureOf(saveWorld(exampleWorld(), folder.path())), std::nullopt);
    QCOMPARE(contentOf(path), exampleWorldFile());
    QCOMPARE(allEntriesOf(folder.path()), kept);
#else
    QSKIP("killing a process mid-save as tested here is POSIX");
#endif
}

void TestWorldSave::keepsWhatNoSaveLeftBehind_data()
{
    QTest::addColumn<QString>("name"); // beside svet.xml
    QTest::addColumn<QString>("kind"); // what stands there
    // A name of the form a save gives its temporary files: a dot, the world file's name, a colon,
    // "orvanta-" and 12 letters or digits.
    const QString temporary = u".svet.xml:orvanta-Ab12Cd34Ef56"_s;
    QTest::newRow("a user's backup") << u".svet.xml:backup"_s << u"file"_s;
    QTest::newRow("a user's copy") << u".svet.xml:kopie1"_s << u"file"_s;
    QTest::newRow("a user's older backup") << u".svet.xml:backup-old"_s << u"file"_s;
    // 15 characters after "orvanta-" instead of 12. The beginning fits, so the name has to be
    // compared to its end.
    QTest::newRow("a longer name") << temporary + u"Old"_s << u"file"_s;
    QTest::newRow("a shorter name") << u".svet.xml:orvanta-zaloha"_s << u"file"_s;
    // "zaloha-12345" has exactly 12 characters, so only the dash among them tells it from a
    // temporary file.
    QTest::newRow("a name with a dash") << u".svet.xml:orvanta-zaloha-12345"_s << u"file"_s;
    // From here on the name is a perfect match, and what stands there has to decide: a lock, its
    // kind or its owner.
    QTest::newRow("a running save's file") << temporary << u"locked file"_s;
    QTest::newRow("a named pipe") << temporary << u"pipe"_s;
    QTest::newRow("a device") << temporary << u"device"_s;
    QTest::newRow("a link to a file") << temporary << u"link"_s;
    QTest::newRow("another user's file") << temporary << u"other user's file"_s;
}

// What stands beside the world file and is not a leftover of a save stays as it is,
// and what is no regular file is not even opened.
void TestWorldSave::keepsWhatNoSaveLeftBehind()
{
#ifdef Q_OS_UNIX
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QTemporaryDir sandbox;
    const QDir root = resolvedRoot(sandbox);
    QVERIFY(root.mkdir(u"program"_s));
    const QString folder = root.filePath(u"program"_s);
    const QString path = folder + u"/"_s + name;
    QVERIFY(writeFile(root.filePath(u"mine.xml"_s), "mine"));
    QFile locked(path); // held open and locked as a running save holds its file
    // Covers "file", "locked file" and "other user's file", which begin as the same regular file
    // and get their difference below.
    if (kind.endsWith(u"file"_s))
        QVERIFY(writeFile(path, "mine"));
    if (kind == u"locked file"_s) {
        QVERIFY(locked.open(QIODevice::ReadOnly));
        // A flock lock belongs to the opening of the file and not to the process, so it also holds
        // off the save, which opens the file anew in this same process. The lock lasts until the
        // QFile goes out of scope at the end of the test.
        QVERIFY(flock(locked.handle(), LOCK_EX | LOCK_NB) == 0);
    } else if (kind == u"other user's file"_s) {
        if (geteuid() != 0)
            QSKIP("giving a file to another user needs root");
        QVERIFY(lchown(QFile::encodeName(path).constData(), unusedUserId(), 0) == 0);
    } else if (kind == u"pipe"_s) {
        QVERIFY(makePipe(path));
    } else if (kind == u"device"_s && !makeDevice(path)) {
        // The node is made within the condition itself, so this line is reached only when that
        // failed. A device that was made matches no later branch.
        QSKIP("making a device node needs root");
    } else if (kind == u"link"_s) {
        QVERIFY(makeLink(u"../mine.xml"_s, path));
    }
    const mode_t before = kindAt(path);
#ifdef Q_OS_LINUX
    // Starts only now, because the setup above opened the entry itself.
    const OpenedEntries opened(folder);
#endif

    QCOMPARE(failureOf(saveWorld(exampleWorld(), folder)), std::nullopt);
#ifdef Q_OS_LINUX
    // A running save's file is opened to try its lock; nothing else is.
    QCOMPARE(opened.names().contains(name), kind == u"locked file"_s);
#endif
    QCOMPARE(kindAt(path), before);
    // Reading the content opens the file, so this has to come after the list of opened entries has
    // been taken.
    if (kind.endsWith(u"file"_s))
        QCOMPARE(contentOf(path), QByteArray("mine"));
    // The link row points at this file. Neither it nor its content may be touched by way of the
    // link.
    QCOMPARE(contentOf(root.filePath(u"mine.xml"_s)), QByteArray("mine"));
    QCOMPARE(allEntriesOf(folder), QStringList({name, u"svet.xml"_s}));
#else
    QSKIP("temporary files as tested here are POSIX");
#endif
}

void TestWorldSave::syncsTheFolderAfterTheRename_data()
{
    QTest::addColumn<bool>("existing");
    QTest::newRow("first save") << false;
    QTest::newRow("replacing save") << true;
}

// The system calls of one save, traced: the data is synced before the rename, and the
// folder that holds the new name after it.
void TestWorldSave::syncsTheFolderAfterTheRename()
{
#ifdef Q_OS_UNIX
    QFETCH(bool, existing);
    const QString strace = QStandardPaths::findExecutable(u"strace"_s);
    if (strace.isEmpty())
        QSKIP("tracing a save needs strace (scripts/setup.sh installs it)");
    QTemporaryDir sandbox;
    const QDir root = resolvedRoot(sandbox);
    QVERIFY(root.mkdir(u"program"_s));
    const QString folder = root.filePath(u"program"_s);
    if (existing)
        QVERIFY(writeFile(folder + u"/svet.xml"_s, "old world"));
    // The log lies beside the program folder and not in it, so that it does not mix with the
    // entries of the save.
    const QString log = root.filePath(u"trace"_s);
    QProcess traced;
    // A sanitized build's leak check cannot run under a tracer.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"LSAN_OPTIONS"_s, u"detect_leaks=0"_s);
    traced.setProcessEnvironment(environment);
    // -f follows threads and child processes and puts a process id before each call; -y prints the
    // path behind each descriptor, which the search for the folder's sync relies on. The last
    // argument asks the saver for a single save.
    traced.start(strace, {u"-f"_s, u"-y"_s, u"-o"_s, log, u"-e"_s,
                          u"trace=fsync,fdatasync,rename,renameat,renameat2,linkat"_s,
                          QStringLiteral(SAVE_WORLD_LOOP), folder, u"1"_s});
    QVERIFY(traced.waitForFinished());
    // strace passes on the exit code of the program it runs, so this checks the saver as well.
    QCOMPARE(traced.exitCode(), 0);
    QCOMPARE(contentOf(folder + u"/svet.xml"_s), exampleWorldFile());

    const QStringList calls = QString::fromLocal8Bit(contentOf(log)).split(u'\n');
    // The first call after from that matches and succeeded; -1 when none.
    const auto firstAfter = [&](qsizetype from, const QString &pattern) {
        // The end of the pattern admits only calls that returned 0. A rename that failed before
        // another way was tried does not count.
        const QRegularExpression call(pattern + u".* = 0$"_s);
        // Starting from -1 means the first line. Since -1 also stands for "not found", a search
        // that follows a failed one begins at the top again.
        for (qsizetype i = from + 1; i < calls.size(); ++i) {
            if (call.match(calls[i]).hasMatch())
                return i;
        }
        return qsizetype(-1);
    };
    const qsizetype dataSync = firstAfter(-1, u" fdatasync\\("_s);
    // The new file gets its name by a rename, or by a link where it is new.
    const qsizetype rename = firstAfter(dataSync, u" (rename|linkat).*\"[^\"]*svet.xml\""_s);
    // The path is escaped because it is a pattern here, and closed by > so that a file inside the
    // folder does not match.
    const QString folderCall = u" fsync\\(\\d+<%1>\\)"_s.arg(QRegularExpression::escape(folder));
    const qsizetype folderSync = firstAfter(rename, folderCall);
    // The check for dataSync >= 0 is needed on its own: with -1 there, a rename found anywhere
    // would still be greater. The whole trace is printed when the order is wrong.
    QVERIFY2(dataSync >= 0 && rename > dataSync && folderSync > rename,
             qPrintable(calls.join(u'\n')));
#else
    QSKIP("tracing system calls as tested here is POSIX");
#endif
}

void TestWorldSave::writesInPlaceWhereTheFolderRefuses_data()
{
    QTest::addColumn<bool>("writable");  // the world file, which its user owns
    QTest::addColumn<QByteArray>("old"); // what the file holds before the save
    QTest::newRow("writable file") << true << QByteArray("old world");
    // Its tail must go: the new world is written over the old, which is then cut.
    QTest::newRow("writable file longer than the world") << true << QByteArray(10000, 'x');
    QTest::newRow("read-only file") << false << QByteArray("old world");
}

// A folder where the saving user may make no file, holding a world file of that user:
// a file that may be written is written in place, the same file as before; a file that
// is read-only is kept.
void TestWorldSave::writesInPlaceWhereTheFolderRefuses()
{
#ifdef Q_OS_UNIX
    QFETCH(bool, writable);
    QFETCH(QByteArray, old);
    QTemporaryDir sandbox;
    const std::optional<SaversWorld> world = saversWorld(resolvedRoot(sandbox), old);
    QVERIFY(world);
    // These names refer to the fields of world, which lives to the end of the test.
    const auto &[folder, path, user] = *world;
    const QByteArray file = QFile::encodeName(path);
    QVERIFY(chmod(file.constData(), writable ? 0644 : 0444) == 0);
    // Without write permission on the folder its user can make no temporary file and rename
    // nothing. This comes after the world file has been made.
    QVERIFY(chmod(QFile::encodeName(folder).constData(), 0555) == 0);
    struct stat before;
    QVERIFY(stat(file.constData(), &before) == 0);

    const std::optional<SaveFailure> expected =
        writable ? std::nullopt
                 : std::optional(SaveFailure{
                       .kind = SaveFailure::Kind::ReadOnly, .file = path, .path = path});
    QVERIFY(savesAs(user, folder, expected));
    // The permission to write is given back so that the temporary folder can be removed at the
    // end.
    QVERIFY(chmod(QFile::encodeName(folder).constData(), 0755) == 0);

    QCOMPARE(contentOf(path), writable ? exampleWorldFile() : old);
    struct stat after;
    QVERIFY(stat(file.constData(), &after) == 0);
    // The same inode number as before: the file was written in place. A replaced file would have a
    // new one, as keepsTheFilesMode expects where the folder allows it.
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(after.st_mode, before.st_mode);
    QCOMPARE(allEntriesOf(folder), QStringList({u"svet.xml"_s}));
#else
    QSKIP("folders that refuse new files as tested here are POSIX");
#endif
}

// Savers killed at many moments while they write the world file in place, in a folder
// that takes no new file: the file is never empty nor cut short; at worst it has the
// old length, the new bytes over the old ones.
void TestWorldSave::killedInPlaceSavesLeaveNoEmptyFile()
{
#ifdef Q_OS_UNIX
    QTemporaryDir sandbox;
    const QDir root = resolvedRoot(sandbox);
    // Twice the world's length, so the state before the final cut can be told from the finished
    // one by size alone. A file emptied first or still growing would have neither length.
    const QByteArray old = exampleWorldFile() + exampleWorldFile();
    const std::optional<SaversWorld> world = saversWorld(root, old);
    QVERIFY(world);
    const auto &[folder, path, user] = *world;
    QVERIFY(chmod(QFile::encodeName(folder).constData(), 0555) == 0);
    // The other user may not pass into the build's folder (a checkout in a private
    // temporary folder, say), so the saver runs from the sandbox.
    const QString program = root.filePath(u"save_world_loop"_s);
    QVERIFY(QFile::copy(QStringLiteral(SAVE_WORLD_LOOP), program));
    // The other user needs read and execute permission on the copy. The sandbox itself lets them
    // pass through by its mode 0711.
    QVERIFY(chmod(QFile::encodeName(program).constData(), 0755) == 0);

    for (int kills = 0; kills < 100; ++kills) {
        QProcess saver;
        // Only when root runs the test. Otherwise the saver is already the right user and could
        // not change its ids anyway.
        if (user != geteuid())
            saver.setChildProcessModifier([id = user] {
                // The order matters: after setuid the process may no longer change its groups. If
                // a step fails, the child exits before the saver starts, so that it does not save
                // as root, for whom the folder's mode is no hindrance.
                if (setgroups(0, nullptr) != 0 || setgid(id) != 0 || setuid(id) != 0)
                    _exit(125);
            });
        saver.start(program, {folder});
        QVERIFY(saver.waitForStarted());
        // The first output of the saver starts the clock, so the time a process needs to start
        // does not eat up the random delay. A saver that ends without a word makes this false and
        // fails the test.
        QVERIFY(saver.waitForReadyRead(-1));
        QThread::usleep(QRandomGenerator::global()->bounded(20000));
        saver.kill();
        QVERIFY(saver.waitForFinished(-1));
        // Makes sure the kill ended the saver. One that had stopped by itself would test nothing.
        QCOMPARE(saver.exitStatus(), QProcess::CrashExit);
        const QByteArray bytes = contentOf(path);
        // Either the finished world, or any content of the old length, since the cut comes after
        // the last byte is written.
        QVERIFY2(bytes == exampleWorldFile() || bytes.size() == old.size(),
                 qPrintable(u"%1 bytes after kill %2"_s.arg(bytes.size()).arg(kills)));
        // Puts the long file back, so that each round has a tail to cut again.
        QVERIFY(writeFile(path, old));
    }
    QVERIFY(chmod(QFile::encodeName(folder).constData(), 0755) == 0);
    QCOMPARE(allEntriesOf(folder), QStringList({u"svet.xml"_s}));
#else
    QSKIP("killing a process mid-save as tested here is POSIX");
#endif
}

// In a sticky folder that everyone may write to, a world file of another user cannot
// be replaced even where anyone may write to it: the rename fails with the system's
// reason, and the file stays as it was, with nothing beside it.
void TestWorldSave::keepsAnotherUsersFileInAStickyFolder()
{
#ifdef Q_OS_UNIX
    if (geteuid() != 0)
        QSKIP("acting as another user needs root");
    QTemporaryDir sandbox;
    const QDir root = resolvedRoot(sandbox);
    // Lets the other user pass through the sandbox, which is private to its maker at first.
    QVERIFY(chmod(QFile::encodeName(root.path()).constData(), 0711) == 0);
    QVERIFY(root.mkdir(u"shared"_s));
    const QString shared = root.filePath(u"shared"_s);
    // Set by chmod and not at the making of the folder, where the umask would take bits away.
    QVERIFY(chmod(QFile::encodeName(shared).constData(), 01777) == 0);
    const QString path = shared + u"/svet.xml"_s;
    QVERIFY(writeFile(path, "old world"));
    // With write permission for all, the file's own mode is no obstacle. What remains is the
    // sticky bit, which lets only the owner of the file or of the folder, or root, replace an
    // entry.
    QVERIFY(chmod(QFile::encodeName(path).constData(), 0666) == 0);

    const SaveFailure refused{
        .kind = SaveFailure::Kind::CannotWrite,
        .file = path,
        .path = path,
        .reason = {.cause = SystemReason::Cause::NoPermission, .text = qt_error_string(EPERM)}};
    // The saver may make its temporary file in this folder, and the failure comes only at the
    // rename.
    QVERIFY(savesAs(unusedUserId(), shared, refused));
    QCOMPARE(contentOf(path), QByteArray("old world"));
    // The temporary file belongs to the saver, who may therefore remove it despite the sticky bit,
    // and has to do so after the failed rename.
    QCOMPARE(allEntriesOf(shared), QStringList({u"svet.xml"_s}));
#else
    QSKIP("sticky folders and other users are POSIX");
#endif
}

// Runs the tests with a QCoreApplication, so no display is needed. The include after it brings in
// the meta-object code, which has to be compiled here because the class with Q_OBJECT is declared
// in a source file and not in a header.
QTEST_GUILESS_MAIN(TestWorldSave)
#include "test_world_save.moc"
