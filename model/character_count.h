#pragma once

#include <QStringView>

// How many characters text holds as a person counts them: a letter with its accents or
// an emoji is one character, however many UTF-16 units it takes.
[[nodiscard]] qsizetype characterCount(QStringView text);
