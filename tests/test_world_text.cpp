/*
 * Checks how a world snapshot becomes the text and the bytes of an XML file with CR LF line ends.
 * Each test builds its own snapshot with startWorld, changes settings or cells, and looks at the
 * output of BuildWorldText or worldFileBytes. The helpers find a line by its fixed position, so a
 * change in the number or order of the leading lines shifts what they return. The last test sends
 * the bytes back through readWorldFile, which shows that the escaping can be undone.
 */
#include "windows1250.h"
#include "world_file_reader.h"
#include "world_files.h"
#include "world_text.h"

#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Splits at CR LF pairs only, so a lone CR or LF would stay inside its line. The text ends with
// the closing tag and has no line end after it, so the last item is that tag.
QStringList linesOf(const QString &text)
{
    return text.split(u"\r\n"_s);
}

// The record line that one cell text gives, as the only cell of a 1 × 1 map.
QString recordFor(const QString &cellText)
{
    // One row and one column put the cell's record directly after the twelve leading lines, at
    // index 12.
    WorldSnapshot world = startWorld(1, 1);
    world.cells[0] = cellText;
    return linesOf(*BuildWorldText(world)).at(12);
}

// The element must be one of settingElements. For any other name indexOf gives -1, which is no
// valid index into the settings.
WorldSnapshot worldWithSetting(const QString &element, const QString &value)
{
    WorldSnapshot world = startWorld(3, 3);
    world.settings[settingElements.indexOf(element)] = value;
    return world;
}

// The line of the setting that the element stands for, the settings being given and
// written in file order.
QString settingLineFor(const QString &element, const QString &value)
{
    return linesOf(*BuildWorldText(worldWithSetting(element, value)))
        .at(2 + settingElements.indexOf(element));
}

// The same line as the file's bytes, without its line end.
QByteArray settingBytesFor(const QString &element, const QString &value)
{
    const QByteArray bytes = *worldFileBytes(worldWithSetting(element, value));
    // Splitting at LF leaves the CR at the end of the line, and chopped(1) takes it off.
    return bytes.split('\n').at(2 + settingElements.indexOf(element)).chopped(1);
}

} // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data is not a test itself:
// it fills the table for the slot of the same name, which then runs once per row.
class TestWorldText : public QObject
{
    Q_OBJECT

private slots:
    void exampleFileByteForByte();
    void largestMapHasARecordForEveryField();
    void emptyMapHasEmptyRecords();
    void escapesSettings_data();
    void escapesSettings();
    void writesLetterAndAccentAsOneByte_data();
    void writesLetterAndAccentAsOneByte();
    void lineBreaksInTextsKeepTheLines();
    void splitsCellTexts_data();
    void splitsCellTexts();
    void widthFactor_data();
    void widthFactor();
    void failsWithoutAWidthFactor();
    void idsFollowTheWidthFactor();
    void roundTripsThroughAnXmlReader();
};

void TestWorldText::exampleFileByteForByte()
{
    WorldSnapshot world = startWorld(3, 3);
    // Cells are listed row by row. An empty text is a cell that was never painted, while "1;;" has
    // a type but no unit or count.
    world.cells = {u"0;Beruška;5"_s, u"1;;"_s, u""_s, u"2;;"_s,     u"0;Komár;12"_s,
                   u"3;;"_s,         u""_s,    u""_s, u"1;Šváb;2"_s};
    const std::optional<QString> text = BuildWorldText(world);
    QVERIFY(text);
    QCOMPARE(linesOf(*text).first().size(), 46);
    QFile expected(QFINDTESTDATA("data/world_3x3.xml"));
    // Opened without the Text flag, so that no platform translates the CR LF pairs before the
    // bytes are compared.
    QVERIFY(expected.open(QIODevice::ReadOnly));
    QCOMPARE(*worldFileBytes(world), expected.readAll());
}

