#include "world_xml.h"

#include "text_lines.h"
#include "world_elements.h"
#include "world_values.h"
#include "xml_fault.h"

#include <QXmlStreamReader>

#include <algorithm>
#include <array>
#include <optional>
#include <span>

namespace {

using Kind = ReadFailure::Kind;
using Token = QXmlStreamReader::TokenType;

// The root's children in file order; the last, the field record, repeats.
const std::array<QStringView, worldSettingCount + 2> worldChildren = [] {
    std::array<QStringView, worldSettingCount + 2> names;
    std::transform(worldSettings.begin(), worldSettings.end(), names.begin(),
                   [](const WorldSettingSpec &setting) { return setting.element; });
    names[worldSettingCount] = classElement;
    names[worldSettingCount + 1] = fieldElement;
    return names;
}();
constexpr std::size_t classAt = worldSettingCount;
constexpr std::size_t recordAt = worldSettingCount + 1;

constexpr std::array<QStringView, 4> recordChildren{fieldIdElement, fieldTypeElement,
                                                    fieldUnitElement, fieldCountElement};

// An element that is not the one expected at position at of order: unknown there,
// repeated or ahead of its turn.
ReadFailure misplaced(QStringView name, std::span<const QStringView> order, std::size_t at)
{
    const auto found = std::find(order.begin(), order.end(), name);
    const Kind kind = found == order.end()                      ? Kind::UnknownElement
                      : std::size_t(found - order.begin()) < at ? Kind::RepeatedElement
                                                                : Kind::MisplacedElement;
    return {.kind = kind,
            .element = name.toString(),
            .expected = at < order.size() ? order[at].toString() : QString()};
}

class WorldParser
{
public:
    explicit WorldParser(const QString &text) : m_text(text), m_xml(text)
    {
        // Prefixes and namespace declarations are then names and attributes like any
        // other, and refused as such.
        m_xml.setNamespaceProcessing(false);
    }

    std::variant<WorldSnapshot, ReadFailure> parse()
    {
        // Qt's reader names it only in English and shows it as nothing.
        if (const qsizetype nul = m_text.indexOf(QChar()); nul >= 0)
            return xmlFaultAt(Kind::NulCharacter, m_text, nul);
        if (readWorld() && readToEnd())
            return std::move(m_world);
        return std::move(*m_failure);
    }

private:
    int line() const { return int(m_xml.lineNumber()); }

    bool fail(ReadFailure failure, int line)
    {
        failure.line = line;
        m_failure = std::move(failure);
        return false;
    }

    // Where the last markup read ends, for a fault to be looked for past it, and where
    // the one before it ends, for the last one to be found.
    Token readNext()
    {
        const Token token = m_xml.readNext();
        if (token != Token::Characters && token != Token::Invalid &&
            token != Token::StartDocument) {
            m_previousMarkupEnd = m_markupEnd;
            m_markupEnd = m_xml.characterOffset();
        }
        return token;
    }

    // open: the innermost element open, none before the root.
    bool failNotWellFormed(QStringView open)
    {
        m_failure = xmlFault(m_xml, m_text, m_markupEnd, open);
        return false;
    }

    // Named without the white space around it, on the line where it ends; Qt's reader
    // gives every line end in it as an LF.
    void failStrayText(QStringView parent)
    {
        const QStringView text = m_xml.text();
        const QStringView stray = text.trimmed();
        const QStringView after = text.sliced(stray.data() - text.data() + stray.size());
        fail({.kind = Kind::StrayText, .element = parent.toString(), .detail = stray.toString()},
             line() - int(after.count(u'\n')));
    }

    // The next start or end tag within parent, past white space, comments and
    // processing instructions; none on a fault.
    std::optional<Token> nextTag(QStringView parent)
    {
        for (;;) {
            switch (const Token token = readNext()) {
            case Token::Characters:
                if (!m_xml.isWhitespace()) {
                    failStrayText(parent);
                    return std::nullopt;
                }
                break;
            case Token::StartDocument:
            case Token::Comment:
            case Token::ProcessingInstruction:
                break;
            case Token::DTD:
                // Qt's reader has read it whole: its line is that of its end.
                fail({.kind = Kind::DocumentType},
                     lineAt(m_text, m_text.indexOf(u"<!DOCTYPE", m_previousMarkupEnd)));
                return std::nullopt;
            case Token::Invalid:
                failNotWellFormed(parent);
                return std::nullopt;
            case Token::StartElement:
                if (const QXmlStreamAttributes attributes = m_xml.attributes();
                    !attributes.isEmpty()) {
                    fail({.kind = Kind::Attribute,
                          .element = m_xml.qualifiedName().toString(),
                          .detail = attributes.first().qualifiedName().toString()},
                         line());
                    return std::nullopt;
                }
                return token;
            default:
                return token;
            }
        }
    }

    // Enters the next child of parent, which must be order[at].
    bool enterChild(QStringView parent, std::span<const QStringView> order, std::size_t at)
    {
        const std::optional<Token> token = nextTag(parent);
        if (!token)
            return false;
        if (*token != Token::StartElement)
            return fail({.kind = Kind::MissingElement, .element = order[at].toString()}, line());
        if (m_xml.qualifiedName() != order[at])
            return fail(misplaced(m_xml.qualifiedName(), order, at), line());
        return true;
    }

