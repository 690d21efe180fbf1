// Any nine setting texts and any grid of cell texts. The world file's lines must be
// those of a small model of the file written here: CR LF line ends, the elements in
// their order, one record per field with its id, an empty line after every row. An
// independent XML reader must read the file back to exactly the texts given, composed
// (NFC, as the writer composes a letter and its accent), but for the characters that
// XML cannot carry, which read back as U+FFFD.

#include "fuzz_check.h"
#include "world_file_reader.h"
#include "world_text.h"

#include <QByteArrayList>
#include <QList>
#include <QRegularExpression>
#include <QString>

#include <algorithm>
#include <cstring>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Separates the texts in the input.
constexpr char16_t separator = 0xE000;

// The text as XML can carry it, worked out code point by code point after composing.
QString carriable(const QString &given)
{
    const QString text = given.normalized(QString::NormalizationForm_C);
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

// A field's type, unit and count: the first three pieces between ";", an empty cell
// being ";;".
QStringList partsOf(const QString &cellText)
{
    QStringList parts = (cellText.isEmpty() ? u";;"_s : cellText).split(u';');
    parts.resize(3);
    return parts;
}

// What the width text makes of the ids, where the text leaves no doubt.
struct ModelFactor
{
    bool decided = false;      // whether the model knows if and how ids are formed
    std::optional<int> factor; // the width factor; none when the world cannot be written
};

// Digits with a short fraction round half to even (six fraction digits at most keep a
// double's reading of them exact enough for that); a text that cannot begin a number
// gives 0. Other texts are the number reading's own fuzz target's concern.
ModelFactor modelFactor(const QString &width)
{
    static const QRegularExpression plain(u"^([0-9]{1,12})(?:\\.([0-9]{0,6}))?$"_s);
    if (const QRegularExpressionMatch number = plain.match(width); number.hasMatch()) {
        long long whole = number.captured(1).toLongLong();
        const QString fraction = number.captured(2).leftJustified(6, u'0');
        if (fraction > u"500000"_s || (fraction == u"500000"_s && whole % 2 == 1))
            ++whole;
        return {true, whole <= 255 ? std::optional<int>(int(whole)) : std::nullopt};
    }
    if (width.isEmpty() || !u" \t\n+-.&0123456789"_s.contains(width[0]))
        return {true, 0};
    return {};
}

WorldSnapshot worldFrom(const std::uint8_t *data, std::size_t size)
{
    QList<char16_t> units(qsizetype(size / 2));
    if (!units.isEmpty())
        std::memcpy(units.data(), data, units.size() * sizeof(char16_t));
    const QString rest =
        QString(reinterpret_cast<const QChar *>(units.constData()), units.size()).mid(2);
    const QStringList texts = rest.split(QChar(separator));
    const qsizetype settingCount = settingElements.size();
    // The first two units bound the size; within them the world is only as large as
    // the cell texts given reach, so that a short input is a small world (and any world
    // is still an input, its empty cells given as empty texts).
    const qsizetype cellTexts = texts.size() - settingCount;
    WorldSnapshot world;
    world.cols = int(std::clamp<qsizetype>(cellTexts, 1, units.size() < 2 ? 1 : 1 + units[1] % 15));
    world.rows = int(std::clamp<qsizetype>((cellTexts + world.cols - 1) / world.cols, 1,
                                           units.isEmpty() ? 1 : 1 + units[0] % 15));
    for (qsizetype i = 0; i < settingCount; ++i)
        world.settings[i] = texts.value(i);
    for (int i = 0; i < world.rows * world.cols; ++i)
        world.cells << texts.value(settingCount + i);
    return world;
}

// The file's lines, each without its CR LF; a text's own line feed stays in its line.
QList<QByteArrayView> linesOf(const QByteArray &bytes)
{
    QList<QByteArrayView> lines;
    qsizetype start = 0;
    for (qsizetype end; (end = bytes.indexOf("\r\n", start)) >= 0; start = end + 2)
        lines << QByteArrayView(bytes).sliced(start, end - start);
    FUZZ_CHECK(start == bytes.size(), "bytes after the last CR LF");
    for (const QByteArrayView line : lines)
        FUZZ_CHECK(!line.contains('\r'), "a CR without its LF");
    return lines;
}

struct ElementTags
{
    QByteArray start;
    QByteArray end;
};

// The setting elements' tags, in file order.
const QList<ElementTags> &settingTags()
{
    static const QList<ElementTags> tags = [] {
        QList<ElementTags> all;
        for (const QString &element : settingElements)
            all.append({'<' + element.toLatin1() + '>', "</" + element.toLatin1() + '>'});
        return all;
    }();
    return tags;
}

// Whether the line is the element with text and no markup in it.
bool isElementLine(QByteArrayView line, const ElementTags &tags)
{
    const qsizetype tagsLength = tags.start.size() + tags.end.size();
    if (line.size() < tagsLength || !line.startsWith(tags.start) || !line.endsWith(tags.end))
        return false;
    const QByteArrayView content = line.sliced(tags.start.size(), line.size() - tagsLength);
    return !content.contains('<') && !content.contains('>');
}

// Checks the lines against the model; the ids' factor comes from the model where it
// decides it, else from the first record of the second row.
void checkLines(const QList<QByteArrayView> &lines, const WorldSnapshot &world, ModelFactor model)
{
    const qsizetype expected = 12 + qsizetype(world.rows) * (world.cols + 1) + 1;
    FUZZ_CHECK(lines.size() == expected, "%d lines, not %d", int(lines.size()), int(expected));
    FUZZ_CHECK(lines[0] == R"(<?xml version="1.0" encoding="Windows-1250" ?>)", "declaration");
    FUZZ_CHECK(lines[1] == "<world>", "line 2");
    for (qsizetype i = 0; i < settingElements.size(); ++i)
        FUZZ_CHECK(isElementLine(lines[2 + i], settingTags()[i]), "line %d", int(i + 3));
    FUZZ_CHECK(lines[11] == "<class>0</class>", "line 12");
    FUZZ_CHECK(lines.last() == "</world>", "last line");

    static const QRegularExpression record(u"^<fld><id>(0|[1-9][0-9]*)</id><t>[^<>]*</t>"
                                           u"<u>[^<>]*</u><c>[^<>]*</c></fld>$"_s);
    const auto idAt = [&](int row, int col) {
        const qsizetype line = 12 + qsizetype(row) * (world.cols + 1) + col;
        const QRegularExpressionMatch match = record.match(QString::fromLatin1(lines[line]));
        FUZZ_CHECK(match.hasMatch(), "line %d is no field record", int(line + 1));
        return match.captured(1).toLongLong();
    };
    const long long factor = model.decided ? *model.factor : world.rows > 1 ? idAt(1, 0) : 0;
    FUZZ_CHECK(factor >= 0 && factor <= 255, "width factor %lld", factor);
    for (int row = 0; row < world.rows; ++row) {
        for (int col = 0; col < world.cols; ++col)
            FUZZ_CHECK(idAt(row, col) == factor * row + col, "id of %d,%d", row, col);
        FUZZ_CHECK(lines[12 + qsizetype(row + 1) * (world.cols + 1) - 1].isEmpty(),
                   "no empty line after row %d", row);
    }
}

// The file with a long comment after its declaration. Qt 6.4's XML reader reallocates
// its text buffer at nearly every token until one token has been longer than 256
// characters; the comment is such a token, and the reading is several times faster
// with the same result.
QByteArray withLongComment(const QByteArray &bytes)
{
    static const QByteArray comment = "<!--" + QByteArray(300, ' ') + "-->";
    QByteArray result = bytes;
    return result.insert(bytes.indexOf("\r\n") + 2, comment);
}

void checkTexts(const QByteArray &bytes, const WorldSnapshot &world)
{
    const ReadWorld read = readWorldFile(withLongComment(bytes));
    FUZZ_CHECK(read.error.isEmpty(), "not well-formed: %s", qPrintable(read.error));
    FUZZ_CHECK(read.settings.size() == settingElements.size(), "%d settings",
               int(read.settings.size()));
    for (qsizetype i = 0; i < read.settings.size(); ++i)
        FUZZ_CHECK(read.settings[i] == carriable(world.settings[i]), "setting %d", int(i));
    FUZZ_CHECK(read.records.size() == world.cells.size(), "%d records", int(read.records.size()));
    for (qsizetype i = 0; i < world.cells.size(); ++i) {
        const QStringList parts = partsOf(world.cells[i]);
        const CellParts &got = read.records[i];
        FUZZ_CHECK(got.type == carriable(parts[0]) && got.unit == carriable(parts[1]) &&
                       got.count == carriable(parts[2]),
                   "record %d", int(i));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const WorldSnapshot world = worldFrom(data, size);
    const std::optional<QByteArray> bytes = worldFileBytes(world);
    const ModelFactor model = modelFactor(world.settings[1]); // the width, second in the file
    if (model.decided)
        FUZZ_CHECK(bytes.has_value() == model.factor.has_value(), "written or not");
    if (!bytes)
        return 0;
    checkLines(linesOf(*bytes), world, model);
    checkTexts(*bytes, world);
    return 0;
}
