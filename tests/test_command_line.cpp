/*
 * Checks how the program's arguments are read and what it says about them, without opening a
 * window. A table feeds argument lists to parseCommandLine and compares the CommandLine that comes
 * back, which holds the world files, a request or a mistake. Two further tables start from such a
 * CommandLine and compare the Czech sentence for a mistake and the reply to a request, so they do
 * not depend on the parsing. The last test lets editors fail to start and checks which files are
 * reported back and in what words.
 */
#include "command_line.h"
#include "further_worlds.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// Lets Qt's meta-type system carry the type, so that it can be a column of the data tables below
// and be fetched from them by name.
Q_DECLARE_METATYPE(CommandLine)

char *toString(const CommandLine &commandLine)
{
    // Qt Test frees the returned text with delete[], so it has to be a copy made by qstrdup. All
    // four values go into one arg call, which replaces them in a single pass: an argument such as
    // "--%1" is printed as it is instead of being filled by a later value.
    return qstrdup(qPrintable(u"request %1, world files \"%2\", mistake %3, argument \"%4\""_s.arg(
        QString::number(int(commandLine.request)), commandLine.worldFiles.join(u"\", \""_s),
        QString::number(int(commandLine.mistake)), commandLine.argument)));
}

namespace {

// The name the texts give the program: the Windows build's is the file's whole name.
#ifdef Q_OS_WIN
const QString program = u"orvanta.exe"_s;
#else
const QString program = u"orvanta"_s;
#endif

} // namespace

// Qt Test pairs a slot with the one of the same name ending in _data and runs it once for each row
// that one adds. The last slot has no table and runs once.
class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void parsing_data();
    void parsing();
    void mistakesReadInCzech_data();
    void mistakesReadInCzech();
    void repliesReadInCzech_data();
    void repliesReadInCzech();
    void anEditorThatCannotStartIsNamed();
};

void TestCommandLine::parsing_data()
{
    QTest::addColumn<QStringList>("arguments"); // after the program's name
    QTest::addColumn<CommandLine>("expected");

    using enum CommandLine::Mistake;
    using enum CommandLine::Request;
    // The rows name just the fields that differ from a default CommandLine. The default itself
    // stands for no files, no request for a text and no mistake.
    QTest::newRow("nothing: the empty world") << QStringList() << CommandLine{};
    QTest::newRow("one file") << QStringList{u"/home/eva/hry/louka.xml"_s}
                              << CommandLine{.worldFiles = {u"/home/eva/hry/louka.xml"_s}};
    QTest::newRow("a relative file with blanks and Czech letters")
        << QStringList{u"hry/jarní louka.xml"_s}
        << CommandLine{.worldFiles = {u"hry/jarní louka.xml"_s}};
    QTest::newRow("a file named like no world file")
        << QStringList{u"README"_s} << CommandLine{.worldFiles = {u"README"_s}};
    // The empty argument must come through as a file with an empty name; dropping it would give
    // the same result as no arguments and show the empty world.
    QTest::newRow("an empty argument is a file to read")
        << QStringList{u""_s} << CommandLine{.worldFiles = {u""_s}};
    QTest::newRow("two files, in their order")
        << QStringList{u"b.xml"_s, u"a.xml"_s}
        << CommandLine{.worldFiles = {u"b.xml"_s, u"a.xml"_s}};
    // A repeated file stays repeated: a.xml, b.xml, a.xml gives three entries, not two.
    QTest::newRow("three files, one twice")
        << QStringList{u"a.xml"_s, u"b.xml"_s, u"a.xml"_s}
        << CommandLine{.worldFiles = {u"a.xml"_s, u"b.xml"_s, u"a.xml"_s}};
    QTest::newRow("a lone dash is a file")
        << QStringList{u"-"_s} << CommandLine{.worldFiles = {u"-"_s}};
    QTest::newRow("a dash inside a file name is no option")
        << QStringList{u"jarni-louka.xml"_s} << CommandLine{.worldFiles = {u"jarni-louka.xml"_s}};
    // Only the first double dash is taken away. Of the four arguments three remain as files, among
    // them "--help" and the second "--".
    QTest::newRow("after a double dash, names with dashes are files")
        << QStringList{u"--"_s, u"-louka.xml"_s, u"--help"_s, u"--"_s}
        << CommandLine{.worldFiles = {u"-louka.xml"_s, u"--help"_s, u"--"_s}};
    QTest::newRow("a file before the double dash")
        << QStringList{u"a.xml"_s, u"--"_s, u"-b.xml"_s}
        << CommandLine{.worldFiles = {u"a.xml"_s, u"-b.xml"_s}};
    QTest::newRow("a double dash alone") << QStringList{u"--"_s} << CommandLine{};

    QTest::newRow("--help") << QStringList{u"--help"_s} << CommandLine{.request = Usage};
    QTest::newRow("-h") << QStringList{u"-h"_s} << CommandLine{.request = Usage};
    QTest::newRow("--version") << QStringList{u"--version"_s} << CommandLine{.request = Version};
    QTest::newRow("-v") << QStringList{u"-v"_s} << CommandLine{.request = Version};
    // The usage comes second here and still wins, so the result does not follow the order of the
    // options.
    QTest::newRow("the usage outweighs the version")
        << QStringList{u"--version"_s, u"-h"_s} << CommandLine{.request = Usage};
    QTest::newRow("short options together")
        << QStringList{u"-vh"_s} << CommandLine{.request = Usage};
    // The file given beside the request is not kept: the expected worldFiles is empty.
    QTest::newRow("a request after a file")
        << QStringList{u"a.xml"_s, u"--version"_s} << CommandLine{.request = Version};

    QTest::newRow("an unknown long option")
        << QStringList{u"--open"_s} << CommandLine{.mistake = Option, .argument = u"--open"_s};
    QTest::newRow("an unknown short option")
        << QStringList{u"-x"_s} << CommandLine{.mistake = Option, .argument = u"-x"_s};
    // A single dash starts a group of one-letter options, as in "-vh" above, so "-louka.xml" is
    // read letter by letter. The first unknown letter is reported, as "-l", and not the whole
    // argument.
    QTest::newRow("a file that begins with a dash, without the double dash")
        << QStringList{u"-louka.xml"_s} << CommandLine{.mistake = Option, .argument = u"-l"_s};
    // A mistake leaves no files behind, even those named before it.
    QTest::newRow("an unknown option after a file")
        << QStringList{u"a.xml"_s, u"b.xml"_s, u"--open"_s}
        << CommandLine{.mistake = Option, .argument = u"--open"_s};
    QTest::newRow("a mistake outweighs a request")
        << QStringList{u"--help"_s, u"--verze"_s}
        << CommandLine{.mistake = Option, .argument = u"--verze"_s};
    // The argument stays empty for this mistake, and the sentence about values names no option
    // either.
    QTest::newRow("an option given a value")
        << QStringList{u"--help=cs"_s} << CommandLine{.mistake = Value};
}

