/*
 * Keeps one undoable change of the map, as fields with their old and new texts or as a pair of
 * sizes, and plays it back through the target. A step is filled with changeField or setSizes while
 * the change itself is made elsewhere, then pushed, which is why the stack's first redo is let
 * pass. On a push Qt compares the ids and offers the new step to the last one, whose mergeWith
 * folds it in if takesIn agrees.
 */
#include "map_step.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The ids under which Qt's stack offers a step the one pushed after it.
constexpr int strokeId = 1;
constexpr int paintId = 2;

QString textOf(MapStep::Kind kind)
{
    switch (kind) {
    case MapStep::Kind::Paint:
        return u"Malování"_s;
    case MapStep::Kind::Clear:
        return u"Vymazání"_s;
    case MapStep::Kind::Stroke:
        return u"Tah"_s;
    case MapStep::Kind::Fill:
        return u"Vyplnění"_s;
    case MapStep::Kind::Resize:
        return {}; // named by the side it changes (setSizes)
    }
    return {};
}

} // namespace

// The end field starts out as the start field, so only a resize or a merge has to move it.
MapStep::MapStep(MapStepTarget &target, Kind kind, FieldAt currentBefore, std::uint16_t stroke)
    : QUndoCommand(textOf(kind)), m_target(target), m_kind(kind), m_currentBefore(currentBefore),
      m_currentAfter(currentBefore), m_stroke(stroke)
{}

std::uint16_t MapStep::textIndex(const QString &text)
{
    qsizetype index = m_texts.indexOf(text);
    if (index < 0) {
        index = m_texts.size();
        m_texts.append(text);
    }
    return std::uint16_t(index);
}

// Each field has one entry: if a stroke turns a field from A to B and later from B to C, the entry
// reads A to C, so one undo gives back A.
void MapStep::changeField(FieldAt at, const QString &before, const QString &after)
{
    const std::uint16_t afterIndex = textIndex(after);
    const auto same = std::ranges::find(m_changes, at, &Change::at);
    if (same != m_changes.end())
        same->after = afterIndex;
    else
        m_changes.push_back({.at = at, .before = textIndex(before), .after = afterIndex});
}

// Each size list changes one side.
void MapStep::setSizes(const MapSize &before, const MapSize &after)
{
    m_sizes = std::make_unique<const std::pair<MapSize, MapSize>>(before, after);
    // A height text that differs at the same row count is still a height change; anything else is
    // named as the width.
    const bool height = before.rows != after.rows || before.heightText != after.heightText;
    setText(height ? u"Změna výšky"_s : u"Změna šířky"_s);
}

void MapStep::setCurrentAfter(FieldAt at)
{
    m_currentAfter = at;
}

// The size comes first, so that a shrink's fields are there again to be given back.
void MapStep::undo()
{
    if (m_sizes)
        m_target.setSize(m_sizes->first);
    for (auto change = m_changes.rbegin(); change != m_changes.rend(); ++change)
        m_target.setField(change->at, m_texts[change->before]);
    m_target.showCurrentField(m_currentBefore);
}

// A resize records only the fields its shrink drops, so it shows none of them again.
void MapStep::redo()
{
    if (!std::exchange(m_pushed, true))
        return;
    if (m_sizes) {
        m_target.setSize(m_sizes->second);
    } else {
        for (const Change &change : m_changes)
            m_target.setField(change.at, m_texts[change.after]);
    }
    m_target.showCurrentField(m_currentAfter);
}

int MapStep::id() const
{
    // Qt calls mergeWith only between steps of equal id, so Paint and Clear share one; -1 keeps
    // fills and resizes from merging.
    switch (m_kind) {
    case Kind::Paint:
    case Kind::Clear:
        return paintId;
    case Kind::Stroke:
        return strokeId;
    case Kind::Fill:
    case Kind::Resize:
        return -1;
    }
    return -1;
}

bool MapStep::takesIn(const MapStep &other) const
{
    switch (m_kind) {
    case Kind::Paint:
        return other.m_kind == Kind::Clear && m_changes.size() == 1 &&
               other.m_changes.size() == 1 && other.m_changes.front().at == m_changes.front().at;
    case Kind::Stroke:
        return other.m_kind == Kind::Stroke && other.m_stroke == m_stroke;
    case Kind::Clear:
    case Kind::Fill:
    case Kind::Resize:
        return false;
    }
    return false;
}

bool MapStep::mergeWith(const QUndoCommand *command)
{
    // The cast relies on every command with one of these ids being a MapStep.
    const auto &other = static_cast<const MapStep &>(*command);
    if (!takesIn(other))
        return false;
    for (const Change &change : other.m_changes)
        changeField(change.at, other.m_texts[change.before], other.m_texts[change.after]);
    // Redo of a merged stroke ends at the last field painted, while undo still returns to the
    // first.
    m_currentAfter = other.m_currentAfter;
    if (other.m_kind == Kind::Clear)
        setText(textOf(Kind::Clear)); // a double-click clears its field
    return true;
}
