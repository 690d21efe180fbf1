/*
 * Checks what reading a world file gives: the whole world, or a failure with its kind, place and
 * texts. Most tables change one piece of a known example file and hand the bytes to
 * readWorldBytes; the tests about entries on disk write to a temporary folder and go through
 * worldReadAt, which drops the stamp. Expected and actual results are compared as whole
 * WorldReading values, so a wrong line or detail fails a row as surely as a wrong kind. A seeded
 * generator adds random worlds that are written, read back and written again.
 */
#include "posix_entries.h"
#include "special_files.h"
#include "world_files.h"
#include "world_reading.h"
#include "world_readings.h"
#include "world_text.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <chrono>
#include <thread>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

namespace {

// The world or the failure of reading the file at path, without the file's stamp.
WorldReading worldReadAt(const QString &path)
{
    // Not const, so that the world or the failure can be moved out below.
    auto read = readWorldFile(path);
    if (auto *file = std::get_if<WorldFile>(&read))
        return std::move(file->world);
    // Throws std::bad_variant_access if the variant holds neither a WorldFile nor a ReadFailure.
    return std::get<ReadFailure>(std::move(read));
}

using Kind = ReadFailure::Kind;

// The example file as a text editor saves it in UTF-8.
QByteArray exampleInUtf8()
{
    // The declaration and each of the three names with letters beyond ASCII must change together:
    // one Windows-1250 byte left behind would make the result invalid UTF-8.
    QByteArray bytes = exampleWith("Windows-1250", "UTF-8");
    bytes = replacedOnce(bytes,
                         "Beru\x9A"
                         "ka",
                         u"Beruška"_s.toUtf8());
    bytes = replacedOnce(bytes, "Kom\xE1r", u"Komár"_s.toUtf8());
    // The literal is split before the b because a hex escape takes every hex digit that follows,
    // and \xE1b would be one number too large for a char.
    return replacedOnce(bytes,
                        "\x8Av\xE1"
                        "b",
                        u"Šváb"_s.toUtf8());
}

// Changes only the text of the setting, whose enumerator serves as the index into settings. The
// world's rows and cols stay those of the example, so this does not suit the width or the height.
WorldSnapshot exampleWithSetting(WorldSetting setting, const QString &text)
{
    WorldSnapshot world = exampleWorld();
    world.settings[std::size_t(setting)] = text;
    return world;
}

// Joins times copies of text; a count of 0 or less gives an empty string.
QString repeated(const QString &text, int times)
{
    QString result;
    for (int i = 0; i < times; ++i)
        result += text;
    return result;
}

// Builds an expected failure that has no column. The column and the path keep the defaults of
// ReadFailure, so a fault that tells a column needs xmlFault instead.
ReadFailure fault(Kind kind, int line, const QString &element = {}, const QString &detail = {},
                  const QString &expected = {}, int limit = 0)
{
    // Designated initializers must follow the order in which ReadFailure declares its fields.
    return {.kind = kind,
            .line = line,
            .element = element,
            .detail = detail,
            .expected = expected,
            .limit = limit};
}

// A fault in the XML itself, found at a line and column.
ReadFailure xmlFault(Kind kind, int line, int column, const QString &element = {},
                     const QString &detail = {})
{
    // Columns count from 1: in "<name>a & b" the tag takes 1 to 6, the letter 7 and the blank 8,
    // so the ampersand is at 9.
    return {.kind = kind, .line = line, .column = column, .element = element, .detail = detail};
}

// Random worlds of every size the window offers, with texts that its boxes can hold,
// composed as the file writes them (a letter with an accent that no letter composes).
class WorldGenerator
{
public:
    // Within one build the same seed gives the same worlds in the same order, so a seed and an
    // index are enough to find a failing world again.
    explicit WorldGenerator(quint32 seed) : m_random(seed) {}

    // The settings have to stand in the order of WorldSetting's values, and the cells come as one
    // flat list, from 9 of them in a 3 x 3 world to 225 in a 15 x 15 one.
    WorldSnapshot next()
    {
        WorldSnapshot world;
        // The upper bound is excluded, so this gives 3 to 15.
        world.rows = int(m_random.bounded(3, 16));
        // The width setting repeats cols and the height setting repeats rows as plain digits. The
        // world is later compared with the one read back, so the numbers and the texts must tell
        // the same size.
        world.cols = int(m_random.bounded(3, 16));
        // name, width, height, speed, limit, description, author, min, max
        world.settings = {text(20),
                          QString::number(world.cols),
                          QString::number(world.rows),
                          text(1),
                          text(2),
                          text(40),
                          text(40),
                          text(3),
                          text(3)};
        for (int i = 0; i < world.rows * world.cols; ++i)
            world.cells << cellText();
        return world;
    }

private:
    // Up to most characters, each one as a person counts them.
    QString text(int most)
    {
        // Each entry is one character to a person, though the bug and the q with an accent take
        // two UTF-16 units each. No entry begins with a combining mark, so joining n entries gives
        // n characters. Two "]" and a ">" can meet and form "]]>", which XML forbids unescaped in
        // a text.
        static const QStringList characters{
            u"a"_s, u"Z"_s,  u"7"_s,  u" "_s, u"\t"_s,      u"&"_s, u"<"_s,
            u">"_s, u"\""_s, u"'"_s,  u";"_s, u"č"_s,       u"Ř"_s, u"ů"_s,
            u"€"_s, u"ñ"_s,  u"中"_s, u"🐞"_s, u"q\u0301"_s, u"]"_s, u"\u00A0"_s};
        QString result;
        // Adding 1 makes most itself possible, as the bound is excluded; 0 is possible too and
        // gives an empty text.
        for (int n = int(m_random.bounded(most + 1)); n > 0; --n)
            result += characters[m_random.bounded(int(characters.size()))];
        return result;
    }

    // A count that painting puts units on: its leading number is greater than 0.
    QString count()
    {
        // Besides plain digits: a leading blank, a leading zero, a letter after the number, and an
        // exponent. The reader has to keep each of them as typed.
        static const QStringList forms{u"%1"_s, u" %1"_s, u"0%1"_s, u"%1x"_s, u"%1e1"_s};
        const QString form = forms[m_random.bounded(int(forms.size()))];
        // The number is 1 to 999, so the longest text is "999e1" with exactly 5 characters, the
        // most a count may have.
        return form.arg(m_random.bounded(1, 1000)).left(5);
    }

