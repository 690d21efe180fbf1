#pragma once

#include <QByteArray>

// Writes bytes whole to the open file fd from where it stands, a short write retried
// for the rest, and syncs its data to the disk. Returns 0 when all of it is on the
// disk, otherwise the system's error number (a full disk, a file-size limit).
[[nodiscard]] int writeAndSync(int fd, const QByteArray &bytes);
