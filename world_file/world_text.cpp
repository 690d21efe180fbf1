#include "world_text.h"

#include "cell_text.h"
#include "number_reading.h"
#include "windows1250.h"
#include "world_elements.h"

#include <QStringBuilder>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

constexpr QStringView lineEnd = u"\r\n";
constexpr QChar replacement = QChar::ReplacementCharacter;

bool isXmlControlCharacter(char16_t c)
{
    return c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r';
}

// XML readers turn a written carriage return into a line feed; as references both
// read back as themselves, and every line of the file stays as the format fixes it.
constexpr QStringView carriageReturn = u"&#13;";
constexpr QStringView lineFeed = u"&#10;";

bool needsEscaping(QStringView raw)
{
    return std::any_of(raw.begin(), raw.end(), [](QChar c) {
        const char16_t u = c.unicode();
        return u < 0x20 || u == u'&' || u == u'<' || u == u'>' || c.isSurrogate() || u >= 0xFFFE;
    });
}

// Below U+0300 no character combines with another, so such text is already composed.
bool mayCompose(QStringView raw)
{
    return std::any_of(raw.begin(), raw.end(), [](QChar c) { return c.unicode() >= 0x300; });
}

// Text that needs neither composing nor escaping, as nearly all text is.
bool isPlain(QStringView raw)
{
    return std::all_of(raw.begin(), raw.end(), [](QChar c) {
        const char16_t u = c.unicode();
        return u >= 0x20 && u < 0x300 && u != u'&' && u != u'<' && u != u'>';
    });
}

void appendEscapedAsIs(QString &text, QStringView raw)
{
    if (!needsEscaping(raw)) {
        text += raw; // the common case, in one piece
        return;
    }
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const QChar c = raw[i];
        if (c == u'&') {
            text += u"&amp;";
        } else if (c == u'<') {
            text += u"&lt;";
        } else if (c == u'>') {
            text += u"&gt;";
        } else if (c == u'\r') {
            text += carriageReturn;
        } else if (c == u'\n') {
            text += lineFeed;
        } else if (c.isHighSurrogate() && i + 1 < raw.size() && raw[i + 1].isLowSurrogate()) {
            text += c;
            text += raw[++i];
        } else if (c.isSurrogate() || isXmlControlCharacter(c.unicode()) || c.unicode() >= 0xFFFE) {
            text += replacement;
        } else {
            text += c;
        }
    }
}

// A letter and its accent are written composed, so that the code page's own letter is
// written as its byte. Composed before escaping, so that no accent joins markup.
void appendEscaped(QString &text, QStringView raw)
{
    if (mayCompose(raw))
        appendEscapedAsIs(text, raw.toString().normalized(QString::NormalizationForm_C));
    else
        appendEscapedAsIs(text, raw);
}

void appendStartTag(QString &text, QStringView name)
{
    text += u'<' % name % u'>';
}

void appendEndTag(QString &text, QStringView name)
{
    text += u"</" % name % u'>';
}

void appendElement(QString &text, QStringView name, QStringView content)
{
    if (isPlain(content)) { // in one piece
        text += u'<' % name % u'>' % content % u"</" % name % u'>';
        return;
    }
    appendStartTag(text, name);
    appendEscaped(text, content);
    appendEndTag(text, name);
}

void appendLine(QString &text, QStringView line)
{
    text += line;
    text += lineEnd;
}

// The decimal digits of a field's number, as a view into the object.
class Digits
{
public:
    explicit Digits(int number)
    {
        do {
            *--m_first = char16_t(u'0' + number % 10);
            number /= 10;
        } while (number > 0);
    }
    Digits(const Digits &) = delete; // the view points into the object itself
    Digits &operator=(const Digits &) = delete;
    [[nodiscard]] QStringView view() const { return QStringView(m_first, std::end(m_digits)); }

private:
    char16_t m_digits[12];
    char16_t *m_first = std::end(m_digits);
};

void appendFieldRecord(QString &text, int id, QStringView cellText)
{
    const auto [type, unit, count] = splitCellTextViews(cellText);
    text += u'<' % fieldElement % u"><" % fieldIdElement % u'>' % Digits(id).view() % u"</" %
            fieldIdElement % u'>';
    if (isPlain(cellText)) { // nearly every record: the rest in one piece
        text += u'<' % fieldTypeElement % u'>' % type % u"</" % fieldTypeElement % u"><" %
                fieldUnitElement % u'>' % unit % u"</" % fieldUnitElement % u"><" %
                fieldCountElement % u'>' % count % u"</" % fieldCountElement % u"></" %
                fieldElement % u'>' % lineEnd;
        return;
    }
    appendElement(text, fieldTypeElement, type);
    appendElement(text, fieldUnitElement, unit);
    appendElement(text, fieldCountElement, count);
    appendEndTag(text, fieldElement);
    text += lineEnd;
}

qsizetype expectedLength(const WorldSnapshot &world)
{
    constexpr qsizetype perRecord = 64;
    qsizetype length = 400;
    for (const QString &setting : world.settings)
        length += setting.size();
    return length + qsizetype(world.rows) * world.cols * perRecord;
}

} // namespace

std::optional<std::uint8_t> widthFactor(QStringView widthText)
{
    // nearbyint rounds in the default mode, to nearest with halves to even.
    const double rounded = std::nearbyint(readLeadingNumber(widthText));
    if (!(rounded >= 0 && rounded <= 255))
        return std::nullopt;
    return std::uint8_t(rounded);
}

std::optional<QString> BuildWorldText(const WorldSnapshot &world)
{
    const std::optional<std::uint8_t> factor = widthFactor(world.setting(WorldSetting::Width));
    if (!factor)
        return std::nullopt;

    QString text;
    text.reserve(expectedLength(world));
    appendLine(text, u"<?xml version=\"1.0\" encoding=\"Windows-1250\" ?>");
    appendStartTag(text, worldElement);
    text += lineEnd;
    for (std::size_t i = 0; i < worldSettings.size(); ++i) {
        appendElement(text, worldSettings[i].element, world.settings[i]);
        text += lineEnd;
    }
    appendElement(text, classElement, u"0");
    text += lineEnd;
    for (int row = 0; row < world.rows; ++row) {
        for (int col = 0; col < world.cols; ++col)
            appendFieldRecord(text, *factor * row + col, world.cell(row, col));
        text += lineEnd;
    }
    appendEndTag(text, worldElement);
    return text;
}

std::optional<QByteArray> worldFileBytes(const WorldSnapshot &world)
{
    std::optional<QString> text = BuildWorldText(world);
    if (!text)
        return std::nullopt;
    *text += lineEnd;
    return toWindows1250(*text);
}

QByteArray settingBytes(WorldSetting which, QStringView text)
{
    QString element;
    appendElement(element, worldSettings[std::size_t(which)].element, text);
    return toWindows1250(element);
}

QByteArray fieldRecordBytes(QStringView cellText)
{
    QString record;
    appendFieldRecord(record, 0, cellText);
    return toWindows1250(record);
}