    // An item of the unit list, or what a person types into it: anything but ";".
    QString unit()
    {
        // The empty unit belongs here too: a field may have a count without a unit, but not a unit
        // without a count.
        static const QStringList units{u""_s,      u"Beruška"_s, u"Chrobák"_s, u"Vosička"_s,
                                       u"Komár"_s, u"Hovado"_s,  u"Šváb"_s};
        // Half of the units are random text. The ";" is taken out because it separates the type,
        // the unit and the count within a cell; what remains may be empty.
        if (m_random.bounded(2) == 0)
            return text(12).remove(u';');
        return units[m_random.bounded(int(units.size()))];
    }

    // Gives one of three forms: an empty field, a type alone such as "3;;", or a type with a unit
    // and a count such as "0;Komár;12". Only the second form may use type 3, since the reader
    // refuses units on such a field.
    QString cellText()
    {
        switch (m_random.bounded(3)) {
        case 0:
            return {};
        case 1:
            return u"%1;;"_s.arg(m_random.bounded(4));
        default:
            // The unit and the count go in by one call, which fills both places in a single pass,
            // so nothing inside the unit is taken for a place to fill.
            return u"%1;%2;%3"_s.arg(m_random.bounded(3)).arg(unit(), count());
        }
    }

    // Every draw advances this one generator, so adding or moving a draw changes all the worlds
    // that follow.
    QRandomGenerator m_random;
};

#ifdef Q_OS_UNIX

// A reading that opened a named pipe would wait for a writer; this one comes, so that
// the test fails instead of hanging. Any other entry at the path it leaves alone.
class PipeWriterStandIn
{
public:
    // Starts the thread only if a named pipe already stands at the path, so the entry must be made
    // before this object, and this object before the reading.
    explicit PipeWriterStandIn(const QString &path)
    {
        // The thread gets its own copy of the encoded name, which would otherwise end with the
        // constructor.
        const QByteArray name = QFile::encodeName(path);
        struct stat entry;
        // stat follows symbolic links, so a link to a pipe is treated as the pipe itself.
        if (stat(name.constData(), &entry) != 0 || !S_ISFIFO(entry.st_mode))
            return;
        // Opening for writing without waiting succeeds only while a reader has it open.
        m_thread = std::thread([this, name] {
            // Tries until a reader turns up or stop() sets m_done. While nobody has the pipe open
            // for reading, the open below fails at once instead of waiting.
            while (!m_done) {
                if (const int fd = open(name.constData(), O_WRONLY | O_NONBLOCK); fd >= 0) {
                    // Closing without writing anything gives the waiting reader an end of file, so
                    // its reading can return.
                    close(fd);
                    m_came = true;
                    return;
                }
                // Keeps the loop from using a whole processor; stop() may have to wait for this
                // pause to end.
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        });
    }
    // Covers the ways out of a test that never reach stop(): destroying a std::thread that is
    // still joinable would end the whole program.
    ~PipeWriterStandIn() { stop(); }

    // Whether it found the pipe opened for reading.
    bool stop()
    {
        // Must come before the join, or a thread that finds no reader would loop on and the join
        // would never return.
        m_done = true;
        // Not joinable when the entry was no pipe or stop() has already run, so a second call,
        // such as the destructor's, only returns the answer again.
        if (m_thread.joinable())
            m_thread.join();
        // Read after the join, when the thread can no longer change it.
        return m_came;
    }

private:
    // Both flags are atomic because one thread writes them while the other may read them.
    std::atomic<bool> m_done = false;
    std::atomic<bool> m_came = false;
    std::thread m_thread;
};

#endif

} // namespace

// QTest runs the private slots as tests and uses a slot named like a test plus "_data" as its
// table, running the test once for each row. The names must agree exactly: a test without its
// table runs once, and its QFETCH finds no data.
class TestWorldReading : public QObject
{
    Q_OBJECT

private slots:
    void readsTheExampleFile();
    void readsWhatAnEditorLeaves_data();
    void readsWhatAnEditorLeaves();
    void refusesWhatTheWindowCouldNotHold_data();
    void refusesWhatTheWindowCouldNotHold();
    void countsLinesAlikeForEveryLineEnd_data();
    void countsLinesAlikeForEveryLineEnd();
    void readsBackEveryWorldItWrites();
    void refusesWhatIsNoRegularFile_data();
    void refusesWhatIsNoRegularFile();
    void readsFilesOfUpToOneMebibyte_data();
    void readsFilesOfUpToOneMebibyte();
    void tellsWhyAFileCannotBeRead_data();
    void tellsWhyAFileCannotBeRead();
    void namesTheFileOfAFault();
};

void TestWorldReading::readsTheExampleFile()
{
    // QFINDTESTDATA looks for the file in the places belonging to the test, so the working
    // directory need not be the source folder. The expected world is wrapped in a WorldReading
    // because QCOMPARE needs the same type on both sides.
    QCOMPARE(worldReadAt(QFINDTESTDATA("data/world_3x3.xml")), WorldReading(exampleWorld()));
}

// Each row pairs bytes with the world they must give. The first rows only spell the example
// differently and expect it unchanged; the later ones expect one setting or one cell to differ.
void TestWorldReading::readsWhatAnEditorLeaves_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<WorldSnapshot>("world");

    const WorldSnapshot example = exampleWorld();
    // A copy that can be changed, since replace() works in place and returns the same array.
    QByteArray lineFeeds = exampleWorldFile();
    QTest::newRow("LF line ends") << lineFeeds.replace("\r\n", "\n") << example;
    QTest::newRow("UTF-8") << exampleInUtf8() << example;
    QTest::newRow("UTF-8 with a byte-order mark") << "\xEF\xBB\xBF" + exampleInUtf8() << example;
    QTest::newRow("utf-8") << replacedOnce(exampleInUtf8(), "UTF-8", "utf-8") << example;
    QTest::newRow("windows-1250") << exampleWith("Windows-1250", "windows-1250") << example;
    QTest::newRow("WINDOWS-1250") << exampleWith("Windows-1250", "WINDOWS-1250") << example;
    // XML without a declaration or a byte-order mark is UTF-8 by the standard, so the example in
    // UTF-8 has to be read the same without its first line.
    QTest::newRow("no declaration: UTF-8")
        << replacedOnce(exampleInUtf8(), "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\r\n", "")
        << example;
    QTest::newRow("declaration in other quotes")
        << exampleWith("<?xml version=\"1.0\" encoding=\"Windows-1250\" ?>",
                       "<?xml version='1.0' encoding='Windows-1250' standalone='yes'?>")
        << example;