    // The text of the element just entered, up to its end tag, into text, whose memory
    // is kept for the next.
    bool readText(QStringView element, QString &text)
    {
        text.resize(0);
        for (;;) {
            switch (readNext()) {
            case Token::Characters:
                text += m_xml.text();
                break;
            case Token::EndElement:
                return true;
            case Token::StartElement:
                return fail({.kind = Kind::ElementInText,
                             .element = element.toString(),
                             .detail = m_xml.qualifiedName().toString()},
                            line());
            case Token::Invalid:
                return failNotWellFormed(element);
            default:
                break; // comments and processing instructions
            }
        }
    }

    // The text of the child order[at] of parent, and the line it begins on.
    bool readChild(QStringView parent, std::span<const QStringView> order, std::size_t at,
                   QString &text, int &startLine)
    {
        if (!enterChild(parent, order, at))
            return false;
        startLine = line();
        return readText(order[at], text);
    }

    bool readWorld()
    {
        const std::optional<Token> root = nextTag({});
        if (!root)
            return false;
        if (m_xml.qualifiedName() != worldElement)
            return fail({.kind = Kind::WrongRoot, .element = m_xml.qualifiedName().toString()},
                        line());
        return readSettings() && readClass() && readRecords();
    }

    bool readSettings()
    {
        for (std::size_t i = 0; i < worldSettingCount; ++i) {
            QString &text = m_world.settings[i];
            int at = 0;
            if (!readChild(worldElement, worldChildren, i, text, at))
                return false;
            if (std::optional<ReadFailure> bad = settingFault(WorldSetting(i), text))
                return fail(std::move(*bad), at);
        }
        m_world.cols = *mapSideOf(m_world.setting(WorldSetting::Width));
        m_world.rows = *mapSideOf(m_world.setting(WorldSetting::Height));
        return true;
    }

    bool readClass()
    {
        QString text;
        int at = 0;
        if (!readChild(worldElement, worldChildren, classAt, text, at))
            return false;
        if (text != u"0")
            return fail(
                {.kind = Kind::BadClass, .element = classElement.toString(), .detail = text}, at);
        return true;
    }

    bool readRecords()
    {
        const qsizetype fields = qsizetype(m_world.rows) * m_world.cols;
        m_world.cells.reserve(fields);
        for (;;) {
            const std::optional<Token> token = nextTag(worldElement);
            if (!token)
                return false;
            if (*token != Token::StartElement)
                break;
            if (m_xml.qualifiedName() != fieldElement)
                return fail(misplaced(m_xml.qualifiedName(), worldChildren, recordAt), line());
            if (!readRecord())
                return false;
        }
        if (m_world.cells.size() != fields) {
            return fail({.kind = Kind::RecordCount,
                         .element = fieldElement.toString(),
                         .detail = QString::number(m_world.cells.size()),
                         .expected = QString::number(fields)},
                        line());
        }
        return true;
    }

    bool readRecord()
    {
        std::array<QString, recordChildren.size()> &texts = m_recordTexts;
        std::array<int, recordChildren.size()> lines{};
        for (std::size_t i = 0; i < texts.size(); ++i) {
            if (!readChild(fieldElement, recordChildren, i, texts[i], lines[i]))
                return false;
            if (i == 0 && !idFits(texts[0], lines[0]))
                return false;
        }
        const std::optional<Token> end = nextTag(fieldElement);
        if (!end)
            return false;
        if (*end == Token::StartElement)
            return fail(misplaced(m_xml.qualifiedName(), recordChildren, recordChildren.size()),
                        line());
        std::variant<QString, ReadFailure> cell = cellTextOf(texts[1], texts[2], texts[3]);
        if (ReadFailure *bad = std::get_if<ReadFailure>(&cell)) {
            const auto child =
                std::find(recordChildren.begin(), recordChildren.end(), bad->element);
            return fail(std::move(*bad), lines[child - recordChildren.begin()]);
        }
        m_world.cells.push_back(std::get<QString>(std::move(cell)));
        return true;
    }

    // Records are numbered from 0 in file order.
    bool idFits(const QString &id, int at)
    {
        if (decimalOf(id) == m_world.cells.size())
            return true;
        return fail({.kind = Kind::BadId,
                     .element = fieldIdElement.toString(),
                     .detail = id,
                     .expected = QString::number(m_world.cells.size())},
                    at);
    }

    // Past the root only comments, processing instructions and white space may follow.
    bool readToEnd()
    {
        for (;;) {
            const Token token = readNext();
            if (token == Token::EndDocument)
                return true;
            if (token == Token::Invalid) {
                m_failure = contentAfterEnd(m_text, m_markupEnd);
                return false;
            }
        }
    }

    QStringView m_text;
    QXmlStreamReader m_xml;
    qsizetype m_markupEnd = 0;
    qsizetype m_previousMarkupEnd = 0;
    WorldSnapshot m_world;
    std::array<QString, recordChildren.size()> m_recordTexts; // of the record being read
    std::optional<ReadFailure> m_failure;
};

} // namespace

std::variant<WorldSnapshot, ReadFailure> parseWorldText(const QString &text)
{
    return WorldParser(text).parse();
}
