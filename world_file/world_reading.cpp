/*
 * Turns a file into a world by reading, decoding and parsing in turn; the first step to fail ends
 * the work with its failure.
 */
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

std::variant<WorldFile, ReadFailure> readWorldFile(const QString &path)
{
    const std::variant<FileContent, ReadFailure> file = readRegularFile(path, maxWorldFileSize);
    if (const ReadFailure *failure = std::get_if<ReadFailure>(&file))
        return *failure;
    const FileContent &content = std::get<FileContent>(file);
    std::variant<WorldSnapshot, ReadFailure> world = readWorldBytes(content.bytes);
    if (ReadFailure *failure = std::get_if<ReadFailure>(&world)) {
        // readWorldBytes sees only bytes and cannot name the file, so the path is added here.
        failure->path = path;
        return std::move(*failure);
    }
    // The stamp comes with the bytes that were parsed, not from a second look at the path.
    return WorldFile{.world = std::move(std::get<WorldSnapshot>(world)), .stamp = content.stamp};
}
