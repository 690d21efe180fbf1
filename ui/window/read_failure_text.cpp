/*
 * Turns a ReadFailure into the Czech message about a world that was not opened. readFailureText
 * puts the file first, then the place if the fault has a line, then the reason, which reasonText
 * picks by the failure's kind. The same fields of the failure serve many kinds, so what detail,
 * expected and limit hold depends on the kind. Most texts taken from the file pass through
 * shortened, by way of quoted, element or endTag, which keeps a huge text from filling the
 * message.
 */
#include "read_failure_text.h"

#include "character_count.h"
#include "field_types.h"
#include "file_entry_text.h"
#include "map_size.h"
#include "system_reason_text.h"
#include "world_reading.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace {

// A text from the file can be as long as the file, and one character of it as long as
// the text: the message shows its beginning, of at most as many characters and code points.
constexpr int longestQuote = 60;
// Twice the characters, so 60 letters with one combining mark each still fit whole.
constexpr int longestQuoteCodePoints = 120;

// Where the first count code points of text end, or its end.
qsizetype codePointsEnd(QStringView text, int count)
{
    // A surrogate pair is one code point in two units: for "a", an emoji outside the basic plane
    // and "b", a count of 2 ends at 3. A surrogate without its partner counts as one by itself,
    // and the bound on at + 1 keeps the look ahead inside the text.
    qsizetype at = 0;
    for (; at < text.size() && count > 0; --count)
        at += text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate()
                  ? 2
                  : 1;
    return at;
}

// The text, or its beginning and "…": cut after a character where one ends within the
// code points, inside the first one otherwise.
QString shortened(QStringView text)
{
    const qsizetype room = codePointsEnd(text, longestQuoteCodePoints);
    // One code point more tells whether a character ends where the room does.
    const QList<qsizetype> characters =
        characterBoundaries(text.first(codePointsEnd(text, longestQuoteCodePoints + 1)));
    // The boundaries include the start, so there is one more of them than characters. Where room
    // is the text's end, the list covers the whole text and its count is the true one.
    if (room == text.size() && characters.size() - 1 <= longestQuote)
        return text.toString();
    // Kept when no boundary fits: a letter with 200 combining marks has its first boundary past
    // the room and is cut after 120 code points.
    qsizetype cut = room;
    // Walks back from the 60th character, or the last one known, to the last boundary within the
    // room. 70 plain letters are cut at 60. Of 50 characters of three code points each, the
    // boundaries end 117, 120, 121; 121 is past the room, so the cut is at 120, after 40 whole
    // characters. Boundary 0 is left out, as a cut there would show nothing but the "…".
    for (qsizetype i = std::min<qsizetype>(longestQuote, characters.size() - 1); i > 0; --i) {
        if (characters[i] <= room) {
            cut = characters[i];
            break;
        }
    }
    return text.first(cut).toString() + u'…';
}

QString quoted(const QString &text)
{
    return u"„%1“"_s.arg(shortened(text));
}

// An element's name comes from the file too, so it is cut like any other text, inside the
// brackets.
QString element(const QString &name)
{
    return u'<' + shortened(name) + u'>';
}

QString charactersText(int count)
{
    // Czech has one form for 1, another for 2 to 4 and a third for the rest, 0 included: "1 znak",
    // "3 znaky", "60 znaků".
    if (count == 1)
        return u"1 znak"_s;
    return (count >= 2 && count <= 4 ? u"%1 znaky"_s : u"%1 znaků"_s).arg(count);
}

QString endTag(const QString &name)
{
    return u"</"_s + shortened(name) + u'>';
}

// Where an element out of place stands, what belongs there instead.
QString expectedHere(const ReadFailure &failure)
{
    // With no element expected, the one around this place has all it may hold and should end here.
    if (failure.expected.isEmpty())
        return u"na jeho místě má skončit prvek, ve kterém stojí."_s;
    return u"na jeho místě má být %1."_s.arg(element(failure.expected));
}

