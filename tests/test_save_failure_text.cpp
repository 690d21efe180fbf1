/*
 * Checks word for word the Czech sentence that saveFailureText makes of a SaveFailure. The data
 * slot builds a table in which each row pairs one failure with the whole text expected for it. Qt
 * Test then runs the test slot once per row, which fetches both values by column name, adapts the
 * paths to the platform and compares. The failures are built by hand, so no world is saved and no
 * file needs to exist.
 */
#include "save_failures.h"
#include "window/save_failure_text.h"

#include <QDir>
#include <QTest>

#include <tuple>

using namespace Qt::StringLiterals;

class TestSaveFailureText : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds the table by name: the slot called like the test plus _data runs before it.
    // Renaming one without the other leaves the test without rows.
    void sentences_data();
    void sentences();
};

void TestSaveFailureText::sentences_data()
{
    // Each row must stream its values in the order and with the types of these columns, and QFETCH
    // must ask for the same names and types; a mismatch shows only at run time.
    QTest::addColumn<SaveFailure>("failure");
    QTest::addColumn<QString>("sentence"); // with the paths in Qt's notation

    using enum SaveFailure::Kind;
    using Entry = SaveFailure::Entry;
    // The two paths differ so that a row shows which one its sentence names. The file being saved
    // heads every sentence; the other path appears only where it tells more, as for a dangling
    // link, and is left out for a read-only file.
    const QString file = u"/home/eva/orvanta/svet.xml"_s;
    const QString entry = u"/home/eva/hry/svet.xml"_s;
    QTest::newRow("width not of the map")
        << SaveFailure{.kind = WidthNotOfTheMap, .file = file, .text = u"12"_s, .mapSize = 10}
        << u"Svět nebyl uložen do souboru\n„/home/eva/orvanta/svet.xml“:\nšířka „12“ neodpovídá "
           u"mapě, která je široká 10. Vyberte šířku ze seznamu."_s;
    // An empty choice still gets its quotation marks, with nothing between them.
    QTest::newRow("height not of the map")
        << SaveFailure{.kind = HeightNotOfTheMap, .file = file, .text = u""_s, .mapSize = 15}
        << u"Svět nebyl uložen do souboru\n„/home/eva/orvanta/svet.xml“:\nvýška „“ neodpovídá "
           u"mapě, která je vysoká 15. Vyberte výšku ze seznamu."_s;
    // The name holds "%1", which must come out as typed. Were the path filled in first and the
    // name by a later arg() call, the "%1" inside the path would be replaced too, giving "a:b a:b
    // %1.xml".
    QTest::newRow("name not a file name")
        << SaveFailure{.kind = NameNotAFileName,
                       .file = u"/home/eva/orvanta/a:b %1.xml"_s,
                       .text = u"a:b %1"_s}
        << u"Svět nebyl uložen do souboru\n„/home/eva/orvanta/a:b %1.xml“:\njméno „a:b %1“ "
           u"nemůže být názvem souboru. Jméno nesmí obsahovat znaky \\ / : * ? \" < > | ani "
           u"řídicí znaky a nesmí to být jméno zařízení Windows (CON, PRN, AUX, NUL, COM1 až "
           u"COM9, COM¹, COM², COM³, LPT1 až LPT9, LPT¹, LPT², LPT³)."_s;
    // The name has 22 characters against a limit of 20. The sentence gives the limit, taken from
    // the failure, and not the length.
    QTest::newRow("name too long")
        << SaveFailure{.kind = NameTooLong,
                       .file = u"/home/eva/orvanta/Jarní louka u potoka 2.xml"_s,
                       .text = u"Jarní louka u potoka 2"_s,
                       .limit = 20}
        << u"Svět nebyl uložen do souboru\n„/home/eva/orvanta/Jarní louka u potoka 2.xml“:\n"
           u"jméno „Jarní louka u potoka 2“ je příliš dlouhé. Jméno světa může mít nejvýše 20 "
           u"znaků."_s;
    // U+0344 is one code point that decomposes into two marks. The comparison is by code unit, so
    // a text that normalised the name would fail here.
    QTest::newRow("name with too many marks")
        << SaveFailure{.kind = NameTooManyMarks,
                       .file = u"/home/eva/orvanta/Louka \u0344\u0344.xml"_s,
                       .text = u"Louka \u0344\u0344"_s,
                       .limit = 30}
        << u"Svět nebyl uložen do souboru\n„/home/eva/orvanta/Louka \u0344\u0344.xml“:\n"
           u"jméno „Louka \u0344\u0344“ má na jednom znaku víc kombinujících znamének "
           u"(diakritiky), než pole jména pojme (nejvýš 30 za sebou)."_s;
    const std::pair<Entry, QString> entries[] = {{Entry::Folder, u"složka"_s},
                                                 {Entry::Device, u"zařízení"_s},
                                                 {Entry::NamedPipe, u"pojmenovaná roura"_s},
                                                 {Entry::Socket, u"soket"_s},
                                                 {Entry::Special, u"zvláštní soubor"_s}};
    for (const auto &[kind, what] : entries) {
        // The noun serves both the row's name and the sentence: Folder gives "je složka, ne
        // obyčejný soubor." addRow formats like printf, which newRow does not.
        QTest::addRow("not a regular file: %s", qPrintable(what))
            << SaveFailure{.kind = NotARegularFile, .file = file, .path = entry, .entry = kind}
            << u"Svět nebyl uložen do souboru\n„/home/eva/orvanta/svet.xml“:\n"
               u"„/home/eva/hry/svet.xml“ je %1, ne obyčejný soubor."_s.arg(what);
    }
    // Here path is the missing target of the link, not the link itself.
    QTest::newRow("dangling link")
        << SaveFailure{.kind = DanglingLink, .file = file, .path = entry}
        << u"Svět nebyl uložen do souboru\n„/home/eva/orvanta/svet.xml“:\nodkaz vede na "
           u"„/home/eva/hry/svet.xml“, který neexistuje."_s;
    QTest::newRow("too many links")
        << SaveFailure{.kind = TooManyLinks, .file = file, .path = entry}
        << u"Svět nebyl uložen do souboru\n„/home/eva/orvanta/svet.xml“:\nodkazy na soubor vedou v "
           u"kruhu nebo je jich příliš mnoho."_s;
    // Here path is the link itself, and the same as file, so one path stands in the sentence
    // twice.
    QTest::newRow("another user's link in a shared folder")
        << SaveFailure{.kind = SharedFolderLink,
                       .file = u"/tmp/svet.xml"_s,
                       .path = u"/tmp/svet.xml"_s}
        << u"Svět nebyl uložen do souboru\n„/tmp/svet.xml“:\nodkaz „/tmp/svet.xml“ patří jinému "
           u"uživateli a leží ve složce, do které smí zapisovat každý; takovému odkazu program "
           u"nenásleduje."_s;
    QTest::newRow("read-only")
        << SaveFailure{.kind = ReadOnly, .file = file, .path = entry}
        << u"Svět nebyl uložen do souboru\n„/home/eva/orvanta/svet.xml“:\nsoubor je jen pro "
           u"čtení."_s;
    QTest::newRow("cannot create")
        << SaveFailure{.kind = CannotCreate,
                       .file = file,
                       .path = entry,
                       .reason = {.cause = SystemReason::Cause::NoPermission,
                                  .text = u"Permission denied"_s}}
        << u"Svět nebyl uložen do souboru\n„/home/eva/orvanta/svet.xml“:\nsoubor nelze vytvořit: "
           u"k tomu nemáte oprávnění."_s;
    // The system's words only where the cause is none the program words itself.
    const std::tuple<SystemReason::Cause, QString, QString> reasons[] = {
        {SystemReason::Cause::NoSuchEntry, u"No such file or directory"_s,
         u"takový soubor nebo složka neexistuje."_s},
        {SystemReason::Cause::NoPermission, u"Permission denied"_s, u"k tomu nemáte oprávnění."_s},
        {SystemReason::Cause::NoSpace, u"No space left on device"_s,
         u"na disku není volné místo."_s},
        {SystemReason::Cause::FileTooLarge, u"File too large"_s, u"soubor je příliš velký."_s},
        {SystemReason::Cause::NameTooLong, u"File name too long"_s,
         u"název souboru je příliš dlouhý."_s},
        {SystemReason::Cause::ReadOnlyFileSystem, u"Read-only file system"_s,
         u"systém souborů je jen pro čtení."_s},
        {SystemReason::Cause::TooManyLinks, u"Too many links"_s, u"příliš mnoho odkazů."_s},
        {SystemReason::Cause::InputOutput, u"Input/output error"_s,
         u"chyba vstupu nebo výstupu."_s},
        {SystemReason::Cause::Other, u"Stale file handle"_s, u"Stale file handle"_s},
    };
    for (const auto &[cause, systemText, words] : reasons) {
        // The plus binds before the stream operator, so the row gets one joined string. Cause
        // Other ends in "soubor nelze zapsat: Stale file handle", with no full stop added, while
        // the program's own wordings bring theirs.
        QTest::addRow("cannot write: %s", qPrintable(systemText))
            << SaveFailure{.kind = CannotWrite,
                           .file = file,
                           .path = entry,
                           .reason = {.cause = cause, .text = systemText}}
            << u"Svět nebyl uložen do souboru\n„/home/eva/orvanta/svet.xml“:\nsoubor nelze "
               u"zapsat: "_s +
                   words;
    }
    QTest::newRow("changed during the save")
        << SaveFailure{.kind = ChangedDuringSave, .file = file, .path = entry}
        << u"Svět nebyl uložen do souboru\n„/home/eva/orvanta/svet.xml“:\nsoubor se během ukládání "
           u"změnil."_s;
}

// Only whole paths are converted, not every slash, because the sentence on file names lists "/"
// among the forbidden characters and must keep it. An empty path converts to an empty one and
// changes nothing; where both paths are equal, the second pass finds nothing left to replace or
// puts back the same text.
void TestSaveFailureText::sentences()
{
    QFETCH(SaveFailure, failure);
    QFETCH(QString, sentence);
    // Paths show in the platform's notation, with backslashes on Windows.
    for (const QString &path : {failure.file, failure.path})
        sentence.replace(path, QDir::toNativeSeparators(path));
    QCOMPARE(saveFailureText(failure), sentence);
}

QTEST_GUILESS_MAIN(TestSaveFailureText)
#include "test_save_failure_text.moc"