    // White space is put before, between and after elements, also inside a record and behind the
    // root, but never inside a text: in "<id> 4</id>" it would belong to the id.
    QByteArray spaced = exampleWith("<world>\r\n", "<world>\r\n\t  \r\n");
    spaced = replacedOnce(spaced, "<name>svet</name>", "  <name>svet</name>\t");
    spaced = replacedOnce(spaced, "<id>4</id><t>0</t>", "\r\n  <id>4</id>\r\n  <t>0</t>  ");
    spaced = replacedOnce(spaced, "</world>\r\n", "</world>\r\n\r\n   \r\n");
    QTest::newRow("white space between elements") << spaced << example;

    // The comment inside the name cuts its text into "sv" and "et", which the reader has to join
    // again; the one before the root and the instruction behind its start tag must leave no trace.
    QByteArray commented = exampleWith("<world>", "<!-- 3 x 3 --><world><?editor line=2?>");
    commented = replacedOnce(commented, "<name>svet", "<name>sv<!-- ? -->et");
    QTest::newRow("comments and processing instructions") << commented << example;

    // Decimal and hexadecimal references, among them letters that the file could also hold as
    // bytes: 115 is s, 353 is š and hexadecimal E1 is á.
    QByteArray referenced = exampleWith("<name>svet", "<name>&#115;vet");
    referenced = replacedOnce(referenced,
                              "Beru\x9A"
                              "ka",
                              "Beru&#353;ka");
    referenced = replacedOnce(referenced, "Kom\xE1r", "Kom&#xE1;r");
    QTest::newRow("character references") << referenced << example;
    // The name arrives as a CDATA section followed by plain text, and both parts make one "svet".
    QTest::newRow("CDATA section")
        << exampleWith("<name>svet", "<name><![CDATA[sv]]>et") << example;

    QTest::newRow("predefined entities")
        << exampleWith("<author></author>", "<author>&amp;&lt;&gt;&quot;&apos;</author>")
        << exampleWithSetting(WorldSetting::Author, u"&<>\"'"_s);
    // 20013 is 中 and 128030 is the bug, which takes two UTF-16 units. Windows-1250 has a byte for
    // neither, so in such a file a reference is the only way to write them.
    QTest::newRow("characters beyond the code page")
        << exampleWith("<author></author>", "<author>&#20013;&#128030;</author>")
        << exampleWithSetting(WorldSetting::Author, u"中🐞"_s);
    // The name may have 20 characters as a person counts them. Each e with its separate accent is
    // one character in two units, so a limit on units would refuse this name.
    QTest::newRow("a name of 20 accented letters in 40 UTF-16 units")
        << exampleWith("<name>svet</name>",
                       "<name>" + repeated(u"e&#769;"_s, 20).toLatin1() + "</name>")
        << exampleWithSetting(WorldSetting::Name, repeated(u"e\u0301"_s, 20));
    // Two characters, the most a limit may have, though they take three UTF-16 units: one for the
    // letter and two for the emoji.
    QTest::newRow("a limit of a Devanagari letter and an emoji, as its box takes them")
        << exampleWith("<limit>4</limit>", "<limit>&#2325;&#128512;</limit>")
        << exampleWithSetting(WorldSetting::Limit, u"\u0915😀"_s);
    // 29 marks of one unit and one mark of two units make 30 marks in 31 units, so the marks are
    // counted as code points. With the letter they are a single character of the name.
    QTest::newRow("a name of a letter and 30 combining marks, the most in a row")
        << exampleWith("<name>svet</name>",
                       "<name>a" + repeated(u"&#769;"_s, 29).toLatin1() + "&#x1D165;</name>")
        << exampleWithSetting(WorldSetting::Name, u"a"_s + repeated(u"\u0301"_s, 29) + u"𝅥"_s);
    // 60 marks in all are accepted because the limit of 30 holds for an unbroken run, and the
    // second letter begins a new one.
    QTest::newRow("a description of two letters of 30 combining marks each")
        << exampleWith("<description></description>",
                       "<description>" +
                           repeated(u"a"_s + repeated(u"&#769;"_s, 30), 2).toLatin1() +
                           "</description>")
        << exampleWithSetting(WorldSetting::Description,
                              repeated(u"a"_s + repeated(u"\u0301"_s, 30), 2));
    // Reading checks the length of a name and not whether it could name a file, so the slash is
    // kept.
    QTest::newRow("a name no file can have") << exampleWith("<name>svet</name>", "<name>a/b</name>")
                                             << exampleWithSetting(WorldSetting::Name, u"a/b"_s);
    // The unit list takes any text without a line break or ";", and painting keeps it.
    const auto withUnit = [&](const QString &unit) {
        // Cell 4 is the record with id 4, the middle of the map. In the example it holds type 0,
        // Komár and 12, and only the unit is exchanged here.
        WorldSnapshot world = example;
        world.cells[4] = u"0;%1;12"_s.arg(unit);
        return world;
    };
    QTest::newRow("a typed unit") << exampleWith("Kom\xE1r", "Pavouk") << withUnit(u"Pavouk"_s);
    // Blanks in a unit are part of it, so the trailing one must not be trimmed away.
    QTest::newRow("a unit with a trailing blank")
        << exampleWith("Kom\xE1r", "Kom\xE1r ") << withUnit(u"Komár "_s);
    // Unlike white space between elements, a blank inside the unit element is text, and it makes a
    // unit of its own instead of an empty one.
    QTest::newRow("a unit of a blank alone") << exampleWith("Kom\xE1r", " ") << withUnit(u" "_s);
    QTest::newRow("a unit of XML's own characters and beyond the code page")
        << exampleWith("Kom\xE1r", "&lt;&amp;&gt;&#20013;") << withUnit(u"<&>中"_s);
    QTest::newRow("a unit longer than any of the catalogue")
        << exampleWith("Kom\xE1r", QByteArray(200, 'x')) << withUnit(QString(200, u'x'));
    // The text has five characters, the most allowed, and its leading number is 1e1, or 10. The
    // cell keeps the text as it stands, with the blank and the x, and not the number.
    QTest::newRow("a count as painting keeps it")
        << exampleWith("<c>12</c>", "<c> 1e1x</c>") << [&] {
               WorldSnapshot world = example;
               world.cells[4] = u"0;Komár; 1e1x"_s;
               return world;
           }();
}

void TestWorldReading::readsWhatAnEditorLeaves()
{
    // QFETCH finds a column by this very name and type, so both must match what the table
    // declares.
    QFETCH(QByteArray, bytes);
    QFETCH(WorldSnapshot, world);
    QCOMPARE(readWorldBytes(bytes), WorldReading(world));
}

