// Any bytes as a world file. Reading never crashes or hangs; a refusal names a line of
// the file. A world it accepts is one the editor could have left: its size is one of the
// lists', every cell text is one painting writes, and written and read again it is the
// same world, composed (the writer composes a letter and its accent, the reader keeps the
// file's text), whose file reads back to the same bytes. A file that is already just what
// the writer writes for the texts an independent XML reader finds in it is written back
// byte for byte.

#include "cell_text.h"
#include "fuzz_check.h"
#include "world_file_reader.h"
#include "world_reading.h"
#include "world_text.h"

#include <QByteArray>

#include <algorithm>
#include <cstdint>
#include <optional>

namespace {

void checkCellTexts(const WorldSnapshot &world)
{
    for (const QString &cell : world.cells) {
        if (cell.isEmpty())
            continue;
        const CellParts parts = splitCellText(cell);
        const int type = parts.type.toInt();
        FUZZ_CHECK(parts.type == QString::number(type) && type >= 0 && type <= 3, "type of %s",
                   qPrintable(cell));
        const QString painted = paintedCellText(type, parts.unit, parts.count);
        FUZZ_CHECK(painted == cell, "painting gives %s, not %s", qPrintable(painted),
                   qPrintable(cell));
    }
}

QString composed(const QString &text)
{
    return text.normalized(QString::NormalizationForm_C);
}

WorldSnapshot composedWorld(WorldSnapshot world)
{
    for (QString &setting : world.settings)
        setting = composed(setting);
    for (QString &cell : world.cells)
        cell = composed(cell);
    return world;
}

// The world as an independent XML reader finds it in the file, sized by its width and
// height texts; none where the file is no well-formed world of that many records.
std::optional<WorldSnapshot> independentReading(const QByteArray &bytes)
{
    const ReadWorld read = readWorldFile(bytes);
    if (!read.error.isEmpty() || read.settings.size() != worldSettingCount)
        return std::nullopt;
    WorldSnapshot world;
    std::copy(read.settings.cbegin(), read.settings.cend(), world.settings.begin());
    world.cols = read.settings[1].toInt(); // the width, second in the file
    world.rows = read.settings[2].toInt();
    if (world.rows <= 0 || world.cols <= 0 || world.rows * world.cols != read.records.size())
        return std::nullopt;
    for (const CellParts &parts : read.records)
        world.cells << parts.type + u';' + parts.unit + u';' + parts.count;
    return world;
}

void checkAccepted(const QByteArray &bytes, const WorldSnapshot &world)
{
    FUZZ_CHECK(world.rows >= 3 && world.rows <= 15 && world.cols >= 3 && world.cols <= 15,
               "%d × %d", world.rows, world.cols);
    FUZZ_CHECK(world.cells.size() == world.rows * world.cols, "%d cells", int(world.cells.size()));
    checkCellTexts(world);
    const std::optional<QByteArray> written = worldFileBytes(world);
    FUZZ_CHECK(written.has_value(), "an accepted world is not written");
    const std::variant<WorldSnapshot, ReadFailure> again = readWorldBytes(*written);
    const WorldSnapshot *reread = std::get_if<WorldSnapshot>(&again);
    FUZZ_CHECK(reread, "its own file is refused with kind %d on line %d",
               int(std::get<ReadFailure>(again).kind), std::get<ReadFailure>(again).line);
    FUZZ_CHECK(*reread == composedWorld(world), "read again, it is another world");
    FUZZ_CHECK(worldFileBytes(*reread) == written, "written again, it is other bytes");
    if (const std::optional<WorldSnapshot> spelled = independentReading(bytes);
        spelled && worldFileBytes(*spelled) == bytes)
        FUZZ_CHECK(*written == bytes, "a file in the writer's form is written back otherwise");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const std::variant<WorldSnapshot, ReadFailure> read = readWorldBytes(bytes);
    if (const ReadFailure *failure = std::get_if<ReadFailure>(&read)) {
        const int lines = int(bytes.count('\n') + bytes.count('\r')) + 1;
        FUZZ_CHECK(failure->line >= 0 && failure->line <= lines && failure->path.isEmpty(),
                   "kind %d on line %d of %d", int(failure->kind), failure->line, lines);
        return 0;
    }
    checkAccepted(bytes, std::get<WorldSnapshot>(read));
    return 0;
}
