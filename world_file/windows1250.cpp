#include "windows1250.h"

#include <QChar>

#include <array>
#include <iterator>

namespace {

// The code page's bytes 0x80 to 0xFF, from its published table. 0 marks the five bytes
// that the code page leaves unassigned: 0x81, 0x83, 0x88, 0x90 and 0x98.
constexpr std::array<char16_t, 128> upperHalf{
    0x20AC, 0,      0x201A, 0,      0x201E, 0x2026, 0x2020, 0x2021, // 80
    0,      0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179, // 88
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90
    0,      0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, // 98
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7, // A0
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B, // A8
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7, // B0
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C, // B8
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7, // C0
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E, // C8
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7, // D0
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF, // D8
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7, // E0
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F, // E8
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7, // F0
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9, // F8
};

// Every character up to the highest one the code page has, with its byte; -1 where the
// code page has none, so that a character takes one comparison and one look-up.
constexpr char16_t highestMapped = 0x2122;
constexpr std::array<short, highestMapped + 1> byCharacter = [] {
    std::array<short, highestMapped + 1> bytes{};
    bytes.fill(-1);
    for (std::size_t i = 0; i < 0x80; ++i)
        bytes[i] = short(i);
    for (std::size_t i = 0; i < upperHalf.size(); ++i) {
        if (upperHalf[i] != 0)
            bytes[upperHalf[i]] = short(0x80 + i);
    }
    return bytes;
}();

int byteFor(char16_t c)
{
    return c <= highestMapped ? byCharacter[c] : -1;
}

// "&#", the decimal digits and ";", without a number's own allocation: text that the code
// page lacks may be a reference at every character.
void appendReference(QByteArray &bytes, char32_t codePoint)
{
    char reference[12];
    char *first = std::end(reference);
    *--first = ';';
    do {
        *--first = char('0' + codePoint % 10);
        codePoint /= 10;
    } while (codePoint > 0);
    *--first = '#';
    *--first = '&';
    bytes.append(first, std::end(reference) - first);
}

} // namespace

QByteArray toWindows1250(QStringView text)
{
    // One byte per character for as long as the code page has them: the usual case,
    // written straight into the buffer.
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char *out = bytes.data();
    qsizetype i = 0;
    for (int byte; i < text.size() && (byte = byteFor(text[i].unicode())) >= 0; ++i)
        out[i] = char(byte);
    bytes.truncate(i);

    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (const int byte = byteFor(c); byte >= 0) {
            bytes += char(byte);
        } else if (QChar::isHighSurrogate(c) && i + 1 < text.size() &&
                   text[i + 1].isLowSurrogate()) {
            appendReference(bytes, QChar::surrogateToUcs4(c, text[++i].unicode()));
        } else {
            appendReference(bytes,
                            QChar::isSurrogate(c) ? char32_t(QChar::ReplacementCharacter) : c);
        }
    }
    return bytes;
}

QString fromWindows1250(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(text.data());
    for (const char byte : bytes) {
        const auto b = static_cast<unsigned char>(byte);
        const char16_t c = b < 0x80 ? char16_t(b) : upperHalf[b - 0x80];
        *out++ = c != 0 || b == 0 ? c : char16_t(QChar::ReplacementCharacter);
    }
    return text;
}
