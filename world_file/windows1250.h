#pragma once

#include <QByteArray>
#include <QStringView>

// Encodes text in the Windows-1250 code page, one byte per character. A character that
// the code page has no byte for is written as an XML character reference ("&#269;"),
// so nothing is lost in an XML document; a lone surrogate as the reference of U+FFFD.
[[nodiscard]] QByteArray toWindows1250(QStringView text);
