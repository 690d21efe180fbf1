/*
 * Checks, word for word, the Czech sentence that readFailureText() makes from a ReadFailure. The
 * failures are built by hand in a table, so no file is read and the path in them need not exist.
 * sentences_data() fills that table, one row for a failure and its expected sentence, and Qt Test
 * then runs sentences() once for each row. The rows share no state and can be run alone or in a
 * different order. They go from what the file is and how it is encoded, through XML syntax, to the
 * structure and values of a world, with the rows on shortening long quotes in between.
 */
#include "window/read_failure_text.h"
#include "world_readings.h"

#include <QDir>
#include <QTest>

using namespace Qt::StringLiterals;

// Qt Test finds the tests through the meta-object, so they must stay private slots of a Q_OBJECT
// class; a plain member function would compile and silently not run.
class TestReadFailureText : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs this with the test by name: the test's own name plus "_data". If one is
    // renamed without the other, sentences() runs once without a table and its first QFETCH fails.
    void sentences_data();
    // Called once for each row of the table; a failed comparison ends that row only, and the
    // following rows still run.
    void sentences();
};

// A row sets only the members its kind needs, and the others keep their defaults. The designated
// initializers must follow the order in which ReadFailure declares its members, or the row does
// not compile. What a row leaves out matters as much as what it sets: without a line the place is
// missing from the sentence, and without an element or an expected name some kinds are worded
// differently.
void TestReadFailureText::sentences_data()
{
    // The column names and types are matched with the QFETCH calls in sentences() only at run
    // time, so a change here must be made there too.
    QTest::addColumn<ReadFailure>("failure");
    // Columns have to be declared before the first row, and a row streams its values in this
    // order: the failure, then the sentence.
    QTest::addColumn<QString>("sentence"); // with the path in Qt's notation

    using enum ReadFailure::Kind;
    // Stands in nearly all the rows and is written out again inside their expected sentences, so
    // changing it means changing those texts as well.
    const QString file = u"/home/eva/hry/louka.xml"_s;
    // The nouns are in the nominative, the case that "je to …, ne obyčejný soubor" needs. Each
    // noun serves twice below, in the row's name and in the expected sentence.
    const std::pair<FileEntry, QString> entries[] = {{FileEntry::Folder, u"složka"_s},
                                                     {FileEntry::Device, u"zařízení"_s},
                                                     {FileEntry::NamedPipe, u"pojmenovaná roura"_s},
                                                     {FileEntry::Socket, u"soket"_s},
                                                     {FileEntry::Special, u"zvláštní soubor"_s}};
    // One row for each kind of entry; they differ in a single noun, so the sentence is written
    // once with a placeholder.
    for (const auto &[entry, what] : entries) {
        // addRow() formats the row's name as printf does, which keeps the five names distinct. The
        // call to arg() binds tighter than the stream operator, so it fills only the sentence. For
        // a folder the last line becomes "je to složka, ne obyčejný soubor."
        QTest::addRow("not a regular file: %s", qPrintable(what))
            << ReadFailure{.kind = NotARegularFile, .path = file, .entry = entry}
            << u"Svět nebyl otevřen ze souboru\n„/home/eva/hry/louka.xml“:\nje to %1, ne obyčejný "
               u"soubor."_s.arg(what);
    }
    // When the cause is a known one, the sentence uses a Czech phrase for it and the system's
    // English text does not appear. The next row shows the same for another cause.
    QTest::newRow("unreadable, no such file")
        << ReadFailure{.kind = Unreadable,
                       .path = file,
                       .reason = {.cause = SystemReason::Cause::NoSuchEntry,
                                  .text = u"No such file or directory"_s}}
        << u"Svět nebyl otevřen ze souboru\n„/home/eva/hry/louka.xml“:\nsoubor nelze přečíst: "
           u"takový soubor nebo složka neexistuje."_s;
    QTest::newRow("unreadable, input/output error")
        << ReadFailure{.kind = Unreadable,
                       .path = file,
                       .reason = {.cause = SystemReason::Cause::InputOutput,
                                  .text = u"Input/output error"_s}}
        << u"Svět nebyl otevřen ze souboru\n„/home/eva/hry/louka.xml“:\nsoubor nelze přečíst: "
           u"chyba vstupu nebo výstupu."_s;
    // Guards the way the sentence is put together: filling placeholders one after another would
    // take the %1 inside the path or the reason for a placeholder and replace it. No cause is set
    // here, so the system's own words are shown as they came, and no full stop is added after
    // them.
    QTest::newRow("unreadable, a percent sign in the path and the system's words")
        << ReadFailure{.kind = Unreadable,
                       .path = u"/tmp/%1 %2.xml"_s,
                       .reason = {.text = u"%1 %2"_s}}
        << u"Svět nebyl otevřen ze souboru\n„/tmp/%1 %2.xml“:\nsoubor nelze přečíst: %1 %2"_s;
    // A failure of the whole file has no line, so the path is followed by a colon and the
    // explanation starts the next line.
    QTest::newRow("too large") << ReadFailure{.kind = TooLarge, .path = file}
                               << u"Svět nebyl otevřen ze souboru\n„/home/eva/hry/louka.xml“:\n"
                                  u"soubor je větší než 1 MiB; tak velký svět být nemůže."_s;
    // With a line but no column, the path is followed by a comma and the next line opens with
    // "řádek 1:". The encoding is quoted as the file spells it.
    QTest::newRow("unsupported encoding")
        << ReadFailure{.kind = UnsupportedEncoding,
                       .path = file,
                       .line = 1,
                       .detail = u"ISO-8859-2"_s}
        << u"Svět nebyl otevřen ze souboru\n„/home/eva/hry/louka.xml“,\nřádek 1: soubor je v "
           u"kódování „ISO-8859-2“; program čte jen Windows-1250 a UTF-8."_s;
    // The detail is the encoding the file declares; the one that its byte-order mark stands for is
    // fixed in the sentence.
    QTest::newRow("encoding mismatch")
        << ReadFailure{.kind = EncodingMismatch,
                       .path = file,
                       .line = 1,
                       .detail = u"Windows-1250"_s}
        << u"Svět nebyl otevřen ze souboru\n„/home/eva/hry/louka.xml“,\nřádek 1: soubor začíná "
           u"značkou pořadí bajtů UTF-8, ale udává kódování „Windows-1250“."_s;
    QTest::newRow("repeated byte-order mark")
        << ReadFailure{.kind = RepeatedByteOrderMark, .path = file}
        << u"Svět nebyl otevřen ze souboru\n„/home/eva/hry/louka.xml“:\nsoubor začíná značkou "
           u"pořadí bajtů UTF-8 dvakrát."_s;
    // Here the detail names the encoding the bytes were read in. It goes into the sentence without
    // quotation marks, unlike an encoding name taken from the file.
    QTest::newRow("invalid bytes")
        << ReadFailure{.kind = InvalidBytes, .path = file, .line = 7, .detail = u"UTF-8"_s}
        << u"Svět nebyl otevřen ze souboru\n„/home/eva/hry/louka.xml“,\nřádek 7: soubor obsahuje "
           u"bajty, které v kódování UTF-8 nejsou žádným znakem."_s;
    // The line is that of the first character written in UTF-8, not of the declaration, and the
    // sentence says so. It is also one that ends with advice on what to do.
    QTest::newRow("UTF-8 under a Windows-1250 declaration")
        << ReadFailure{.kind = Utf8UnderWindows1250, .path = file, .line = 3}
        << u"Svět nebyl otevřen ze souboru\n„/home/eva/hry/louka.xml“,\nřádek 3: soubor udává "
           u"kódování Windows-1250, ale zdá se, že je v kódování UTF-8 (první znak zapsaný "
           u"v UTF-8 je na tomto řádku). Uložte jej znovu v kódování Windows-1250."_s;
    // The fullest form of the place: line and column both given make "řádek 1, sloupec 32:".
    QTest::newRow("bad declaration")
        << ReadFailure{.kind = BadDeclaration, .path = file, .line = 1, .column = 32}
        << u"Svět nebyl otevřen ze souboru\n„/home/eva/hry/louka.xml“,\nřádek 1, sloupec 32: "
           u"deklarace XML na začátku souboru je chybná."_s;
    // The escaped form is meant to be read as such, so it stands in the sentence as literal
    // characters.
    QTest::newRow("unescaped ampersand")
        << ReadFailure{.kind = UnescapedAmpersand, .path = file, .line = 3, .column = 9}
        << u"Svět nebyl otevřen ze souboru\n„/home/eva/hry/louka.xml“,\nřádek 3, sloupec 9: znak "
           u"„&“ nezačíná žádný odkaz na znak; samotný se v XML píše jako „&amp;“."_s;
    QTest::newRow("unescaped less-than sign")
        << ReadFailure{.kind = UnescapedLessThan, .path = file, .line = 3, .column = 9}
        << u"Svět nebyl otevřen ze souboru\n„/home/eva/hry/louka.xml“,\nřádek 3, sloupec 9: znak "
           u"„<“ nezačíná žádnou značku; samotný se v XML píše jako „&lt;“."_s;
    // The detail is the bare name; the sentence puts the ampersand and the semicolon around it.
    QTest::newRow("unknown entity")
        << ReadFailure{.kind = UnknownEntity,
                       .path = file,
                       .line = 3,
                       .column = 7,
                       .detail = u"nbsp"_s}
        << u"Svět nebyl otevřen ze souboru\n„/home/eva/hry/louka.xml“,\nřádek 3, sloupec 7: odkaz "
           u"„&nbsp;“ XML nezná; zná jen „&amp;“, „&lt;“, „&gt;“, „&quot;“ a „&apos;“."_s;
    // The detail already starts with the less-than sign and is quoted as it is, whereas element
    // names in other rows come bare and get their brackets from the sentence.
    QTest::newRow("unclosed tag")
        << ReadFailure{.kind = UnclosedTag,
                       .path = file,
                       .line = 3,
                       .column = 1,
                       .detail = u"<name"_s}
        << u"Svět nebyl otevřen ze souboru\n„/home/eva/hry/louka.xml“,\nřádek 3, sloupec 1: značka "
           u"„<name“ není uzavřena znakem „>“."_s;
    // The element is the one that is open and the detail is the name found in the end tag. The
    // element appears twice, as what ends and as what the tag should have been; swapping the two
    // members would turn the advice round.
    QTest::newRow("mismatched tag")
        << ReadFailure{.kind = MismatchedTag,
                       .path = file,
                       .line = 3,
                       .column = 11,
                       .element = u"name"_s,
                       .detail = u"nam"_s}
        << u"Svět nebyl otevřen ze souboru\n„/home/eva/hry/louka.xml“,\nřádek 3, sloupec 11: prvek "
           u"<name> končí značkou </nam>, ale má končit značkou </name>."_s;
    QTest::newRow("content after the end")
        << ReadFailure{.kind = ContentAfterEnd, .path = file, .line = 26, .column = 1}
        << u"Svět nebyl otevřen ze souboru\n„/home/eva/hry/louka.xml“,\nřádek 26, sloupec 1: za "
           u"koncem prvku <world> stojí ještě další obsah, ale soubor jím má skončit."_s;
    // The element chooses the wording: when it is given, the file ends inside that element.
    QTest::newRow("cut short in an element")
        << ReadFailure{.kind = CutShort, .path = file, .line = 14, .element = u"fld"_s}
        << u"Svět nebyl otevřen ze souboru\n„/home/eva/hry/louka.xml“,\nřádek 14: soubor končí "
           u"uprostřed prvku <fld>; zřejmě je useknutý."_s;
    // Without an element the file ended before the root began, so the sentence names the world
    // element itself instead of an empty pair of brackets.
    QTest::newRow("cut short before the root")
        << ReadFailure{.kind = CutShort, .path = file, .line = 1}
        << u"Svět nebyl otevřen ze souboru\n„/home/eva/hry/louka.xml“,\nřádek 1: soubor končí "
           u"dřív, než začne prvek <world>."_s;
    // The character is not quoted, since it could not be shown; the line and column have to be
    // enough to find it.
    QTest::newRow("NUL character")
        << ReadFailure{.kind = NulCharacter, .path = file, .line = 21, .column = 11}
        << u"Svět nebyl otevřen ze souboru\n„/home/eva/hry/louka.xml“,\nřádek 21, sloupec 11: "
           u"soubor obsahuje znak NUL, který v XML být nesmí."_s;
    // The general case, for a syntax error without a sentence of its own: it can tell the place
    // but not the reason.
    QTest::newRow("not well-formed otherwise")
        << ReadFailure{.kind = NotWellFormed, .path = file, .line = 12, .column = 10}
        << u"Svět nebyl otevřen ze souboru\n„/home/eva/hry/louka.xml“,\nřádek 12, sloupec 10: "
           u"na tomto místě soubor není platné XML."_s;
    QTest::newRow("document type")
        << ReadFailure{.kind = DocumentType, .path = file, .line = 2}
        << u"Svět nebyl otevřen ze souboru\n„/home/eva/hry/louka.xml“,\nřádek 2: soubor obsahuje "
           u"deklaraci typu dokumentu (<!DOCTYPE …>), kterou program nepřijímá."_s;
    // The element is the root that was found; the one that should be there is fixed in the
    // sentence.
    QTest::newRow("wrong root")
        << ReadFailure{.kind = WrongRoot, .path = file, .line = 2, .element = u"html"_s}
        << u"Svět nebyl otevřen ze souboru\n„/home/eva/hry/louka.xml“,\nřádek 2: soubor není svět: "
           u"jeho kořenový prvek je <html>, ne <world>."_s;
    // The element owns the attribute and the detail is the attribute's name; its value is not
    // reported.
    QTest::newRow("attribute")
        << ReadFailure{.kind = Attribute,
                       .path = file,
                       .line = 3,
                       .element = u"name"_s,
                       .detail = u"lang"_s}
        << u"Svět nebyl otevřen ze souboru\n„/home/eva/hry/louka.xml“,\nřádek 3: prvek <name> má "
           u"atribut „lang“, ale prvky světa žádné atributy nemají."_s;
    // The detail is the text itself and the element is where it stands, so the sentence names them
    // in the opposite order to the members.
    QTest::newRow("stray text")
        << ReadFailure{.kind = StrayText,
                       .path = file,
                       .line = 13,
                       .element = u"fld"_s,
                       .detail = u"navíc"_s}
        << u"Svět nebyl otevřen ze souboru\n„/home/eva/hry/louka.xml“,\nřádek 13: text „navíc“ v "
           u"prvku <fld> sem nepatří."_s;
    // The detail is an element's name here, so it appears in brackets and not in quotation marks
    // as a text would.
    QTest::newRow("element in text")
        << ReadFailure{.kind = ElementInText,
                       .path = file,
                       .line = 3,
                       .element = u"name"_s,
                       .detail = u"b"_s}
        << u"Svět nebyl otevřen ze souboru\n„/home/eva/hry/louka.xml“,\nřádek 3: prvek <name> smí "
           u"obsahovat jen text, ale obsahuje prvek <b>."_s;
    // The element is what was found and the expected name is what belongs in its place.
    QTest::newRow("unknown element")
        << ReadFailure{.kind = UnknownElement,
                       .path = file,
                       .line = 6,
                       .element = u"rychlost"_s,
                       .expected = u"speed"_s}
        << u"Svět nebyl otevřen ze souboru\n„/home/eva/hry/louka.xml“,\nřádek 6: prvek <rychlost> "
           u"program nezná; na jeho místě má být <speed>."_s;
    // No expected name is set because nothing more may follow here; the sentence then says that
    // the enclosing element should end.
    QTest::newRow("unknown element where the enclosing one ends")
        << ReadFailure{.kind = UnknownElement, .path = file, .line = 22, .element = u"note"_s}
        << u"Svět nebyl otevřen ze souboru\n„/home/eva/hry/louka.xml“,\nřádek 22: prvek <note> "
           u"program nezná; na jeho místě má skončit prvek, ve kterém stojí."_s;
    QTest::newRow("repeated element")
        << ReadFailure{.kind = RepeatedElement,
                       .path = file,
                       .line = 4,
                       .element = u"name"_s,
                       .expected = u"width"_s}
        << u"Svět nebyl otevřen ze souboru\n„/home/eva/hry/louka.xml“,\nřádek 4: prvek <name> je "
           u"tu podruhé; na jeho místě má být <width>."_s;
    // Differs from an unknown element in that the program knows this one, only not at this place;
    // the expected name is needed in the same way.
    QTest::newRow("misplaced element")
        << ReadFailure{.kind = MisplacedElement,
                       .path = file,
                       .line = 4,
                       .element = u"height"_s,
                       .expected = u"width"_s}
        << u"Svět nebyl otevřen ze souboru\n„/home/eva/hry/louka.xml“,\nřádek 4: prvek <height> "
           u"stojí mimo pořadí; na jeho místě má být <width>."_s;
    // Here the element is the one that is absent, not one that was found, and the line is where
    // its absence is reported.
    QTest::newRow("missing element")
        << ReadFailure{.kind = MissingElement, .path = file, .line = 12, .element = u"class"_s}
        << u"Svět nebyl otevřen ze souboru\n„/home/eva/hry/louka.xml“,\nřádek 12: chybí prvek "
           u"<class>."_s;
    // 16 is the first number above the allowed range of 3 to 15. The range is part of the
    // sentence, so a change of the limits has to reach this row and the one for the height.
    QTest::newRow("bad width")
        << ReadFailure{.kind = BadWidth, .path = file, .line = 4, .detail = u"16"_s}
        << u"Svět nebyl otevřen ze souboru\n„/home/eva/hry/louka.xml“,\nřádek 4: šířka „16“ není "
           u"žádné z čísel 3 až 15."_s;
    QTest::newRow("bad height")
        << ReadFailure{.kind = BadHeight, .path = file, .line = 5, .detail = u""_s}
        << u"Svět nebyl otevřen ze souboru\n„/home/eva/hry/louka.xml“,\nřádek 5: výška „“ není "
           u"žádné z čísel 3 až 15."_s;
    // The text is deliberately left out of the sentence, although the detail holds it: quoting it
    // would break the sentence in the middle.
    QTest::newRow("line break")
        << ReadFailure{.kind = LineBreak,
                       .path = file,
                       .line = 9,
                       .element = u"author"_s,
                       .detail = u"Eva\nPetr"_s}
        << u"Svět nebyl otevřen ze souboru\n„/home/eva/hry/louka.xml“,\nřádek 9: text prvku "
           u"<author> je na více řádcích, ale jeho pole v okně má jen jeden."_s;
    // Czech has three forms of the noun after a number, and this row and the next two take one
    // each: 1 znak, 2 znaky, 20 znaků. The text is two characters long, one over the limit.
    QTest::newRow("setting too long, one character")
        << ReadFailure{.kind = SettingTooLong,
                       .path = file,
                       .line = 6,
                       .element = u"speed"_s,
                       .detail = u"12"_s,
                       .limit = 1}
        << u"Svět nebyl otevřen ze souboru\n„/home/eva/hry/louka.xml“,\nřádek 6: text „12“ prvku "
           u"<speed> je delší, než jeho pole v okně pojme (nejvýš 1 znak)."_s;
    // The form for a few, "znaky", which Czech uses after 2, 3 and 4.
    QTest::newRow("setting too long, two characters")
        << ReadFailure{.kind = SettingTooLong,
                       .path = file,
                       .line = 7,
                       .element = u"limit"_s,
                       .detail = u"100"_s,
                       .limit = 2}
        << u"Svět nebyl otevřen ze souboru\n„/home/eva/hry/louka.xml“,\nřádek 7: text „100“ prvku "
           u"<limit> je delší, než jeho pole v okně pojme (nejvýš 2 znaky)."_s;
    // The form for many, "znaků". The text has 27 characters, over the limit of 20 but under the
    // sixty at which quotes are shortened, so it is shown whole.
    QTest::newRow("setting too long, twenty characters")
        << ReadFailure{.kind = SettingTooLong,
                       .path = file,
                       .line = 3,
                       .element = u"name"_s,
                       .detail = u"Žluťoučký kůň úpěl ďábelské"_s,
                       .limit = 20}
        << u"Svět nebyl otevřen ze souboru\n„/home/eva/hry/louka.xml“,\nřádek 3: text „Žluťoučký "
           u"kůň úpěl ďábelské“ prvku <name> je delší, než jeho pole v okně pojme (nejvýš 20 "
           u"znaků)."_s;
    // Sixty digits are followed by an accented e built from two code points. That letter is the
    // 61st character, so it goes away together with its mark, and one ellipsis replaces it and all
    // that follows.
    QTest::newRow("a long text is cut after sixty characters")
        << ReadFailure{.kind = StrayText,
                       .path = file,
                       .line = 2,
                       .element = u"world"_s,
                       .detail = u"0123456789"_s.repeated(6) + u"e\u0301 a dál"_s}
        << u"Svět nebyl otevřen ze souboru\n„/home/eva/hry/louka.xml“,\nřádek 2: text "
           u"„012345678901234567890123456789012345678901234567890123456789…“ v prvku <world> sem "
           u"nepatří."_s;
    // The other side of the limit: 50 + 9 digits and the accented letter make 60 characters but 61
    // code points. Counting code points or UTF-16 units here would shorten the quote by mistake.
    QTest::newRow("sixty characters are not cut, an accented letter being one")
        << ReadFailure{.kind = UnitWithSeparator,
                       .path = file,
                       .line = 13,
                       .detail = u"0123456789"_s.repeated(5) + u"012345678e\u0301"_s}
        << u"Svět nebyl otevřen ze souboru\n„/home/eva/hry/louka.xml“,\nřádek 13: jednotka "
           u"„01234567890123456789012345678901234567890123456789012345678e\u0301“ obsahuje "
           u"středník, který text políčka rozděluje."_s;
    // 58 digits and the Devanagari letter make 59 characters, and the emoji is the 60th. In UTF-16
    // it takes units 60 and 61, so a cut after 60 units would leave half of a surrogate pair; the
    // expected quote keeps the emoji whole and ends after it.
    QTest::newRow("an emoji after a Devanagari letter is not cut in two")
        << ReadFailure{.kind = StrayText,
                       .path = file,
                       .line = 2,
                       .element = u"world"_s,
                       .detail = u"0123456789"_s.repeated(5) + u"01234567\u0915😀 a dál"_s}
        << u"Svět nebyl otevřen ze souboru\n„/home/eva/hry/louka.xml“,\nřádek 2: text "
           u"„0123456789012345678901234567890123456789012345678901234567\u0915😀…“ v prvku "
           u"<world> sem nepatří."_s;
    // One letter with 31 marks breaks a limit of 30, yet it counts as a single character of 32
    // code points, so the quote is not shortened. The plus signs bind tighter than the stream
    // operator, so the joined pieces form one value for the column.
    QTest::newRow("too many combining marks")
        << ReadFailure{.kind = TooManyMarks,
                       .path = file,
                       .line = 6,
                       .element = u"speed"_s,
                       .detail = u"a"_s + u"\u0301"_s.repeated(31),
                       .limit = 30}
        << u"Svět nebyl otevřen ze souboru\n„/home/eva/hry/louka.xml“,\nřádek 6: text „a"_s +
               u"\u0301"_s.repeated(31) +
               u"“ prvku <speed> má na jednom znaku víc kombinujících znamének (diakritiky), než "
               u"jeho pole v okně pojme (nejvýš 30 za sebou)."_s;
    // One character can be as long as the file: a quote holds at most 120 code points.
    QTest::newRow("one character of 600 code points is cut after 120")
        << ReadFailure{.kind = StrayText,
                       .path = file,
                       .line = 2,
                       .element = u"world"_s,
                       .detail = u"a"_s + u"\u0301"_s.repeated(599)}
        << u"Svět nebyl otevřen ze souboru\n„/home/eva/hry/louka.xml“,\nřádek 2: text „a"_s +
               u"\u0301"_s.repeated(119) + u"…“ v prvku <world> sem nepatří."_s;
    // 40 letters of three code points fill exactly 120, and the 41st would bring the total to 122.
    // There are only 41 characters, so it is the limit on code points that cuts here, and it cuts
    // between characters. Only when the first character alone is longer than 120, as in the row
    // above, is a character itself split.
    QTest::newRow("a cut after the last character within 120 code points")
        << ReadFailure{.kind = UnitWithSeparator,
                       .path = file,
                       .line = 13,
                       .detail = u"e\u0301\u0301"_s.repeated(40) + u"e\u0301"_s}
        << u"Svět nebyl otevřen ze souboru\n„/home/eva/hry/louka.xml“,\nřádek 13: jednotka „"_s +
               u"e\u0301\u0301"_s.repeated(40) +
               u"…“ obsahuje středník, který text políčka rozděluje."_s;
    // The limit holds for names in brackets as well as for quoted texts, and for each of the three
    // places separately: one base letter and 119 marks remain, with the ellipsis inside the
    // brackets.
    QTest::newRow("element names of 600 code points are cut after 120")
        << ReadFailure{.kind = MismatchedTag,
                       .path = file,
                       .line = 3,
                       .column = 11,
                       .element = u"n"_s + u"\u0301"_s.repeated(599),
                       .detail = u"m"_s + u"\u0301"_s.repeated(599)}
        << u"Svět nebyl otevřen ze souboru\n„/home/eva/hry/louka.xml“,\nřádek 3, sloupec 11: "
           u"prvek <n"_s +
               u"\u0301"_s.repeated(119) + u"…> končí značkou </m"_s + u"\u0301"_s.repeated(119) +
               u"…>, ale má končit značkou </n"_s + u"\u0301"_s.repeated(119) + u"…>."_s;
    // The only permitted value, 0, is fixed in the sentence, so no expected value is set.
    QTest::newRow("bad class")
        << ReadFailure{.kind = BadClass, .path = file, .line = 12, .detail = u"1"_s}
        << u"Svět nebyl otevřen ze souboru\n„/home/eva/hry/louka.xml“,\nřádek 12: prvek <class> má "
           u"obsahovat 0, ne „1“."_s;
    // Both numbers are passed as text and shown without quotation marks. The 9 would be the count
    // for a map of 3 × 3.
    QTest::newRow("record count")
        << ReadFailure{.kind = RecordCount,
                       .path = file,
                       .line = 24,
                       .detail = u"8"_s,
                       .expected = u"9"_s}
        << u"Svět nebyl otevřen ze souboru\n„/home/eva/hry/louka.xml“,\nřádek 24: počet políček je "
           u"8, ale mapa podle své šířky a výšky jich má 9."_s;
    // The number found is quoted because it is text from the file and might be anything; the
    // expected one is the program's own and stands bare.
    QTest::newRow("bad id")
        << ReadFailure{.kind = BadId,
                       .path = file,
                       .line = 14,
                       .detail = u"2"_s,
                       .expected = u"1"_s}
        << u"Svět nebyl otevřen ze souboru\n„/home/eva/hry/louka.xml“,\nřádek 14: políčko má číslo "
           u"„2“, ale na tomto místě má mít číslo 1."_s;
    // 4 is the first number above the types 0 to 3. The sentence also mentions an empty type,
    // which is permitted.
    QTest::newRow("bad type")
        << ReadFailure{.kind = BadType, .path = file, .line = 13, .detail = u"4"_s}
        << u"Svět nebyl otevřen ze souboru\n„/home/eva/hry/louka.xml“,\nřádek 13: typ políčka „4“ "
           u"není prázdný ani žádné z čísel 0 až 3."_s;
    QTest::newRow("unit with a separator")
        << ReadFailure{.kind = UnitWithSeparator, .path = file, .line = 13, .detail = u"Be;ru"_s}
        << u"Svět nebyl otevřen ze souboru\n„/home/eva/hry/louka.xml“,\nřádek 13: jednotka "
           u"„Be;ru“ obsahuje středník, který text políčka rozděluje."_s;
    // The same kind as the row about the author, with the sentence changing only in the element's
    // name and the line.
    QTest::newRow("unit on two lines")
        << ReadFailure{.kind = LineBreak,
                       .path = file,
                       .line = 13,
                       .element = u"u"_s,
                       .detail = u"Be\nru"_s}
        << u"Svět nebyl otevřen ze souboru\n„/home/eva/hry/louka.xml“,\nřádek 13: text prvku <u> "
           u"je na více řádcích, ale jeho pole v okně má jen jeden."_s;
    // Neither the unit nor the count is quoted: the sentence covers both, whichever of them the
    // field has.
    QTest::newRow("parts without type")
        << ReadFailure{.kind = PartsWithoutType, .path = file, .line = 15}
        << u"Svět nebyl otevřen ze souboru\n„/home/eva/hry/louka.xml“,\nřádek 15: políčko bez typu "
           u"má jednotku nebo počet; prázdné políčko nemá nic."_s;
    QTest::newRow("units on impassable")
        << ReadFailure{.kind = UnitsOnImpassable, .path = file, .line = 18}
        << u"Svět nebyl otevřen ze souboru\n„/home/eva/hry/louka.xml“,\nřádek 18: nedobytné "
           u"políčko (typ 3) má jednotku nebo počet, ale jednotky na něm být nemohou."_s;
    QTest::newRow("unit without count")
        << ReadFailure{.kind = UnitWithoutCount, .path = file, .line = 13, .detail = u"Komár"_s}
        << u"Svět nebyl otevřen ze souboru\n„/home/eva/hry/louka.xml“,\nřádek 13: jednotka „Komár“ "
           u"je bez počtu."_s;
    QTest::newRow("count not a number")
        << ReadFailure{.kind = CountNotANumber, .path = file, .line = 13, .detail = u"tři"_s}
        << u"Svět nebyl otevřen ze souboru\n„/home/eva/hry/louka.xml“,\nřádek 13: počet jednotek "
           u"„tři“ není číslo."_s;
    // A number below the range gets its own sentence, apart from a text that is no number at all,
    // as in the row above.
    QTest::newRow("count not positive")
        << ReadFailure{.kind = CountNotPositive, .path = file, .line = 13, .detail = u"-4"_s}
        << u"Svět nebyl otevřen ze souboru\n„/home/eva/hry/louka.xml“,\nřádek 13: počet jednotek "
           u"„-4“ není větší než 0."_s;
    // Six characters against a limit of 5, the smallest number that takes the form "znaků". The
    // sentence names the window's input by its label and not by an XML element, so no element is
    // set.
    QTest::newRow("count too long")
        << ReadFailure{.kind = CountTooLong,
                       .path = file,
                       .line = 13,
                       .detail = u"123456"_s,
                       .limit = 5}
        << u"Svět nebyl otevřen ze souboru\n„/home/eva/hry/louka.xml“,\nřádek 13: počet jednotek "
           u"„123456“ je delší, než pole „Počet:“ pojme (nejvýš 5 znaků)."_s;
    // The semicolon separates the parts of a field's text, so a count containing one could not be
    // told apart from two parts.
    QTest::newRow("count with separator")
        << ReadFailure{.kind = CountWithSeparator, .path = file, .line = 13, .detail = u"1;2"_s}
        << u"Svět nebyl otevřen ze souboru\n„/home/eva/hry/louka.xml“,\nřádek 13: počet jednotek "
           u"„1;2“ obsahuje středník, který text políčka rozděluje."_s;
}

// Compares one row's sentence as a whole, so line breaks, quotation marks and the final full stop
// count too.
void TestReadFailureText::sentences()
{
    QFETCH(ReadFailure, failure);
    // QFETCH makes local copies, so the sentence can be changed below without touching the table.
    // Only the path is replaced, not all slashes: converting the whole sentence would also turn
    // the slash of an end tag such as the one for name. The path must not be empty, because
    // replacing an empty text would insert at every position.
    QFETCH(QString, sentence);
    // The path shows in the platform's notation, with backslashes on Windows.
    sentence.replace(failure.path, QDir::toNativeSeparators(failure.path));
    // QString compares code units without normalizing, so an accented letter given as a base
    // letter and a combining mark has to come back in that same form.
    QCOMPARE(readFailureText(failure), sentence);
}

// Only text is made and compared, so a QCoreApplication is enough and the test runs without a
// display. The moc file has to be included at the end because the Q_OBJECT class is defined in
// this source file and not in a header.
QTEST_GUILESS_MAIN(TestReadFailureText)
#include "test_read_failure_text.moc"
