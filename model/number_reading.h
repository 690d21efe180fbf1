#pragma once

#include <QStringView>

#include <optional>

// Reads a text's leading number leniently and never fails:
// - spaces, tabs and line feeds are skipped anywhere, even between digits;
// - "&H" and "&O" (either case) introduce hexadecimal and octal digits;
// - otherwise an optional sign, digits with at most one "." and an optional
//   exponent "E" (either case) with an optionally signed integer;
// - reading stops at the first character that does not fit, and a text that does
//   not begin with a number reads as 0.
// A comma is never a decimal point, whatever the locale. A value too large for a
// double reads as infinity of its sign, one too small as zero.
[[nodiscard]] double readLeadingNumber(QStringView text);

// The same reading, none where the text does not begin with a number at all.
[[nodiscard]] std::optional<double> leadingNumberOf(QStringView text);