void TestWorldReading::refusesWhatTheWindowCouldNotHold_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<ReadFailure>("refused");

    // Without its line end, unlike the constant of the same name in the table for line ends.
    const QByteArray declaration = "<?xml version=\"1.0\" encoding=\"Windows-1250\" ?>";
    QTest::newRow("other encoding") << exampleWith("Windows-1250", "ISO-8859-2")
                                    << fault(Kind::UnsupportedEncoding, 1, {}, u"ISO-8859-2"_s);
    // The mark decides before the declaration is looked at, which still says Windows-1250. The
    // fault lies ahead of the first line, so its line is 0.
    QTest::newRow("UTF-16 byte-order mark")
        << "\xFF\xFE" + exampleWorldFile() << fault(Kind::UnsupportedEncoding, 0, {}, u"UTF-16"_s);
    QTest::newRow("UTF-16 big-endian byte-order mark")
        << "\xFE\xFF" + exampleWorldFile() << fault(Kind::UnsupportedEncoding, 0, {}, u"UTF-16"_s);
    // One mark is accepted, as a row among the readable files shows; the second one is the fault.
    QTest::newRow("two UTF-8 byte-order marks")
        << "\xEF\xBB\xBF\xEF\xBB\xBF" + exampleInUtf8() << fault(Kind::RepeatedByteOrderMark, 0);
    // The mark says UTF-8 and the declaration another encoding. The failure names the declared one
    // and its line.
    QTest::newRow("UTF-8 byte-order mark before Windows-1250")
        << "\xEF\xBB\xBF" + exampleWorldFile()
        << fault(Kind::EncodingMismatch, 1, {}, u"Windows-1250"_s);
    // Windows-1250 assigns no character to the byte 98, so the count cannot be decoded. The line
    // is that of the byte.
    QTest::newRow("byte unassigned in Windows-1250")
        << exampleWith("<c>12</c>", "<c>1\x98</c>")
        << fault(Kind::InvalidBytes, 18, {}, u"Windows-1250"_s);
    QTest::newRow("Windows-1250 bytes declared UTF-8")
        << exampleWith("Windows-1250", "UTF-8") << fault(Kind::InvalidBytes, 13, {}, u"UTF-8"_s);
    QTest::newRow("UTF-8 cut at the end")
        << exampleInUtf8() + "\xC5" << fault(Kind::InvalidBytes, 26, {}, u"UTF-8"_s);
    QTest::newRow("UTF-8 under a Windows-1250 declaration")
        << replacedOnce(exampleInUtf8(), "UTF-8", "Windows-1250")
        << fault(Kind::Utf8UnderWindows1250, 13);
    QTest::newRow("declaration not well-formed")
        << exampleWith(declaration, "<?xml version=\"1.0\" coding=\"Windows-1250\" ?>")
        << fault(Kind::BadDeclaration, 1);
    QTest::newRow("unescaped ampersand")
        << exampleWith("<name>svet", "<name>a & b") << xmlFault(Kind::UnescapedAmpersand, 3, 9);
    // Without a semicolon, "&b" counts as an ampersand that was not escaped and not as an unknown
    // entity.
    QTest::newRow("ampersand before a letter")
        << exampleWith("<name>svet", "<name>a &b") << xmlFault(Kind::UnescapedAmpersand, 3, 9);
    // Complete references must be passed over: they take columns 7 to 26, the blank 27, and the
    // stray ampersand is at 28.
    QTest::newRow("ampersand after references")
        << exampleWith("<name>svet", "<name>&lt;&amp;&#65;&#x42; & svet")
        << xmlFault(Kind::UnescapedAmpersand, 3, 28);
    // The signs inside the comment are no faults. The comment takes columns 7 to 18, the name and
    // a blank reach 23, so the one told is at 24.
    QTest::newRow("ampersand after a comment that holds one")
        << exampleWith("<name>svet", "<name><!-- < & -->svet &")
        << xmlFault(Kind::UnescapedAmpersand, 3, 24);
    QTest::newRow("unescaped less-than sign")
        << exampleWith("<name>svet", "<name>a < b") << xmlFault(Kind::UnescapedLessThan, 3, 9);
    // No element name begins with a digit, so "<3" is a stray sign and not a broken tag.
    QTest::newRow("less-than sign before a digit")
        << exampleWith("<name>svet", "<name>a <3") << xmlFault(Kind::UnescapedLessThan, 3, 9);
    // nbsp is known from HTML, while XML itself predefines only amp, lt, gt, quot and apos. The
    // column is that of the ampersand, and the detail is the bare name.
    QTest::newRow("entity not declared") << exampleWith("<name>svet", "<name>&nbsp;svet")
                                         << xmlFault(Kind::UnknownEntity, 3, 7, {}, u"nbsp"_s);
    // The place told is where the tag begins, column 1, and not the later point where parsing
    // cannot go on.
    QTest::newRow("start tag that does not close")
        << exampleWith("<name>svet", "<name svet")
        << xmlFault(Kind::UnclosedTag, 3, 1, {}, u"<name"_s);
    QTest::newRow("end tag that does not close")
        << exampleWith("</name>\r\n", "</name\r\n")
        << xmlFault(Kind::UnclosedTag, 3, 11, {}, u"</name"_s);
    // The element is the one still open and the detail the name in the end tag, which begins at
    // column 11, behind "<name>svet".
    QTest::newRow("tags that do not match")
        << exampleWith("<name>svet</name>", "<name>svet</nam>")
        << xmlFault(Kind::MismatchedTag, 3, 11, u"name"_s, u"nam"_s);
    QTest::newRow("record ended inside its id")
        << exampleWith("<id>4</id>", "<id>4</fld>")
        << xmlFault(Kind::MismatchedTag, 18, 11, u"id"_s, u"fld"_s);
    // XML 1.0 forbids this character even as a reference. The reference takes columns 7 to 10, and
    // the column told is its last.
    QTest::newRow("reference to a control character")
        << exampleWith("<name>svet", "<name>&#1;svet") << xmlFault(Kind::NotWellFormed, 3, 10);
    // The size is passed because QByteArray would otherwise take the literal only up to its NUL.
    QTest::newRow("NUL character") << exampleWith("<name>svet", QByteArray("<name>sv\0et", 12))
                                   << xmlFault(Kind::NulCharacter, 3, 9);
    QTest::newRow("content after the root") << exampleWorldFile() + "<world/>\r\n"
                                            << xmlFault(Kind::ContentAfterEnd, 26, 1);
    QTest::newRow("text after the root and a comment")
        << exampleWorldFile() + "<!-- konec -->\r\n  svet"
        << xmlFault(Kind::ContentAfterEnd, 27, 3);
    QTest::newRow("cut short in a count")
        << exampleWorldFile().first(exampleWorldFile().indexOf("2</c></fld>\r\n<fld><id>5"))
        << fault(Kind::CutShort, 18, u"c"_s);
    // The cut leaves "<i" of the id's tag. That element has not begun, so fld is the innermost one
    // open.
    QTest::newRow("cut short in a tag")
        << exampleWorldFile().first(exampleWorldFile().indexOf("d>5</id>"))
        << fault(Kind::CutShort, 19, u"fld"_s);
    QTest::newRow("cut short after the declaration") << declaration + "\r\n"
                                                     << fault(Kind::CutShort, 2);
    QTest::newRow("empty") << QByteArray() << fault(Kind::CutShort, 1);
    QTest::newRow("document type")
        << exampleWith(declaration + "\r\n",
                       declaration + "\r\n<!DOCTYPE world [<!ENTITY e \"svet\">]>\r\n")
        << fault(Kind::DocumentType, 2);
    QTest::newRow("document type on three lines, after a comment")
        << exampleWith(declaration + "\r\n", declaration +
                                                 "\r\n<!-- <!DOCTYPE> -->\r\n<!DOCTYPE world [\r\n"
                                                 "<!ENTITY e \"<!DOCTYPE\">\r\n]>\r\n")
        << fault(Kind::DocumentType, 3);
    QTest::newRow("other root") << replacedOnce(exampleWith("<world>", "<svet>"), "</world>",
                                                "</svet>")
                                << fault(Kind::WrongRoot, 2, u"svet"_s);
    QTest::newRow("attribute") << exampleWith("<world>", "<world version=\"2\">")
                               << fault(Kind::Attribute, 2, u"world"_s, u"version"_s);
    // A separate row because namespace-aware readers, Qt's among them, do not list xmlns with the
    // ordinary attributes.
    QTest::newRow("namespace") << exampleWith("<world>", "<world xmlns=\"urn:svet\">")
                               << fault(Kind::Attribute, 2, u"world"_s, u"xmlns"_s);
    QTest::newRow("text between elements") << exampleWith("<name>svet</name>", "svet")
                                           << fault(Kind::StrayText, 3, u"world"_s, u"svet"_s);
    QTest::newRow("element in a text")
        << exampleWith("<name>svet</name>", "<name><b>svet</b></name>")
        << fault(Kind::ElementInText, 3, u"name"_s, u"b"_s);
    // The expected name is that of the element whose turn it is, here speed after height.
    QTest::newRow("unknown element")
        << exampleWith("<speed>3</speed>", "<rychlost>3</rychlost>")
        << fault(Kind::UnknownElement, 6, u"rychlost"_s, {}, u"speed"_s);
    // A second width is told as repeated and not as misplaced, since width has been read already;
    // limit in the row on order is known but comes too early.
    QTest::newRow("repeated element")
        << exampleWith("<height>3</height>", "<width>3</width>")
        << fault(Kind::RepeatedElement, 5, u"width"_s, {}, u"height"_s);
    // Behind the last record a further fld is still what is expected, as the number of records is
    // checked only at the root's end.
    QTest::newRow("setting after the records")
        << exampleWith("</world>", "<name>svet</name></world>")
        << fault(Kind::RepeatedElement, 25, u"name"_s, {}, u"fld"_s);
    QTest::newRow("elements out of order")
        << exampleWith("<speed>3</speed>\r\n<limit>4</limit>",
                       "<limit>4</limit>\r\n<speed>3</speed>")
        << fault(Kind::MisplacedElement, 6, u"limit"_s, {}, u"speed"_s);
    // Nothing may follow the count in a record, so the failure names no expected element.
    QTest::newRow("element after the count") << exampleWith("<c>12</c>", "<c>12</c><c>1</c>")
                                             << fault(Kind::RepeatedElement, 18, u"c"_s, {}, {});
    QTest::newRow("count missing")
        << exampleWith("<c>5</c>", "") << fault(Kind::MissingElement, 13, u"c"_s);
    // 3 to 15 are allowed, so 2 and 16 are the nearest values outside. The rows below show that
    // the text must also be plain digits, without a leading zero.
    QTest::newRow("width 2") << exampleWith("<width>3</width>", "<width>2</width>")
                             << fault(Kind::BadWidth, 4, u"width"_s, u"2"_s);
    QTest::newRow("width 16") << exampleWith("<width>3</width>", "<width>16</width>")
                              << fault(Kind::BadWidth, 4, u"width"_s, u"16"_s);
    QTest::newRow("width 03") << exampleWith("<width>3</width>", "<width>03</width>")
                              << fault(Kind::BadWidth, 4, u"width"_s, u"03"_s);
    // Ten digits would overflow and wrap around to 3.
    QTest::newRow("width 4294967299")
        << exampleWith("<width>3</width>", "<width>4294967299</width>")
        << fault(Kind::BadWidth, 4, u"width"_s, u"4294967299"_s);
    // The blank is not trimmed before the check, and the detail shows it.
    QTest::newRow("height with a blank") << exampleWith("<height>3</height>", "<height>3 </height>")
                                         << fault(Kind::BadHeight, 5, u"height"_s, u"3 "_s);
    // XML turns CR LF in a text into a single LF before the reader sees it, hence the "\n" in the
    // detail.
    QTest::newRow("line break in a setting")
        << exampleWith("<author></author>", "<author>A\r\nB</author>")
        << fault(Kind::LineBreak, 9, u"author"_s, u"A\nB"_s);
    // A carriage return written as a reference is spared that conversion and arrives as it is, so
    // the check has to know it too.
    QTest::newRow("carriage return in a setting")
        << exampleWith("<description></description>", "<description>&#13;</description>")
        << fault(Kind::LineBreak, 8, u"description"_s, u"\r"_s);
    // Five times "svet" is 20 characters and the S the 21st. The failure carries the whole text
    // and the limit.
    QTest::newRow("name of 21 characters")
        << exampleWith("<name>svet</name>", "<name>svetsvetsvetsvetsvetS</name>")
        << fault(Kind::SettingTooLong, 3, u"name"_s, u"svetsvetsvetsvetsvetS"_s, {}, 20);
    QTest::newRow("speed of 2 characters")
        << exampleWith("<speed>3</speed>", "<speed>33</speed>")
        << fault(Kind::SettingTooLong, 6, u"speed"_s, u"33"_s, {}, 1);
    // One mark more than the 30 that are allowed in a row.
    const QString thirtyOneMarks = repeated(u"\u0301"_s, 31);
    // A letter with all its marks is a single character, which a speed may have, so only the rule
    // on marks can refuse this one.
    QTest::newRow("speed of a letter and 31 combining marks")
        << exampleWith("<speed>3</speed>",
                       "<speed>a" + repeated(u"&#769;"_s, 31).toLatin1() + "</speed>")
        << fault(Kind::TooManyMarks, 6, u"speed"_s, u"a"_s + thirtyOneMarks, {}, 30);
    // Saving such a name would shape it for minutes.
    QTest::newRow("name of a letter and 100,000 combining marks")
        << replacedOnce(exampleInUtf8(), "<name>svet</name>",
                        "<name>a" + repeated(u"\u0301"_s, 100000).toUtf8() + "</name>")
        << fault(Kind::TooManyMarks, 3, u"name"_s, u"a"_s + repeated(u"\u0301"_s, 100000), {}, 30);
    // 31 marks in 62 UTF-16 units, with no letter before them: the limit holds for marks at the
    // start of a text too, and counts each pair of units as one.
    QTest::newRow("description of 31 combining marks beyond the first plane")
        << exampleWith("<description></description>",
                       "<description>" + repeated(u"&#x1D165;"_s, 31).toLatin1() + "</description>")
        << fault(Kind::TooManyMarks, 8, u"description"_s, repeated(u"𝅥"_s, 31), {}, 30);
    QTest::newRow("class 1") << exampleWith("<class>0</class>", "<class>1</class>")
                             << fault(Kind::BadClass, 12, u"class"_s, u"1"_s);
    QTest::newRow("a record short") << exampleWith("<fld><id>8</id><t>1</t><u>\x8Av\xE1"
                                                   "b</u><c>2</c></fld>\r\n",
                                                   "")
                                    << fault(Kind::RecordCount, 24, u"fld"_s, u"8"_s, u"9"_s);
    QTest::newRow("a record more")
        << exampleWith("</world>", "<fld><id>9</id><t></t><u></u><c></c></fld>\r\n</world>")
        << fault(Kind::RecordCount, 26, u"fld"_s, u"10"_s, u"9"_s);
    // The id must be written just as counting writes it: "04" is refused where "4" is due.
    QTest::newRow("id with a leading zero") << exampleWith("<id>4</id>", "<id>04</id>")
                                            << fault(Kind::BadId, 18, u"id"_s, u"04"_s, u"4"_s);
    // Ids count on from row to row without a gap, so 3 begins the second row of a map three wide.
    QTest::newRow("ids of a wider map") << exampleWith("<id>3</id>", "<id>10</id>")
                                        << fault(Kind::BadId, 17, u"id"_s, u"10"_s, u"3"_s);
    QTest::newRow("type 4") << exampleWith("<id>3</id><t>2</t>", "<id>3</id><t>4</t>")
                            << fault(Kind::BadType, 17, u"t"_s, u"4"_s);
    // A cell joins type, unit and count with ";", so a unit that holds one could not be told apart
    // from its neighbours.
    QTest::newRow("unit with a separator")
        << exampleWith("<u>Kom\xE1r</u>", "<u>Be;ru</u>")
        << fault(Kind::UnitWithSeparator, 18, u"u"_s, u"Be;ru"_s);
    // Written as references, both characters reach the detail; as plain bytes they would have
    // become one LF.
    QTest::newRow("unit on two lines") << exampleWith("Kom\xE1r", "Kom&#13;&#10;r")
                                       << fault(Kind::LineBreak, 18, u"u"_s, u"Kom\r\nr"_s);
    QTest::newRow("unit of a letter and 31 combining marks")
        << exampleWith("Kom\xE1r", "Kom\xE1" + repeated(u"&#769;"_s, 31).toLatin1() + "r")
        << fault(Kind::TooManyMarks, 18, u"u"_s, u"Komá"_s + thirtyOneMarks + u"r"_s, {}, 30);
    // Each decomposes into two marks, which the writer's composing keeps apart.
    QTest::newRow("unit of a letter and 16 marks of two each")
        << exampleWith("Kom\xE1r", "a" + repeated(u"&#836;"_s, 16).toLatin1())
        << fault(Kind::TooManyMarks, 18, u"u"_s, u"a"_s + repeated(u"\u0344"_s, 16), {}, 30);
    QTest::newRow("count of a digit and 31 combining marks")
        << exampleWith("<c>12</c>", "<c>1" + repeated(u"&#769;"_s, 31).toLatin1() + "</c>")
        << fault(Kind::TooManyMarks, 18, u"c"_s, u"1"_s + thirtyOneMarks, {}, 30);
    // A field without a type has to be empty throughout. The unit is empty here, so the count is
    // the part that is refused.
    QTest::newRow("count without a type")
        << exampleWith("<id>2</id><t></t><u></u><c></c>", "<id>2</id><t></t><u></u><c>3</c>")
        << fault(Kind::PartsWithoutType, 15, u"c"_s);
    QTest::newRow("unit on an impassable field")
        << exampleWith("<t>3</t><u></u>", "<t>3</t><u>Hovado</u>")
        << fault(Kind::UnitsOnImpassable, 19, u"u"_s);
    // The detail is the unit that lacks its count, because the count itself is empty and would
    // tell nothing.
    QTest::newRow("unit without a count")
        << exampleWith("<c>5</c>", "<c></c>")
        << fault(Kind::UnitWithoutCount, 13, u"c"_s, u"Beruška"_s);
    QTest::newRow("count 0") << exampleWith("<c>12</c>", "<c>0</c>")
                             << fault(Kind::CountNotPositive, 18, u"c"_s, u"0"_s);
    QTest::newRow("count -1") << exampleWith("<c>12</c>", "<c>-1</c>")
                              << fault(Kind::CountNotPositive, 18, u"c"_s, u"-1"_s);
    // "&H0" is a number, namely 0, and so not positive, while "&H" without digits is no number at
    // all, as a row below shows.
    QTest::newRow("count &H0") << exampleWith("<c>12</c>", "<c>&amp;H0</c>")
                               << fault(Kind::CountNotPositive, 18, u"c"_s, u"&H0"_s);
    QTest::newRow("count without a number")
        << exampleWith("<c>12</c>", "<c>x</c>") << fault(Kind::CountNotANumber, 18, u"c"_s, u"x"_s);
    QTest::newRow("count in words") << exampleWith("<c>12</c>", "<c>t\xF8i</c>")
                                    << fault(Kind::CountNotANumber, 18, u"c"_s, u"tři"_s);
    QTest::newRow("count of a sign alone") << exampleWith("<c>12</c>", "<c> -</c>")
                                           << fault(Kind::CountNotANumber, 18, u"c"_s, u" -"_s);
    QTest::newRow("count &H without digits") << exampleWith("<c>12</c>", "<c>&amp;H</c>")
                                             << fault(Kind::CountNotANumber, 18, u"c"_s, u"&H"_s);
    QTest::newRow("count of 6 characters")
        << exampleWith("<c>12</c>", "<c>123456</c>")
        << fault(Kind::CountTooLong, 18, u"c"_s, u"123456"_s, {}, 5);
    QTest::newRow("count with a separator")
        << exampleWith("<c>12</c>", "<c>1;2</c>")
        << fault(Kind::CountWithSeparator, 18, u"c"_s, u"1;2"_s);
    QTest::newRow("count on two lines") << exampleWith("<c>12</c>", "<c>1&#10;2</c>")
                                        << fault(Kind::LineBreak, 18, u"c"_s, u"1\n2"_s);
}

