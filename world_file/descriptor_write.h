#pragma once

#include <QByteArray>

// Writes bytes whole over the open file fd from its start, a short write retried for
// the rest, then cuts the file after them and syncs its data to the disk. The old
// bytes are never cut away first: a kill halfway leaves a file of at least the old
// length, never an empty one. Returns 0 when all of it is on the disk, otherwise the
// system's error number (a full disk, a file-size limit).
[[nodiscard]] int writeAndSync(int fd, const QByteArray &bytes);