void TestWorldText::largestMapHasARecordForEveryField()
{
    const QStringList lines = linesOf(*BuildWorldText(startWorld(15, 15)));
    QCOMPARE(lines.at(11), u"<class>0</class>"_s);
    QCOMPARE(lines.last(), u"</world>"_s);
    int id = 0;
    int emptyLines = 0;
    // Leaves out the twelve leading lines and the closing tag, so only records and the empty lines
    // between rows remain.
    for (const QString &line : lines.mid(12, lines.size() - 13)) {
        if (line.isEmpty()) {
            ++emptyLines;
            // An empty line may stand only where a row of 15 is complete, for example after id 14,
            // when the next id is 15.
            QCOMPARE(id % 15, 0);
            continue;
        }
        QCOMPARE(line, u"<fld><id>%1</id><t></t><u></u><c></c></fld>"_s.arg(id));
        ++id;
    }
    QCOMPARE(id, 225);
    QCOMPARE(emptyLines, 15);
    // An empty line before the first record would also pass the check in the loop, as 0 % 15 is 0.
    // This one requires the empty line after the last row.
    QCOMPARE(lines.at(lines.size() - 2), QString());
}

void TestWorldText::emptyMapHasEmptyRecords()
{
    const QStringList lines = linesOf(*BuildWorldText(startWorld(10, 10)));
    // Twelve leading lines, 100 records, one empty line after each of the 10 rows and the closing
    // tag make 123.
    QCOMPARE(lines.size(), 12 + 100 + 10 + 1);
    QCOMPARE(lines.at(12), u"<fld><id>0</id><t></t><u></u><c></c></fld>"_s);
    QCOMPARE(lines.at(lines.size() - 3), u"<fld><id>99</id><t></t><u></u><c></c></fld>"_s);
}

void TestWorldText::escapesSettings_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("line");

    const QString fffd(QChar::ReplacementCharacter);
    QTest::newRow("ampersand") << u"name"_s << u"A&B"_s << u"<name>A&amp;B</name>"_s;
    QTest::newRow("less than") << u"description"_s << u"a<b"_s
                               << u"<description>a&lt;b</description>"_s;
    QTest::newRow("greater than") << u"author"_s << u"a>b"_s << u"<author>a&gt;b</author>"_s;
    // The ampersands of text that already looks escaped are escaped again, so a reader gets back
    // the literal "&lt;&amp;" and not "<&".
    QTest::newRow("no double escaping")
        << u"author"_s << u"&lt;&amp;"_s << u"<author>&amp;lt;&amp;amp;</author>"_s;
    QTest::newRow("quotes unchanged")
        << u"description"_s << u"\"it's\""_s << u"<description>\"it's\"</description>"_s;
    QTest::newRow("not a number") << u"speed"_s << u"x"_s << u"<speed>x</speed>"_s;
    QTest::newRow("empty") << u"limit"_s << u""_s << u"<limit></limit>"_s;
    QTest::newRow("tab kept") << u"description"_s << u"a\tb"_s
                              << u"<description>a\tb</description>"_s;
    // Line breaks become references because a raw one would split the setting over several lines,
    // and XML parsers turn a raw CR LF into a single LF.
    QTest::newRow("line breaks as references")
        << u"description"_s << u"a\r\nb\nc"_s << u"<description>a&#13;&#10;b&#10;c</description>"_s;
    QTest::newRow("control character replaced")
        << u"description"_s << u"a\u0001b\u001Bc"_s
        << u"<description>a%1b%1c</description>"_s.arg(fffd);
    QTest::newRow("non-characters replaced")
        << u"author"_s << u"\uFFFE\uFFFF"_s << u"<author>%1%1</author>"_s.arg(fffd);
    QTest::newRow("lone surrogate replaced")
        << u"author"_s << QString(QChar(0xD83D)) + u"x"_s << u"<author>%1x</author>"_s.arg(fffd);
    QTest::newRow("surrogate pair kept") << u"author"_s << u"🐞"_s << u"<author>🐞</author>"_s;
}

void TestWorldText::escapesSettings()
{
    QFETCH(QString, element);
    QFETCH(QString, value);
    QFETCH(QString, line);
    QCOMPARE(settingLineFor(element, value), line);
}

void TestWorldText::writesLetterAndAccentAsOneByte_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("line");

    QTest::newRow("e and acute") << u"e\u0301"_s << "<author>\xE9</author>"_ba;
    QTest::newRow("C and caron") << u"C\u030C"_s << "<author>\xC8</author>"_ba;
    // The pair composes to U+00C5, which is 197, but windows-1250 has no such letter, so a
    // reference is written.
    QTest::newRow("no composed letter in the code page")
        << u"A\u030A"_s << "<author>&#197;</author>"_ba;
    QTest::newRow("no composed letter at all") << u"q\u0301"_s << "<author>q&#769;</author>"_ba;
    // The first U+0338 must not combine with the ">" of the opening tag and stays as 824. The
    // second one composes with "<" to U+226E, which is 8814, so composing has to come before "<"
    // is escaped to "&lt;".
    QTest::newRow("accent joins the text, not a tag")
        << u"\u0338<\u0338"_s << "<author>&#824;&#8814;</author>"_ba;
    QTest::newRow("control character") << u"a\u0001b"_s << "<author>a&#65533;b</author>"_ba;
    QTest::newRow("non-character") << u"\uFFFF"_s << "<author>&#65533;</author>"_ba;
}