void TestWorldReading::refusesWhatTheWindowCouldNotHold()
{
    QFETCH(QByteArray, bytes);
    QFETCH(ReadFailure, refused);
    // A row fails too when the bytes are read as a world, since the two alternatives of a
    // WorldReading are never equal.
    QCOMPARE(readWorldBytes(bytes), WorldReading(refused));
}

void TestWorldReading::countsLinesAlikeForEveryLineEnd_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<ReadFailure>("refused");

    // Includes its line end, so that the document type in one of the rows can be put directly
    // behind it.
    const QByteArray declaration = "<?xml version=\"1.0\" encoding=\"Windows-1250\" ?>\r\n";
    // Each with CR LF line ends, replaced by each kind of line end.
    const std::pair<const char *, std::pair<QByteArray, ReadFailure>> faults[] = {
        {"byte unassigned in Windows-1250 on line 3",
         {exampleWith("<name>svet", "<name>sv\x98"
                                    "et"),
          fault(Kind::InvalidBytes, 3, {}, u"Windows-1250"_s)}},
        {"byte unassigned in Windows-1250 on line 9",
         {exampleWith("<author></author>", "<author>\x98</author>"),
          fault(Kind::InvalidBytes, 9, {}, u"Windows-1250"_s)}},
        {"byte unassigned in Windows-1250 on line 14",
         {exampleWith("<id>1</id><t>1</t><u></u>", "<id>1</id><t>1</t><u>\x98</u>"),
          fault(Kind::InvalidBytes, 14, {}, u"Windows-1250"_s)}},
        {"byte unassigned in Windows-1250 on line 22",
         {exampleWith("<id>7</id><t></t><u></u>", "<id>7</id><t></t><u>\x98</u>"),
          fault(Kind::InvalidBytes, 22, {}, u"Windows-1250"_s)}},
        {"byte that is no UTF-8 on line 22",
         {replacedOnce(exampleInUtf8(), "<id>7</id><t></t><u></u>", "<id>7</id><t></t><u>\xC5</u>"),
          fault(Kind::InvalidBytes, 22, {}, u"UTF-8"_s)}},
        {"UTF-8 under a Windows-1250 declaration on line 18",
         {exampleWith("<u>Beru\x9A"
                      "ka</u>",
                      "<u></u>")
              .replace("<u>Kom\xE1r</u>", u"<u>Komár</u>"_s.toUtf8())
              .replace("\x8Av\xE1"
                       "b",
                       ""),
          fault(Kind::Utf8UnderWindows1250, 18)}},
        {"unescaped ampersand on line 14",
         {exampleWith("<id>1</id><t>1</t><u></u>", "<id>1</id><t>1</t><u>&</u>"),
          xmlFault(Kind::UnescapedAmpersand, 14, 27)}},
        {"NUL character on line 21",
         {exampleWith("<id>6</id>", QByteArray("<id>6\0</id>", 11)),
          xmlFault(Kind::NulCharacter, 21, 11)}},
        {"text between elements on line 9",
         {exampleWith("<author></author>", "<author></author> x "),
          fault(Kind::StrayText, 9, u"world"_s, u"x"_s)}},
        {"count missing on line 13",
         {exampleWith("<c>5</c>", ""), fault(Kind::MissingElement, 13, u"c"_s)}},
        {"document type from line 2 to line 4",
         {exampleWith(declaration,
                      declaration + "<!DOCTYPE world [\r\n<!ENTITY e \"svet\">\r\n]>\r\n"),
          fault(Kind::DocumentType, 2)}},
        {"a record short, the count at the root's end on line 24",
         {exampleWith("<fld><id>8</id><t>1</t><u>\x8Av\xE1"
                      "b</u><c>2</c></fld>\r\n",
                      ""),
          fault(Kind::RecordCount, 24, u"fld"_s, u"8"_s, u"9"_s)}},
    };
    const std::pair<const char *, QByteArray> lineEnds[] = {
        {"CR LF", "\r\n"}, {"LF", "\n"}, {"CR", "\r"}};
    // Inside this loop the name fault means the row's title and hides the function that builds
    // failures.
    for (const auto &[fault, file] : faults) {
        for (const auto &[ends, lineEnd] : lineEnds) {
            // The table is const and replace() works in place, so each row changes a copy of its
            // own. For CR LF the replacement leaves the bytes as they are.
            QTest::addRow("%s, %s", fault, ends)
                << QByteArray(file.first).replace("\r\n", lineEnd) << file.second;
        }
    }
}

