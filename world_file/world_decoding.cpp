#include "world_decoding.h"

#include "text_lines.h"
#include "windows1250.h"

#include <QStringDecoder>
#include <QXmlStreamReader>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

using Kind = ReadFailure::Kind;

constexpr QStringView utf8 = u"UTF-8";
constexpr QStringView windows1250 = u"Windows-1250";

ReadFailure encodingFailure(Kind kind, QStringView encoding, int line)
{
    return {.kind = kind, .line = line, .detail = encoding.toString()};
}

// The encoding named by the XML declaration, none where there is no declaration or it
// names none. Qt's XML reader reads it from the text up to the first ">", which holds
// the whole declaration where there is one; it is ASCII in both encodings.
std::variant<QString, ReadFailure> declaredEncoding(QByteArrayView bytes)
{
    const qsizetype end = bytes.indexOf('>');
    QXmlStreamReader xml(QString::fromLatin1(end < 0 ? bytes : bytes.first(end + 1)));
    // Cut short before a declaration ends, the text has none; the XML reader then
    // tells where it ends.
    if (xml.readNext() == QXmlStreamReader::Invalid &&
        xml.error() != QXmlStreamReader::PrematureEndOfDocumentError)
        return ReadFailure{.kind = Kind::BadDeclaration, .line = int(xml.lineNumber())};
    return xml.documentEncoding().toString();
}

bool isUtf8(QByteArrayView bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString ignored = decoder.decode(bytes);
    return !decoder.hasError();
}

std::variant<QString, ReadFailure> decodeWindows1250(QByteArrayView bytes)
{
    // Czech in Windows-1250 is practically never valid UTF-8; such bytes were saved by an
    // editor that kept the declaration but not the encoding.
    const auto nonAscii =
        std::find_if(bytes.begin(), bytes.end(), [](char byte) { return uchar(byte) >= 0x80; });
    if (nonAscii != bytes.end() && isUtf8(bytes))
        return ReadFailure{.kind = Kind::Utf8UnderWindows1250,
                           .line = lineAt(bytes, nonAscii - bytes.begin())};
    QString text = fromWindows1250(bytes);
    if (const qsizetype unassigned = text.indexOf(QChar::ReplacementCharacter); unassigned >= 0)
        return encodingFailure(Kind::InvalidBytes, windows1250, lineAt(bytes, unassigned));
    return text;
}

// The line of the first byte that is no UTF-8; a line end is never part of a character.
int firstNonUtf8Line(QByteArrayView bytes)
{
    const auto isEnd = [](char byte) {
        return isLineEnd(uchar(byte));
    };
    for (auto start = bytes.begin();; ++start) {
        const auto end = std::find_if(start, bytes.end(), isEnd);
        if (!isUtf8(QByteArrayView(start, end)) || end == bytes.end())
            return lineAt(bytes, start - bytes.begin());
        start = end;
    }
}

std::variant<QString, ReadFailure> decodeUtf8(QByteArrayView bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return encodingFailure(Kind::InvalidBytes, utf8, firstNonUtf8Line(bytes));
    return text;
}

} // namespace

std::variant<QString, ReadFailure> decodeWorldText(QByteArrayView bytes)
{
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF"))
        return encodingFailure(Kind::UnsupportedEncoding, u"UTF-16"_s, 0);
    constexpr QByteArrayView utf8Bom = "\xEF\xBB\xBF";
    const bool marked = bytes.startsWith(utf8Bom);
    const QByteArrayView body = marked ? bytes.sliced(utf8Bom.size()) : bytes;
    // Qt's XML reader would pass over a second one.
    if (marked && body.startsWith(utf8Bom))
        return ReadFailure{.kind = Kind::RepeatedByteOrderMark};
    std::variant<QString, ReadFailure> declared = declaredEncoding(body);
    if (ReadFailure *failure = std::get_if<ReadFailure>(&declared))
        return std::move(*failure);
    const QString &encoding = std::get<QString>(declared);
    if (encoding.isEmpty() || encoding.compare(utf8, Qt::CaseInsensitive) == 0)
        return decodeUtf8(body);
    if (marked)
        return encodingFailure(Kind::EncodingMismatch, encoding, 1);
    if (encoding.compare(windows1250, Qt::CaseInsensitive) == 0)
        return decodeWindows1250(body);
    return encodingFailure(Kind::UnsupportedEncoding, encoding, 1);
}