void TestWorldText::writesLetterAndAccentAsOneByte()
{
    QFETCH(QString, value);
    QFETCH(QByteArray, line);
    QCOMPARE(settingBytesFor(u"author"_s, value), line);
}

void TestWorldText::lineBreaksInTextsKeepTheLines()
{
    WorldSnapshot world = worldWithSetting(u"description"_s, u"a\nb\rc"_s);
    // Index 4 is the middle cell of the 3 × 3 map, and its id is 1 * 3 + 1 = 4.
    world.cells[4] = u"0;x\ny;1\r2"_s;
    const QByteArray bytes = *worldFileBytes(world);
    QList<QByteArray> lines = bytes.split('\n');
    QCOMPARE(lines.takeLast(), QByteArray()); // after the last line end
    for (const QByteArray &line : lines)
        QVERIFY2(line.endsWith('\r') && line.count('\r') == 1, line.constData());
    QVERIFY(lines.contains("<description>a&#10;b&#13;c</description>\r"));
    QVERIFY(lines.contains("<fld><id>4</id><t>0</t><u>x&#10;y</u><c>1&#13;2</c></fld>\r"));
}

void TestWorldText::splitsCellTexts_data()
{
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("record");

    const QString form = u"<fld><id>0</id><t>%1</t><u>%2</u><c>%3</c></fld>"_s;
    QTest::newRow("never painted") << u""_s << form.arg(u""_s, u""_s, u""_s);
    QTest::newRow("type only") << u"3;;"_s << form.arg(u"3"_s, u""_s, u""_s);
    QTest::newRow("count without unit") << u"1;;5"_s << form.arg(u"1"_s, u""_s, u"5"_s);
    // Only the first three parts reach the record; the trailing "1" is lost.
    QTest::newRow("fourth part dropped")
        << u"0;Beruška;5;1"_s << form.arg(u"0"_s, u"Beruška"_s, u"5"_s);
    QTest::newRow("one separator") << u"2;Vosička"_s << form.arg(u"2"_s, u"Vosička"_s, u""_s);
    QTest::newRow("no separator") << u"7"_s << form.arg(u"7"_s, u""_s, u""_s);
    QTest::newRow("escaped parts")
        << u"0;<&>;a>b"_s << form.arg(u"0"_s, u"&lt;&amp;&gt;"_s, u"a&gt;b"_s);
}

void TestWorldText::splitsCellTexts()
{
    QFETCH(QString, cell);
    QFETCH(QString, record);
    QCOMPARE(recordFor(cell), record);
}

// The width is rounded first, with halves going to the even number, and the range 0 to 255 is
// checked afterwards. So 255.4 gives 255 and -0.4 gives 0, but 255.5 becomes 256 and has no
// factor. Text without a leading number counts as 0.
void TestWorldText::widthFactor_data()
{
    QTest::addColumn<QString>("width");
    QTest::addColumn<int>("factor"); // -1: no factor

    QTest::newRow("list item") << u"12"_s << 12;
    QTest::newRow("half to even down") << u"2.5"_s << 2;
    QTest::newRow("half to even up") << u"3.5"_s << 4;
    QTest::newRow("half of zero") << u"0.5"_s << 0;
    QTest::newRow("rounded down") << u"7.4"_s << 7;
    QTest::newRow("largest") << u"255"_s << 255;
    QTest::newRow("rounds to largest") << u"255.4"_s << 255;
    QTest::newRow("rounds past largest") << u"255.5"_s << -1;
    QTest::newRow("too large") << u"300"_s << -1;
    QTest::newRow("negative") << u"-1"_s << -1;
    QTest::newRow("rounds to zero") << u"-0.4"_s << 0;
    QTest::newRow("not a number") << u"abc"_s << 0;
    QTest::newRow("empty") << u""_s << 0;
    QTest::newRow("hex") << u"&HFF"_s << 255;
    QTest::newRow("infinite") << u"9E999"_s << -1;
    QTest::newRow("leading number") << u"12 sloupců"_s << 12;
}

