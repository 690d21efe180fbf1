/*
 * Turns a stopped XML read into a ReadFailure with a line and column. xmlFault bounds the stretch
 * of text to search, and firstFault walks it one character at a time, handing "&" to
 * ampersandFault and tags to tagFault. The first fault found wins; with none, the result is a
 * general NotWellFormed. The helpers keep no state and pass plain indexes into the same text.
 */
#include "xml_fault.h"

#include "text_lines.h"

#include <QXmlStreamReader>

#include <algorithm>
#include <array>
#include <optional>

namespace {

using Kind = ReadFailure::Kind;

constexpr std::array<QStringView, 5> predefinedEntities{u"amp", u"lt", u"gt", u"quot", u"apos"};

bool isNameStart(QChar c)
{
    // The colon counts as part of a name, so a prefixed name such as "a:b" is taken whole.
    return c.isLetter() || c == u'_' || c == u':';
}

bool isNameCharacter(QChar c)
{
    return isNameStart(c) || c.isDigit() || c.isMark() || c == u'-' || c == u'.';
}

// The name at text[at], empty where none begins there.
QStringView nameAt(QStringView text, qsizetype at)
{
    if (at >= text.size() || !isNameStart(text[at]))
        return {};
    qsizetype end = at + 1;
    while (end < text.size() && isNameCharacter(text[end]))
        ++end;
    return text.sliced(at, end - at);
}

bool isDigitOfBase(QChar c, bool hexadecimal)
{
    const bool letter = (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
    // Only ASCII digits count here; QChar::isDigit would also accept digits of other scripts.
    return (c >= u'0' && c <= u'9') || (hexadecimal && letter);
}

// A character reference's "&#" at text[at]: digits, then ";".
bool isCharacterReference(QStringView text, qsizetype at)
{
    qsizetype i = at + 2;
    // Only a small "x" marks hexadecimal: "&#x41;" passes, while "&#X41;" fails because "X" is no
    // decimal digit.
    const bool hexadecimal = i < text.size() && text[i] == u'x';
    if (hexadecimal)
        ++i;
    const qsizetype digits = i;
    while (i < text.size() && isDigitOfBase(text[i], hexadecimal))
        ++i;
    return i > digits && i < text.size() && text[i] == u';';
}

// The fault of the "&" at text[at]; none where it begins a reference XML knows.
std::optional<ReadFailure> ampersandFault(QStringView text, qsizetype at)
{
    if (text.sliced(at).startsWith(u"&#"))
        return isCharacterReference(text, at)
                   ? std::nullopt
                   : std::optional(xmlFaultAt(Kind::UnescapedAmpersand, text, at));
    const QStringView name = nameAt(text, at + 1);
    const qsizetype end = at + 1 + name.size();
    // Both "a & b" (no name) and "&lt b" (no ";" right after the name) end here; "&nbsp;" gets
    // past and becomes UnknownEntity with detail "nbsp".
    if (name.isEmpty() || end >= text.size() || text[end] != u';')
        return xmlFaultAt(Kind::UnescapedAmpersand, text, at);
    if (std::find(predefinedEntities.begin(), predefinedEntities.end(), name) !=
        predefinedEntities.end())
        return std::nullopt;
    ReadFailure failure = xmlFaultAt(Kind::UnknownEntity, text, at);
    failure.detail = name.toString();
    return failure;
}

ReadFailure unclosedTag(QStringView text, qsizetype at, qsizetype end)
{
    ReadFailure failure = xmlFaultAt(Kind::UnclosedTag, text, at);
    failure.detail = text.sliced(at, end - at).toString();
    return failure;
}

qsizetype pastBlanks(QStringView text, qsizetype at)
{
    while (at < text.size() && text[at].isSpace())
        ++at;
    return at;
}

// The fault of the tag that begins at text[at]; none where it is whole and fits.
std::optional<ReadFailure> tagFault(QStringView text, qsizetype at, QStringView open)
{
    const bool endTag = text.sliced(at).startsWith(u"</");
    const QStringView name = nameAt(text, at + (endTag ? 2 : 1));
    // Needs a name to be there: an empty one has a null data pointer, which gives no offset into
    // text. firstFault checks this before it calls.
    const qsizetype nameEnd = name.data() - text.data() + name.size();
    if (!endTag) {
        const qsizetype close = text.indexOf(u'>', nameEnd);
        const qsizetype next = text.indexOf(u'<', nameEnd);
        // A "<" before the next ">" means the tag never closed: "<a <b>" gives UnclosedTag with
        // detail "<a".
        if (close < 0 || (next >= 0 && next < close))
            return unclosedTag(text, at, nameEnd);
        return std::nullopt;
    }
    if (name != open) {
        ReadFailure failure = xmlFaultAt(Kind::MismatchedTag, text, at);
        failure.element = open.toString();
        failure.detail = name.toString();
        return failure;
    }
    // Blanks may stand between the name and ">", as in "</a >", but nothing else may.
    const qsizetype after = pastBlanks(text, nameEnd);
    if (after >= text.size() || text[after] != u'>')
        return unclosedTag(text, at, nameEnd);
    return std::nullopt;
}

struct Delimiters
{
    QStringView begin;
    QStringView end;
};

constexpr std::array<Delimiters, 3> otherMarkup{{
    {u"<!--", u"-->"},
    {u"<![CDATA[", u"]]>"},
    {u"<?", u"?>"},
}};

// Where the markup at text[at] that is no tag ends: a comment, a CDATA section or a
// processing instruction; -1 for anything else.
qsizetype pastOtherMarkup(QStringView text, qsizetype at)
{
    const QStringView rest = text.sliced(at);
    for (const Delimiters &markup : otherMarkup) {
        if (rest.startsWith(markup.begin)) {
            // The search starts behind the opening mark, so the dashes of "<!-->" can't also serve
            // as its end.
            const qsizetype found = text.indexOf(markup.end, at + markup.begin.size());
            return found < 0 ? -1 : found + markup.end.size();
        }
    }
    return -1;
}

// The first "&" or "<" in text[from, to) that begins no reference or markup XML allows;
// none where the fault is something else.
std::optional<ReadFailure> firstFault(QStringView text, qsizetype from, qsizetype to,
                                      QStringView open)
{
    for (qsizetype at = from; at < to; ++at) {
        if (text[at] == u'&') {
            if (std::optional<ReadFailure> fault = ampersandFault(text, at))
                return fault;
            continue;
        }
        if (text[at] != u'<')
            continue;
        // At the end of text next is a null character, so a final "<" has no name after it and
        // counts as unescaped.
        const QChar next = at + 1 < text.size() ? text[at + 1] : QChar();
        if (next == u'!' || next == u'?') {
            at = pastOtherMarkup(text, at);
            if (at < 0)
                return std::nullopt;
            // Undoes the loop's ++at, so that the character right behind the markup is looked at
            // too.
            --at;
        } else if (nameAt(text, at + 1 + (next == u'/')).isEmpty()) {
            return xmlFaultAt(Kind::UnescapedLessThan, text, at);
        } else if (std::optional<ReadFailure> fault = tagFault(text, at, open)) {
            return fault;
        }
    }
    return std::nullopt;
}

} // namespace

ReadFailure xmlFaultAt(ReadFailure::Kind kind, QStringView text, qsizetype at)
{
    // Columns count from 1: index 12 in a line that starts at 10 is column 3.
    return {.kind = kind, .line = lineAt(text, at), .column = int(at - lineStart(text, at)) + 1};
}

ReadFailure xmlFault(const QXmlStreamReader &xml, QStringView text, qsizetype from,
                     QStringView open)
{
    const qsizetype stop = std::min(qsizetype(xml.characterOffset()), text.size());
    // Tested before the scan, which could otherwise report a tag cut off by the end of text as
    // UnclosedTag.
    if (xml.error() == QXmlStreamReader::PrematureEndOfDocumentError) {
        ReadFailure failure = xmlFaultAt(Kind::CutShort, text, text.size());
        failure.column = 0;
        failure.element = open.toString();
        return failure;
    }
    // A from beyond stop is pulled back to it, leaving nothing to scan.
    if (std::optional<ReadFailure> fault = firstFault(text, std::min(from, stop), stop, open))
        return std::move(*fault);
    // Points at the last character consumed, or at 0 if there was none.
    return xmlFaultAt(Kind::NotWellFormed, text, std::max<qsizetype>(stop - 1, 0));
}

ReadFailure contentAfterEnd(QStringView text, qsizetype from)
{
    return xmlFaultAt(Kind::ContentAfterEnd, text, std::min(pastBlanks(text, from), text.size()));
}
