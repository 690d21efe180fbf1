#pragma once

#include "read_failure.h"

#include <QByteArrayView>
#include <QString>

#include <variant>

// The text of a world file's bytes, in the encoding that its XML declaration names:
// "Windows-1250" or "UTF-8" in any letter case, UTF-8 where it names none (as XML
// has it). A UTF-8 byte-order mark is left out. Refuses any other encoding, a UTF-16
// byte-order mark among them, a second byte-order mark, a declaration other than UTF-8
// after a UTF-8 byte-order mark, a declaration that is not well-formed, and bytes that
// are no characters of the encoding (with the line of the first). The failure has no
// path.
[[nodiscard]] std::variant<QString, ReadFailure> decodeWorldText(QByteArrayView bytes);