void TestWorldReading::countsLinesAlikeForEveryLineEnd()
{
    QFETCH(QByteArray, bytes);
    QFETCH(ReadFailure, refused);
    QCOMPARE(readWorldBytes(bytes), WorldReading(refused));
}

void TestWorldReading::readsBackEveryWorldItWrites()
{
    // Fixed, so that every run checks the same worlds and a failure can be repeated.
    constexpr quint32 seed = 1250;
    WorldGenerator generator(seed);
    for (int i = 0; i < 400; ++i) {
        const WorldSnapshot world = generator.next();
        const QByteArray bytes = *worldFileBytes(world);
        const WorldReading read = readWorldBytes(bytes);
        // Compared by hand instead of with QCOMPARE, so that the message can tell the seed, the
        // index and both sides.
        if (read != WorldReading(world)) {
            // Describes whichever came back, a differing world or a failure.
            const QString readAs = std::visit([](const auto &r) { return describe(r); }, read);
            QFAIL(qPrintable(u"seed %1, world %2: %3\nread as: %4"_s.arg(seed).arg(i).arg(
                describe(world), readAs)));
        }
        // QFAIL has left the test if the reading was no equal world, so std::get finds one here.
        // Writing it again must give the same bytes.
        QCOMPARE(*worldFileBytes(std::get<WorldSnapshot>(read)), bytes);
    }
}

