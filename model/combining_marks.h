#pragma once

#include <QStringView>

// Unicode's Stream-Safe Text Format: at most 30 combining marks (code points of a
// canonical combining class other than 0) in a row, counted in the text's compatibility
// decomposition. A longer run makes one character, as a person sees it, of any length,
// and shaping it takes minutes.
inline constexpr int maxCombiningMarks = 30;

// Where the first combining mark beyond maxCombiningMarks in a row starts; the text's
// size where there is none.
[[nodiscard]] qsizetype excessCombiningMark(QStringView text);
