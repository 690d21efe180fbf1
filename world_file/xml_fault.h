#pragma once

#include "read_failure.h"

#include <QStringView>

class QXmlStreamReader;

// Where xml stopped on malformed XML, what is wrong there, with its line and column. Qt's
// reader tells the fault only coarsely and in English, so the text is looked at: from
// where the last markup that xml read ends (from) to where it stopped. open is the
// innermost element open there, none before the root.
[[nodiscard]] ReadFailure xmlFault(const QXmlStreamReader &xml, QStringView text, qsizetype from,
                                   QStringView open);

// What stands after the root element's end, at or past from.
[[nodiscard]] ReadFailure contentAfterEnd(QStringView text, qsizetype from);

// A fault of kind at text[at], with its line and column.
[[nodiscard]] ReadFailure xmlFaultAt(ReadFailure::Kind kind, QStringView text, qsizetype at);
