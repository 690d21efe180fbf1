#pragma once

#include "read_failure.h"
#include "world_snapshot.h"

#include <QString>

#include <variant>

// Reads a world file's text, decoded already, with Qt's XML reader: the root "world"
// with the nine settings, "class" holding 0 and one field record per field, each
// element in its place. White space between elements, comments and processing
// instructions are passed over; a document type declaration, attributes, other text
// between elements and elements within a text are refused. The texts must be ones the
// window could have held (world_values.h). The first fault in the file is returned, with
// its line and no path.
[[nodiscard]] std::variant<WorldSnapshot, ReadFailure> parseWorldText(const QString &text);