void TestCommandLine::parsing()
{
    QFETCH(QStringList, arguments);
    QFETCH(CommandLine, expected);
    // The list begins with the program's own path, as the arguments of a running program do, and
    // that path must not turn up among the world files.
    QCOMPARE(parseCommandLine(QStringList{u"/opt/Orvanta/orvanta"_s} + arguments), expected);
}

void TestCommandLine::mistakesReadInCzech_data()
{
    QTest::addColumn<CommandLine>("commandLine");
    QTest::addColumn<QString>("sentence");

    using enum CommandLine::Mistake;
    // Without a mistake the text is empty. QCOMPARE treats a null and an empty QString as equal,
    // so either will do.
    QTest::newRow("no mistake") << CommandLine{} << QString();
    QTest::newRow("files, no mistake")
        << CommandLine{.worldFiles = {u"louka.xml"_s, u"les.xml"_s}} << QString();
    QTest::newRow("an option")
        << CommandLine{.mistake = Option, .argument = u"--open"_s}
        << u"Program nezná volbu „--open“. Jméno souboru, které začíná „-“, se píše za „--“: "
           u"%1 -- SOUBOR. Nápovědu vypíše %1 --help. Zobrazuje se prázdný svět."_s.arg(program);
    // This sentence is joined with + because it holds a literal "%1", which arg would replace with
    // the program's name. The row fails if the option is put into the text first and placeholders
    // are filled afterwards.
    QTest::newRow("an option like a placeholder")
        << CommandLine{.mistake = Option, .argument = u"--%1"_s}
        << u"Program nezná volbu „--%1“. Jméno souboru, které začíná „-“, se píše za „--“: "_s +
               program + u" -- SOUBOR. Nápovědu vypíše "_s + program +
               u" --help. Zobrazuje se prázdný svět."_s;
    QTest::newRow("a value")
        << CommandLine{.mistake = Value}
        << u"Volby programu nemají hodnotu. Nápovědu vypíše %1 --help. Zobrazuje se prázdný "
           u"svět."_s.arg(program);
}

void TestCommandLine::mistakesReadInCzech()
{
    QFETCH(CommandLine, commandLine);
    QFETCH(QString, sentence);
    QCOMPARE(commandLineMistakeText(commandLine), sentence);
}

void TestCommandLine::repliesReadInCzech_data()
{
    QTest::addColumn<CommandLine>("commandLine");
    QTest::addColumn<QString>("reply");

    using enum CommandLine::Request;
    // A command line that asks for no text has an empty reply, whatever files it names.
    QTest::newRow("the window") << CommandLine{.worldFiles = {u"a.xml"_s}} << QString();
    QTest::newRow("the usage")
        << CommandLine{.request = Usage}
        << u"Použití: %1 [VOLBA] [--] [SOUBOR…]\n"
           u"Orvanta, editor map herního světa, otevře každý zadaný soubor světa ve vlastním "
           u"okně.\n"
           u"\n"
           u"Volby:\n"
           u"  -h, --help     vypíše tuto nápovědu a skončí\n"
           u"  -v, --version  vypíše verzi programu a skončí\n"
           u"  --             vše, co následuje, jsou soubory, i jméno začínající „-“\n"_s.arg(
               program);
    QTest::newRow("the version") << CommandLine{.request = Version} << u"Orvanta 0.1\n"_s;
}

void TestCommandLine::repliesReadInCzech()
{
    QFETCH(CommandLine, commandLine);
    QFETCH(QString, reply);
    QCOMPARE(commandLineReplyText(commandLine), reply);
}

void TestCommandLine::anEditorThatCannotStartIsNamed()
{
    // The fresh folder holds nothing, so no program can be started from a path inside it. Each
    // file is then expected back, in the order given, including the one that begins with a dash.
    const QTemporaryDir empty;
    const QStringList files{u"a.xml"_s, u"-b.xml"_s};
    QCOMPARE(startEditorsFor(empty.filePath(u"orvanta"_s), files), files);
    QCOMPARE(editorNotStartedText(u"-b.xml"_s),
             u"Svět nebyl otevřen v novém okně ze souboru\n„-b.xml“:\nprogram se nespustil."_s);
}

// Runs with a QCoreApplication alone, so the test needs no display; nothing here may create a
// widget.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "test_command_line.moc"