// Why, below "the world was not opened from the file" and the file, after "řádek N: "
// where the fault has a line.
QString reasonText(const ReadFailure &failure)
{
    const QString name = element(failure.element);
    // Already in quotation marks and shortened. The cases that want the bare text, such as an
    // encoding's name or a count, take failure.detail instead.
    const QString detail = quoted(failure.detail);
    // There is no default, so a compiler that checks switches over enumerations can point out a
    // new kind that has no text.
    switch (failure.kind) {
    case ReadFailure::Kind::NotARegularFile:
        return u"je to %1, ne obyčejný soubor."_s.arg(fileEntryText(failure.entry));
    case ReadFailure::Kind::Unreadable:
        return u"soubor nelze přečíst: "_s + systemReasonText(failure.reason);
    case ReadFailure::Kind::TooLarge:
        // Whole MiB by integer division: a limit that is not a multiple of 1 MiB would be shown
        // rounded down.
        return u"soubor je větší než %1 MiB; tak velký svět být nemůže."_s.arg(maxWorldFileSize /
                                                                               (1024 * 1024));
    case ReadFailure::Kind::UnsupportedEncoding:
        return u"soubor je v kódování %1; program čte jen Windows-1250 a UTF-8."_s.arg(detail);
    case ReadFailure::Kind::RepeatedByteOrderMark:
        return u"soubor začíná značkou pořadí bajtů UTF-8 dvakrát."_s;
    case ReadFailure::Kind::EncodingMismatch:
        return u"soubor začíná značkou pořadí bajtů UTF-8, ale udává kódování %1."_s.arg(detail);
    case ReadFailure::Kind::InvalidBytes:
        return u"soubor obsahuje bajty, které v kódování %1 nejsou žádným znakem."_s.arg(
            failure.detail);
    case ReadFailure::Kind::Utf8UnderWindows1250:
        return u"soubor udává kódování Windows-1250, ale zdá se, že je v kódování UTF-8 "
               u"(první znak zapsaný v UTF-8 je na tomto řádku). Uložte jej znovu "
               u"v kódování Windows-1250."_s;
    case ReadFailure::Kind::BadDeclaration:
        return u"deklarace XML na začátku souboru je chybná."_s;
    case ReadFailure::Kind::UnescapedAmpersand:
        return u"znak „&“ nezačíná žádný odkaz na znak; samotný se v XML píše jako „&amp;“."_s;
    case ReadFailure::Kind::UnescapedLessThan:
        return u"znak „<“ nezačíná žádnou značku; samotný se v XML píše jako „&lt;“."_s;
    case ReadFailure::Kind::UnknownEntity:
        // The detail is the name alone, so "nbsp" is shown as "&nbsp;". The signs are added before
        // quoting, so that the length limit covers them too.
        return u"odkaz %1 XML nezná; zná jen „&amp;“, „&lt;“, „&gt;“, „&quot;“ a „&apos;“."_s.arg(
            quoted(u'&' + failure.detail + u';'));
    case ReadFailure::Kind::UnclosedTag:
        return u"značka %1 není uzavřena znakem „>“."_s.arg(detail);
    case ReadFailure::Kind::MismatchedTag:
        // The element's name gives both the element and the end tag it needs: <name> ended by
        // </nme> is told to end with </name>.
        return u"prvek %1 končí značkou %2, ale má končit značkou %3."_s.arg(
            name, endTag(failure.detail), endTag(failure.element));
    case ReadFailure::Kind::ContentAfterEnd:
        return u"za koncem prvku <world> stojí ještě další obsah, ale soubor jím má skončit."_s;
    case ReadFailure::Kind::CutShort:
        // No element means that the file ended before the root began, so there is no name to show.
        if (failure.element.isEmpty())
            return u"soubor končí dřív, než začne prvek <world>."_s;
        return u"soubor končí uprostřed prvku %1; zřejmě je useknutý."_s.arg(name);
    case ReadFailure::Kind::NulCharacter:
        return u"soubor obsahuje znak NUL, který v XML být nesmí."_s;
    case ReadFailure::Kind::NotWellFormed:
        return u"na tomto místě soubor není platné XML."_s;
    case ReadFailure::Kind::DocumentType:
        return u"soubor obsahuje deklaraci typu dokumentu (<!DOCTYPE …>), "
               u"kterou program nepřijímá."_s;
    case ReadFailure::Kind::WrongRoot:
        return u"soubor není svět: jeho kořenový prvek je %1, ne <world>."_s.arg(name);
    case ReadFailure::Kind::Attribute:
        return u"prvek %1 má atribut %2, ale prvky světa žádné atributy nemají."_s.arg(name,
                                                                                       detail);
    case ReadFailure::Kind::StrayText:
        return u"text %1 v prvku %2 sem nepatří."_s.arg(detail, name);
    case ReadFailure::Kind::ElementInText:
        return u"prvek %1 smí obsahovat jen text, ale obsahuje prvek %2."_s.arg(
            name, element(failure.detail));
    case ReadFailure::Kind::UnknownElement:
        // The name is filled in before expectedHere is appended, so the appended text is not
        // searched for place markers.
        return u"prvek %1 program nezná; "_s.arg(name) + expectedHere(failure);
    case ReadFailure::Kind::RepeatedElement:
        return u"prvek %1 je tu podruhé; "_s.arg(name) + expectedHere(failure);
    case ReadFailure::Kind::MisplacedElement:
        return u"prvek %1 stojí mimo pořadí; "_s.arg(name) + expectedHere(failure);
    case ReadFailure::Kind::MissingElement:
        return u"chybí prvek %1."_s.arg(name);
    case ReadFailure::Kind::BadWidth:
        // The numbers are made strings so that all three values go in by one call. Chained calls
        // would search the file's own text as well, and a width of "%2" would turn into the lowest
        // allowed number.
        return u"šířka %1 není žádné z čísel %2 až %3."_s.arg(detail, QString::number(minMapSide),
                                                              QString::number(maxMapSide));
    case ReadFailure::Kind::BadHeight:
        return u"výška %1 není žádné z čísel %2 až %3."_s.arg(detail, QString::number(minMapSide),
                                                              QString::number(maxMapSide));
    case ReadFailure::Kind::LineBreak:
        return u"text prvku %1 je na více řádcích, ale jeho pole v okně má jen jeden."_s.arg(name);
    case ReadFailure::Kind::SettingTooLong:
        // The limit goes in as a phrase with its noun, since the noun's ending depends on the
        // number.
        return u"text %1 prvku %2 je delší, než jeho pole v okně pojme (nejvýš %3)."_s.arg(
            detail, name, charactersText(failure.limit));
    case ReadFailure::Kind::TooManyMarks:
        return u"text %1 prvku %2 má na jednom znaku víc kombinujících znamének (diakritiky), "
               u"než jeho pole v okně pojme (nejvýš %3 za sebou)."_s.arg(
                   detail, name, QString::number(failure.limit));
    case ReadFailure::Kind::BadClass:
        return u"prvek <class> má obsahovat 0, ne %1."_s.arg(detail);
    case ReadFailure::Kind::RecordCount:
        // Here expected is a count, not an element's name as in expectedHere, so it gets no angle
        // brackets.
        return u"počet políček je %1, ale mapa podle své šířky a výšky jich má %2."_s.arg(
            failure.detail, failure.expected);
    case ReadFailure::Kind::BadId:
        return u"políčko má číslo %1, ale na tomto místě má mít číslo %2."_s.arg(detail,
                                                                                 failure.expected);
    case ReadFailure::Kind::BadType:
        // Field types are numbered from 0, so the highest one is the size less one.
        return u"typ políčka %1 není prázdný ani žádné z čísel 0 až %2."_s.arg(
            detail, QString::number(fieldTypes.size() - 1));
    case ReadFailure::Kind::UnitWithSeparator:
        return u"jednotka %1 obsahuje středník, který text políčka rozděluje."_s.arg(detail);
    case ReadFailure::Kind::PartsWithoutType:
        return u"políčko bez typu má jednotku nebo počet; prázdné políčko nemá nic."_s;
    case ReadFailure::Kind::UnitsOnImpassable:
        // The type's number is written into the text and does not follow a change of fieldTypes.
        return u"nedobytné políčko (typ 3) má jednotku nebo počet, ale jednotky na něm být "
               u"nemohou."_s;
    case ReadFailure::Kind::UnitWithoutCount:
        return u"jednotka %1 je bez počtu."_s.arg(detail);
    case ReadFailure::Kind::CountNotANumber:
        return u"počet jednotek %1 není číslo."_s.arg(detail);
    case ReadFailure::Kind::CountNotPositive:
        return u"počet jednotek %1 není větší než 0."_s.arg(detail);
    case ReadFailure::Kind::CountTooLong:
        return u"počet jednotek %1 je delší, než pole „Počet:“ pojme (nejvýš %2)."_s.arg(
            detail, charactersText(failure.limit));
    case ReadFailure::Kind::CountWithSeparator:
        return u"počet jednotek %1 obsahuje středník, který text políčka rozděluje."_s.arg(detail);
    }
    // Reached only by a value that no case names; the message then ends after the file and the
    // place.
    return {};
}

// The line, and the column where it helps.
QString placeText(const ReadFailure &failure)
{
    const QString line = u"řádek %1"_s.arg(QString::number(failure.line));
    if (failure.column == 0)
        return line;
    return line + u", sloupec %1"_s.arg(QString::number(failure.column));
}

} // namespace

QString readFailureText(const ReadFailure &failure)
{
    // The file stands on a line of its own, which the message box keeps from wrapping.
    const QString file = u"„%1“"_s.arg(QDir::toNativeSeparators(failure.path));
    const QString where = failure.line > 0 ? u",\n"_s + placeText(failure) + u": "_s : u":\n"_s;
    // Joined with + and not by place markers, so a "%1" in the path or in a quoted text stays as
    // it is.
    return u"Svět nebyl otevřen ze souboru\n"_s + file + where + reasonText(failure);
}
