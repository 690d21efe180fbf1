#include "command_line.h"

#include <QTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(CommandLine)

char *toString(const CommandLine &commandLine)
{
    const QString file = commandLine.worldFile ? u'"' + *commandLine.worldFile + u'"' : u"none"_s;
    return qstrdup(qPrintable(u"world file %1, mistake %2, argument \"%3\""_s.arg(
        file, QString::number(int(commandLine.mistake)), commandLine.argument)));
}

class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void parsing_data();
    void parsing();
    void mistakesReadInCzech_data();
    void mistakesReadInCzech();
};

void TestCommandLine::parsing_data()
{
    QTest::addColumn<QStringList>("arguments"); // after the program's name
    QTest::addColumn<CommandLine>("expected");

    using enum CommandLine::Mistake;
    QTest::newRow("nothing: the empty world") << QStringList() << CommandLine{};
    QTest::newRow("one file") << QStringList{u"/home/eva/hry/louka.xml"_s}
                              << CommandLine{.worldFile = u"/home/eva/hry/louka.xml"_s};
    QTest::newRow("a relative file with blanks and Czech letters")
        << QStringList{u"hry/jarní louka.xml"_s}
        << CommandLine{.worldFile = u"hry/jarní louka.xml"_s};
    QTest::newRow("a file named like no world file")
        << QStringList{u"README"_s} << CommandLine{.worldFile = u"README"_s};
    QTest::newRow("an empty argument is a file to read")
        << QStringList{u""_s} << CommandLine{.worldFile = u""_s};
    QTest::newRow("two files") << QStringList{u"a.xml"_s, u"b.xml"_s}
                               << CommandLine{.mistake = SecondFile, .argument = u"b.xml"_s};
    QTest::newRow("three files") << QStringList{u"a.xml"_s, u"b.xml"_s, u"c.xml"_s}
                                 << CommandLine{.mistake = SecondFile, .argument = u"b.xml"_s};
    QTest::newRow("an option alone")
        << QStringList{u"--help"_s} << CommandLine{.mistake = Option, .argument = u"--help"_s};
    QTest::newRow("a short option")
        << QStringList{u"-h"_s} << CommandLine{.mistake = Option, .argument = u"-h"_s};
    QTest::newRow("a lone dash") << QStringList{u"-"_s}
                                 << CommandLine{.mistake = Option, .argument = u"-"_s};
    QTest::newRow("a double dash")
        << QStringList{u"--"_s, u"a.xml"_s} << CommandLine{.mistake = Option, .argument = u"--"_s};
    QTest::newRow("an option after a file")
        << QStringList{u"a.xml"_s, u"--open"_s}
        << CommandLine{.mistake = Option, .argument = u"--open"_s};
    QTest::newRow("an option after two files")
        << QStringList{u"a.xml"_s, u"b.xml"_s, u"-x"_s}
        << CommandLine{.mistake = Option, .argument = u"-x"_s};
    QTest::newRow("a file that begins with a dash")
        << QStringList{u"-louka.xml"_s}
        << CommandLine{.mistake = Option, .argument = u"-louka.xml"_s};
    QTest::newRow("a dash inside a file name is no option")
        << QStringList{u"jarni-louka.xml"_s} << CommandLine{.worldFile = u"jarni-louka.xml"_s};
}

void TestCommandLine::parsing()
{
    QFETCH(QStringList, arguments);
    QFETCH(CommandLine, expected);
    QCOMPARE(parseCommandLine(QStringList{u"/opt/Orvanta/orvanta"_s} + arguments), expected);
}

void TestCommandLine::mistakesReadInCzech_data()
{
    QTest::addColumn<CommandLine>("commandLine");
    QTest::addColumn<QString>("sentence");

    using enum CommandLine::Mistake;
    QTest::newRow("no mistake") << CommandLine{} << QString();
    QTest::newRow("a file, no mistake") << CommandLine{.worldFile = u"louka.xml"_s} << QString();
    QTest::newRow("an option")
        << CommandLine{.mistake = Option, .argument = u"--help"_s}
        << u"Program nezná volbu „--help“. Spouští se bez voleb, nanejvýš se jménem souboru "
           u"světa: orvanta SOUBOR. Zobrazuje se prázdný svět."_s;
    QTest::newRow("a second file")
        << CommandLine{.mistake = SecondFile, .argument = u"b %1.xml"_s}
        << u"Program otevře jen jeden svět, dostal však i druhý soubor „b %1.xml“. Spouští se "
           u"nanejvýš s jedním souborem: orvanta SOUBOR. Zobrazuje se prázdný svět."_s;
}

void TestCommandLine::mistakesReadInCzech()
{
    QFETCH(CommandLine, commandLine);
    QFETCH(QString, sentence);
    QCOMPARE(commandLineMistakeText(commandLine), sentence);
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "test_command_line.moc"
