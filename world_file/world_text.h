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
