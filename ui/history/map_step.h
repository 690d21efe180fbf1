#pragma once

#include <QList>
#include <QString>
#include <QUndoCommand>

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

// A map field's place; a map has at most 15 × 15 fields.
struct FieldAt
{
    std::uint8_t row = 0;
    std::uint8_t col = 0;
    bool operator==(const FieldAt &) const = default;
};

// What a field holds: its text and its background, none for a new field's default one.
struct FieldContent
{
    QString text;
    std::optional<std::uint32_t> backColor; // a Windows RGB value
    bool operator==(const FieldContent &) const = default;
};

// The map's size, with the texts that the width and the height lists show.
struct MapSize
{
    int cols = 0;
    int rows = 0;
    QString widthText;
    QString heightText;
};

// The window as a step changes it. Each call shows the change at once: a field on the
// grid, the size on the grid and both lists, the current field on the grid and the
// status line.
class MapSurface
{
public:
    virtual void showField(FieldAt at, const FieldContent &content) = 0;
    virtual void showSize(const MapSize &size) = 0;
    virtual void showCurrentField(FieldAt at) = 0;

protected:
    ~MapSurface() = default;
};

// One step of the map's history: the fields it changed, each from what it held to what
// it holds, the current field before and after, and for a resize both sizes. A step is
// pushed already done, so its first redo does nothing. Undo gives every field back and
// makes the field current that was current before; redo shows the step's end again.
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
        Resize
    };

    MapStep(MapSurface &surface, Kind kind, FieldAt currentBefore, int stroke = 0);

    // A second change of the same field keeps what it held first.
    void changeField(FieldAt at, const FieldContent &before, const FieldContent &after);
    void setSizes(const MapSize &before, const MapSize &after);
    void setCurrentAfter(FieldAt at);

    void undo() override;
    void redo() override;
    [[nodiscard]] int id() const override;
    bool mergeWith(const QUndoCommand *other) override;

private:
    // Indexes into m_contents: a stroke or a shrink of many fields keeps each distinct
    // content once.
    struct Change
    {
        FieldAt at;
        std::uint16_t before;
        std::uint16_t after;
    };

    [[nodiscard]] std::uint16_t contentIndex(const FieldContent &content);
    [[nodiscard]] bool takesIn(const MapStep &other) const;

    MapSurface &m_surface;
    Kind m_kind;
    bool m_pushed = false;
    FieldAt m_currentBefore;
    FieldAt m_currentAfter;
    int m_stroke;
    QList<FieldContent> m_contents;
    std::vector<Change> m_changes;
    std::unique_ptr<const std::pair<MapSize, MapSize>> m_sizes; // before, after
};
