#pragma once

#include "world_snapshot.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>

// The number that a field record's id multiplies the row by: the width text's leading
// number rounded half to even. Fails outside 0..255.
[[nodiscard]] std::optional<std::uint8_t> widthFactor(QStringView widthText);

// The world file's text, from its XML declaration to "</world>" without a line end.
// Texts are escaped for XML ("&", "<" and ">"), and a carriage return is written as
// the reference "&#13;" so that it reads back unchanged. Characters that XML cannot
// carry at all (control characters other than tab, line feed and carriage return,
// lone surrogates, U+FFFE and U+FFFF) become U+FFFD. Fails when the width factor fails.
[[nodiscard]] std::optional<QString> BuildWorldText(const WorldSnapshot &world);

// The world file's bytes: BuildWorldText's text with its final line end, in
// Windows-1250. Fails when BuildWorldText fails.
[[nodiscard]] std::optional<QByteArray> worldFileBytes(const WorldSnapshot &world);

// The bytes that a setting's element, or a field's record but for its id, takes in the
// world file. Two worlds of one size and one width text give the same file exactly when
// each of these is the same in both: the rest of the file follows from the size and the
// width text.
[[nodiscard]] QByteArray settingBytes(WorldSetting which, QStringView text);
[[nodiscard]] QByteArray fieldRecordBytes(QStringView cellText);
