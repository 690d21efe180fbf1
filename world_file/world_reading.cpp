#include "world_reading.h"

#include "regular_file.h"
#include "world_decoding.h"
#include "world_xml.h"

std::variant<WorldSnapshot, ReadFailure> readWorldBytes(const QByteArray &bytes)
{
    std::variant<QString, ReadFailure> text = decodeWorldText(bytes);
    if (ReadFailure *failure = std::get_if<ReadFailure>(&text))
        return std::move(*failure);
    return parseWorldText(std::get<QString>(text));
}

std::variant<WorldSnapshot, ReadFailure> readWorldFile(const QString &path)
{
    const std::variant<QByteArray, ReadFailure> bytes = readRegularFile(path, maxWorldFileSize);
    if (const ReadFailure *failure = std::get_if<ReadFailure>(&bytes))
        return *failure;
    std::variant<WorldSnapshot, ReadFailure> world = readWorldBytes(std::get<QByteArray>(bytes));
    if (ReadFailure *failure = std::get_if<ReadFailure>(&world))
        failure->path = path;
    return world;
}
