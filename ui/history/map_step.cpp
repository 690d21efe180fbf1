/*
 * Records one step of the map's history and replays it on the surface in either direction.
 * changeField() stores each change as indexes into a pool of distinct contents, from which undo()
 * and redo() read. When a step is pushed, Qt's stack runs its redo() and then, if its id() equals
 * that of the step before, calls mergeWith() on the older one. takesIn() decides there, and the
 * merge goes through changeField() again, so a field still has one entry.
 */
#include "map_step.h"

#include <algorithm>

namespace {

// The ids under which Qt's stack offers a step the one pushed after it.
constexpr int strokeId = 1;
// Paint and Clear share this id, as the stack would otherwise never offer a clear to the paint
// before it.
constexpr int paintId = 2;

} // namespace

MapStep::MapStep(MapSurface &surface, Kind kind, FieldAt currentBefore, int stroke)
    : m_surface(surface), m_kind(kind), m_currentBefore(currentBefore),
      m_currentAfter(currentBefore), m_stroke(stroke)
{}

// Contents are only ever appended, even when a later change leaves one unused, because removing
// one would shift the indexes already stored.
std::uint16_t MapStep::contentIndex(const FieldContent &content)
{
    qsizetype index = m_contents.indexOf(content);
    if (index < 0) {
        index = m_contents.size();
        m_contents.append(content);
    }
    return std::uint16_t(index);
}

void MapStep::changeField(FieldAt at, const FieldContent &before, const FieldContent &after)
{
    const std::uint16_t afterIndex = contentIndex(after);
    const auto same = std::ranges::find(m_changes, at, &Change::at);
    // A field changed from A to B and then from B to C ends as A to C; the second `before` is
    // ignored.
    if (same != m_changes.end())
        same->after = afterIndex;
    else
        m_changes.push_back({.at = at, .before = contentIndex(before), .after = afterIndex});
}

void MapStep::setSizes(const MapSize &before, const MapSize &after)
{
    m_sizes = std::make_unique<const std::pair<MapSize, MapSize>>(before, after);
}

void MapStep::setCurrentAfter(FieldAt at)
{
    m_currentAfter = at;
}

// The size comes first, so that a shrink's fields are there again to be given back.
void MapStep::undo()
{
    if (m_sizes)
        m_surface.showSize(m_sizes->first);
    for (auto change = m_changes.rbegin(); change != m_changes.rend(); ++change)
        m_surface.showField(change->at, m_contents[change->before]);
    m_surface.showCurrentField(m_currentBefore);
}

// A resize records only the fields its shrink drops, so it shows none of them again.
void MapStep::redo()
{
    if (!std::exchange(m_pushed, true))
        return;
    if (m_sizes) {
        m_surface.showSize(m_sizes->second);
    } else {
        for (const Change &change : m_changes)
            m_surface.showField(change.at, m_contents[change.after]);
    }
    m_surface.showCurrentField(m_currentAfter);
}

int MapStep::id() const
{
    switch (m_kind) {
    case Kind::Paint:
    case Kind::Clear:
        return paintId;
    case Kind::Stroke:
        return strokeId;
    case Kind::Resize:
        // Qt never tries to merge a step whose id is -1.
        return -1;
    }
    return -1;
}

bool MapStep::takesIn(const MapStep &other) const
{
    switch (m_kind) {
    case Kind::Paint:
        // Both steps must hold a single change, of the same field. The merged step stays a Paint,
        // and its undo brings back what the field held before the paint.
        return other.m_kind == Kind::Clear && m_changes.size() == 1 &&
               other.m_changes.size() == 1 && other.m_changes.front().at == m_changes.front().at;
    case Kind::Stroke:
        return other.m_kind == Kind::Stroke && other.m_stroke == m_stroke;
    case Kind::Clear:
    case Kind::Resize:
        return false;
    }
    return false;
}

bool MapStep::mergeWith(const QUndoCommand *command)
{
    // The stack passes only commands with an equal id, so the cast relies on no other command
    // class on the same stack using these ids.
    const auto &other = static_cast<const MapStep &>(*command);
    if (!takesIn(other))
        return false;
    for (const Change &change : other.m_changes)
        changeField(change.at, other.m_contents[change.before], other.m_contents[change.after]);
    // m_currentBefore is left alone, so undo returns to the field that was current before the
    // first of the merged steps.
    m_currentAfter = other.m_currentAfter;
    return true;
}