// The entry column holds a word that tells the test what to create; only "/dev/null" is itself the
// path to read.
void TestWorldReading::refusesWhatIsNoRegularFile_data()
{
    QTest::addColumn<QString>("entry"); // what stands at the path
    QTest::addColumn<FileEntry>("kind");
    QTest::newRow("folder") << u"folder"_s << FileEntry::Folder;
    QTest::newRow("named pipe") << u"fifo"_s << FileEntry::NamedPipe;
    QTest::newRow("socket") << u"socket"_s << FileEntry::Socket;
    QTest::newRow("device") << u"/dev/null"_s << FileEntry::Device;
    // The reader has to tell what the link leads to and not that it is a link.
    QTest::newRow("link to a named pipe") << u"link to fifo"_s << FileEntry::NamedPipe;
}

void TestWorldReading::refusesWhatIsNoRegularFile()
{
#ifdef Q_OS_UNIX
    QFETCH(QString, entry);
    QFETCH(FileEntry, kind);
    QTemporaryDir folder;
    QString path = folder.filePath(u"svet.xml"_s);
    if (entry == u"folder"_s) {
        QVERIFY(QDir(folder.path()).mkdir(u"svet.xml"_s));
    } else if (entry == u"fifo"_s) {
        QVERIFY(makePipe(path));
    } else if (entry == u"socket"_s) {
        QVERIFY(makeSocket(path));
    } else if (entry == u"link to fifo"_s) {
        QVERIFY(makePipe(folder.filePath(u"pipe"_s)));
        // The target is relative and is resolved from the folder that holds the link, where the
        // pipe was just made.
        QVERIFY(makeLink(u"pipe"_s, path));
    } else {
        // A device is not created but read where it stands in the system.
        path = entry;
    }
    // Comes after the entry exists and before the reading, which might otherwise wait for a writer
    // without end.
    PipeWriterStandIn writer(path);
    const WorldReading read = worldReadAt(path);
    // Checked before the result, because a reading that opened the pipe should be told as such,
    // whatever it returned.
    QVERIFY2(!writer.stop(), "the reading opened the named pipe");
    QCOMPARE(read,
             WorldReading(ReadFailure{.kind = Kind::NotARegularFile, .path = path, .entry = kind}));
#else
    QSKIP("named pipes, sockets and devices as tested here are POSIX");
#endif
}

