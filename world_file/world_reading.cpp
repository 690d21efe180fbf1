#include "world_reading.h"

std::variant<WorldSnapshot, ReadFailure> readWorldFile(const QString &path)
{
    return ReadFailure{.kind = ReadFailure::Kind::Unreadable, .path = path};
}

std::variant<WorldSnapshot, ReadFailure> readWorldBytes(const QByteArray &)
{
    return ReadFailure{.kind = ReadFailure::Kind::Unreadable};
}
