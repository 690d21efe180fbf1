#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// Encodes text in the Windows-1250 code page, one byte per character. A character that
// the code page has no byte for is written as an XML character reference ("&#269;"),
// so nothing is lost in an XML document; a lone surrogate as the reference of U+FFFD.
[[nodiscard]] QByteArray toWindows1250(QStringView text);

// Decodes Windows-1250, one character per byte. A byte that the code page leaves
// unassigned (0x81, 0x83, 0x88, 0x90 and 0x98) reads as U+FFFD, which no assigned byte
// gives, so that the text shows where it stood.
[[nodiscard]] QString fromWindows1250(QByteArrayView bytes);