void TestWorldText::widthFactor()
{
    QFETCH(QString, width);
    QFETCH(int, factor);
    // The leading :: is needed because the test slot of the same name hides the free function
    // here.
    const std::optional<std::uint8_t> formed = ::widthFactor(width);
    QCOMPARE(formed ? int(*formed) : -1, factor);
}

void TestWorldText::failsWithoutAWidthFactor()
{
    WorldSnapshot world = startWorld(3, 3);
    // One value just above the range and one below it; for both, BuildWorldText returns an empty
    // optional instead of text.
    for (const QString &width : {u"256"_s, u"-2"_s}) {
        world.settings[std::size_t(WorldSetting::Width)] = width;
        QVERIFY(!BuildWorldText(world));
    }
}

void TestWorldText::idsFollowTheWidthFactor()
{
    WorldSnapshot world = startWorld(2, 3);
    // The factor is 2 although the rows have three cells. An id is row * 2 + column, so the first
    // row gives 0, 1, 2 and the second 2, 3, 4, with id 2 occurring twice. The width setting
    // itself is still written as "2.5".
    world.settings[std::size_t(WorldSetting::Width)] = u"2.5"_s;
    const QStringList lines = linesOf(*BuildWorldText(world));
    QCOMPARE(lines.at(3), u"<width>2.5</width>"_s);
    QStringList ids;
    for (const QString &line : lines) {
        // Cut at ">", a record has "0</id" as its third piece, and the part before "<" is the id.
        if (line.startsWith(u"<fld><id>"_s))
            ids << line.section(u'>', 2, 2).section(u'<', 0, 0);
    }
    QCOMPARE(ids, QStringList({u"0"_s, u"1"_s, u"2"_s, u"2"_s, u"3"_s, u"4"_s}));
}

void TestWorldText::roundTripsThroughAnXmlReader()
{
    WorldSnapshot world = startWorld(3, 4);
    // The values mix markup, an unfinished reference, line breaks, a tab and characters outside
    // windows-1250. The width stays a plain "4", since without a factor there would be no bytes to
    // read.
    world.settings = {u"Můj & <svět>"_s, u"4"_s,   u"3"_s,
                      u"\"9\""_s,        u"'x'"_s, u"Popis: ďábel 中文 🐞\r\n\ta\rb"_s,
                      u"Ärger ő €"_s,    u"-5"_s,  u"&#"_s};
    world.cells = {u"0;Beruška;5"_s, u"1;;"_s,      u""_s,        u"2;Šváb;03"_s,
                   u"3;;"_s,         u"0;<&>;1"_s,  u"1;a;b;c"_s, u"2;中;🐞"_s,
                   u"0;;1 2"_s,      u"1;ł;&H1F"_s, u"2;;"_s,     u"0;Komár;12"_s};
    const QByteArray bytes = *worldFileBytes(world);

    const ReadWorld read = readWorldFile(bytes);
    QCOMPARE(read.error, QString());
    QCOMPARE(read.settings, QStringList(world.settings.begin(), world.settings.end()));
    QList<QStringList> records; // type, unit and count
    for (const CellParts &record : read.records)
        records.append({record.type, record.unit, record.count});
    // Counts come back as text and not as numbers: "03" keeps its zero, and "1 2" and "&H1F" are
    // unchanged. The fourth part of "1;a;b;c" is gone.
    const QList<QStringList> expected{
        {u"0"_s, u"Beruška"_s, u"5"_s}, {u"1"_s, u""_s, u""_s},    {u""_s, u""_s, u""_s},
        {u"2"_s, u"Šváb"_s, u"03"_s},   {u"3"_s, u""_s, u""_s},    {u"0"_s, u"<&>"_s, u"1"_s},
        {u"1"_s, u"a"_s, u"b"_s},       {u"2"_s, u"中"_s, u"🐞"_s}, {u"0"_s, u""_s, u"1 2"_s},
        {u"1"_s, u"ł"_s, u"&H1F"_s},    {u"2"_s, u""_s, u""_s},    {u"0"_s, u"Komár"_s, u"12"_s}};
    QCOMPARE(records, expected);
}

// The tests need no window system, so this main creates only a core application. The class is
// declared in a source file, so the moc output has to be included after it.
QTEST_GUILESS_MAIN(TestWorldText)
#include "test_world_text.moc"