void TestWorldReading::readsFilesOfUpToOneMebibyte_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("read");
    // 1 MiB is 1024 times 1024, or 1048576 bytes; that size is still read, and one byte more is
    // refused.
    QTest::newRow("1 MiB") << qint64(1048576) << true;
    QTest::newRow("1 MiB and a byte") << qint64(1048577) << false;
}

void TestWorldReading::readsFilesOfUpToOneMebibyte()
{
    QFETCH(qint64, size);
    QFETCH(bool, read);
    QTemporaryDir folder;
    const QString path = folder.filePath(u"svet.xml"_s);
    // White space after the root is part of no element.
    const QByteArray example = exampleWorldFile();
    // Fills the file with blanks to exactly the wanted size.
    QVERIFY(writeFile(path, example + QByteArray(size - example.size(), ' ')));
    // The failure for size has a path but no line, as it concerns the file as a whole.
    const WorldReading expected =
        read ? WorldReading(exampleWorld())
             : WorldReading(ReadFailure{.kind = Kind::TooLarge, .path = path});
    QCOMPARE(worldReadAt(path), expected);
}

void TestWorldReading::tellsWhyAFileCannotBeRead_data()
{
    QTest::addColumn<bool>("exists");
    QTest::addColumn<SystemReason::Cause>("cause");
    QTest::newRow("missing") << false << SystemReason::Cause::NoSuchEntry;
    QTest::newRow("without read permission") << true << SystemReason::Cause::NoPermission;
}

void TestWorldReading::tellsWhyAFileCannotBeRead()
{
    QFETCH(bool, exists);
    QFETCH(SystemReason::Cause, cause);
    QTemporaryDir folder;
    const QString path = folder.filePath(u"svet.xml"_s);
    // For the missing file nothing is written, and the path simply leads nowhere in the new
    // folder.
    if (exists) {
#ifdef Q_OS_UNIX
        // Permission bits do not hold back a superuser, so the file would be read and the row
        // would fail for no fault of the reader.
        if (geteuid() == 0)
            QSKIP("a superuser reads every file");
        QVERIFY(writeFile(path, exampleWorldFile()));
        // Takes the permission to read from the owner too. The temporary folder can still be
        // removed, since deleting a file depends on the folder's permissions.
        QVERIFY(chmod(QFile::encodeName(path).constData(), 0) == 0);
#else
        QSKIP("read permissions as tested here are POSIX");
#endif
    }
    const WorldReading read = worldReadAt(path);
    // Must precede the std::get below, which throws when the variant holds a world.
    QVERIFY(std::holds_alternative<ReadFailure>(read));
    const ReadFailure &failure = std::get<ReadFailure>(read);
    // The fields are compared one by one because the system's text differs between systems and
    // languages, so no whole failure can be written down to compare with.
    QCOMPARE(failure.kind, Kind::Unreadable);
    QCOMPARE(failure.path, path);
    QCOMPARE(failure.reason.cause, cause);
    QVERIFY(!failure.reason.text.isEmpty()); // the system's words
}

// The same fault as the row "class 1", but read from disk: the failure then also carries the path,
// which readWorldBytes cannot know.
void TestWorldReading::namesTheFileOfAFault()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(u"svet.xml"_s);
    QVERIFY(writeFile(path, exampleWith("<class>0</class>", "<class>1</class>")));
    QCOMPARE(worldReadAt(path), WorldReading(ReadFailure{.kind = Kind::BadClass,
                                                         .path = path,
                                                         .line = 12,
                                                         .element = u"class"_s,
                                                         .detail = u"1"_s}));
}

// Runs the tests with a QCoreApplication, so no display is needed. The .moc file is included
// behind the class because Q_OBJECT stands in a source file here, and its generated code needs the
// class declared first.
QTEST_GUILESS_MAIN(TestWorldReading)
#include "test_world_reading.moc"
