// Any nine setting texts and any grid of cell texts: the world file is well-formed XML
// that an independent reader reads back to exactly the texts given, but for the
// characters that XML cannot carry, which read back as U+FFFD.

#include "fuzz_check.h"
#include "world_file_reader.h"
#include "world_text.h"

#include <QList>
#include <QString>

#include <cstring>

namespace {

// Separates the texts in the input.
constexpr char16_t separator = 0xE000;

// The text as XML can carry it, worked out code point by code point.
QString carriable(const QString &text)
{
    QString result;
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            c = QChar::surrogateToUcs4(char16_t(c), text[++i].unicode());
        const bool allowed = c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) ||
                             (c >= 0xE000 && c <= 0xFFFD) || c >= 0x10000;
        result += QStringView(QChar::fromUcs4(allowed ? c : U'\uFFFD'));
    }
    return result;
}

WorldSnapshot worldFrom(const std::uint8_t *data, std::size_t size)
{
    QList<char16_t> units(qsizetype(size / 2));
    if (!units.isEmpty())
        std::memcpy(units.data(), data, units.size() * sizeof(char16_t));
    WorldSnapshot world;
    world.rows = units.isEmpty() ? 1 : 1 + units[0] % 15;
    world.cols = units.size() < 2 ? 1 : 1 + units[1] % 15;
    const QString rest =
        QString(reinterpret_cast<const QChar *>(units.constData()), units.size()).mid(2);
    const QStringList texts = rest.split(QChar(separator));
    for (qsizetype i = 0; i < worldSettingCount; ++i)
        world.settings[i] = texts.value(i);
    for (int i = 0; i < world.rows * world.cols; ++i)
        world.cells << texts.value(worldSettingCount + i);
    return world;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const WorldSnapshot world = worldFrom(data, size);
    const std::optional<QByteArray> bytes = worldFileBytes(world);
    const std::optional<std::uint8_t> factor = widthFactor(world.setting(WorldSetting::Width));
    FUZZ_CHECK(bytes.has_value() == factor.has_value(), "built a text without a width factor");
    if (!bytes)
        return 0;

    const ReadWorld read = readWorldFile(*bytes);
    FUZZ_CHECK(read.error.isEmpty(), "not well-formed: %s", qPrintable(read.error));
    FUZZ_CHECK(read.settings.size() == worldSettingCount, "%d settings", int(read.settings.size()));
    for (int i = 0; i < worldSettingCount; ++i)
        FUZZ_CHECK(read.settings[i] == carriable(world.settings[i]), "setting %d differs", i);
    FUZZ_CHECK(read.records.size() == world.cells.size(), "%d records", int(read.records.size()));
    for (int row = 0; row < world.rows; ++row) {
        for (int col = 0; col < world.cols; ++col) {
            const qsizetype i = row * world.cols + col;
            const CellParts expected = splitCellText(world.cell(row, col));
            const CellParts &got = read.records[i];
            FUZZ_CHECK(got.type == carriable(expected.type) &&
                           got.unit == carriable(expected.unit) &&
                           got.count == carriable(expected.count),
                       "cell %d,%d differs", row, col);
            FUZZ_CHECK(read.ids[i] == QString::number(*factor * row + col), "id of %d,%d", row,
                       col);
        }
    }
    return 0;
}
