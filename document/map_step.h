#pragma once

#include <QList>
#include <QString>
#include <QUndoCommand>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

// A map field's place; a map has at most 15 × 15 fields.
struct FieldAt
{
    std::uint8_t row = 0;
    std::uint8_t col = 0;
    bool operator==(const FieldAt &) const = default;
};

// The map's size, with the texts of the width and height settings, which the size lists
// show.
struct MapSize
{
    int cols = 0;
    int rows = 0;
    QString widthText;
    QString heightText;
    bool operator==(const MapSize &) const = default;
};

// What a step changes: the world being edited, which tells its views of each change.
class MapStepTarget
{
public:
    virtual void setField(FieldAt at, const QString &text) = 0;
    // Drops the fields past the new edges; new fields are empty.
    virtual void setSize(const MapSize &size) = 0;
    virtual void showCurrentField(FieldAt at) = 0;

protected:
    ~MapStepTarget() = default;
};

// One step of the map's history: the fields it changed, each from the text it held to
// the text it holds, the current field before and after, and for a resize both sizes. A
// step is pushed already done, so its first redo does nothing. Undo gives every field
// back and makes the field current that was current before; redo shows the step's end
// again. Its text names it, as a menu of the history would.
class MapStep : public QUndoCommand
{
public:
    // A paint takes in the clear of its field that follows at once: a double-click's
    // first click painted what the double-click clears. A stroke takes in the later
    // paints of the same stroke.
    enum class Kind : std::uint8_t
    {
        Paint,
        Clear,
        Stroke,
        Fill,
        Resize
    };

    // Only the step pushed just before a stroke's can take it in, so the stroke's number
    // need tell it only from the few strokes before it.
    MapStep(MapStepTarget &target, Kind kind, FieldAt currentBefore, std::uint16_t stroke = 0);

    // A second change of the same field keeps what it held first.
    void changeField(FieldAt at, const QString &before, const QString &after);
    void setSizes(const MapSize &before, const MapSize &after);
    void setCurrentAfter(FieldAt at);

    void undo() override;
    void redo() override;
    [[nodiscard]] int id() const override;
    bool mergeWith(const QUndoCommand *other) override;

private:
    // Indexes into m_texts: a stroke, a fill or a shrink of many fields keeps each
    // distinct text once.
    struct Change
    {
        FieldAt at;
        std::uint16_t before;
        std::uint16_t after;
    };

    [[nodiscard]] std::uint16_t textIndex(const QString &text);
    [[nodiscard]] bool takesIn(const MapStep &other) const;

    MapStepTarget &m_target;
    Kind m_kind;
    bool m_pushed = false;
    FieldAt m_currentBefore;
    FieldAt m_currentAfter;
    std::uint16_t m_stroke; // with the fields above, in the room of one pointer
    QList<QString> m_texts;
    std::vector<Change> m_changes;
    std::unique_ptr<const std::pair<MapSize, MapSize>> m_sizes; // before, after
};
