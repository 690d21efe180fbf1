/*
 * Holds the edited world and passes each change through a few private setters that alter it,
 * update the unsaved-changes record and then emit a signal. Map edits apply the change at once
 * while filling a MapStep, then push it; undo and redo come back through the same setters by way
 * of MapStepTarget. The history's indexChanged then brings the modified flag up to date, so the
 * setters leave that to it. Typed settings bypass the history and update the flag themselves.
 */
#include "world_document.h"

#include "fill_area.h"

#include <QFileInfo>

#include <algorithm>

namespace {

// Enough to take back a long session's slips; a 15 × 15 map's step is a few hundred bytes.
constexpr int stepLimit = 1000;

// Every setting's start text, and a map of the size they name with every field empty.
WorldSnapshot startingWorld()
{
    WorldSnapshot world;
    for (std::size_t i = 0; i < world.settings.size(); ++i)
        world.settings[i] = worldSettings[i].initialText.toString();
    world.cols = world.setting(WorldSetting::Width).toInt();
    world.rows = world.setting(WorldSetting::Height).toInt();
    world.cells.resize(world.rows * world.cols);
    return world;
}

// The cells that stay of a map resized to cols × rows, and empty ones where it grew.
QList<QString> resizedCells(const WorldSnapshot &world, int cols, int rows)
{
    // The row length changes, so cells are copied by place, not by index: going from 5 columns to
    // 3, the cell at row 1, column 2 moves from index 7 to index 5.
    QList<QString> cells(rows * cols);
    for (int row = 0; row < std::min(rows, world.rows); ++row) {
        for (int col = 0; col < std::min(cols, world.cols); ++col)
            cells[row * cols + col] = world.cell(row, col);
    }
    return cells;
}

} // namespace

// The texts and m_changes are built from m_world, so it must stay declared before them in the
// class.
WorldDocument::WorldDocument(const QString &folder, QObject *parent)
    : QObject(parent), m_folder(folder), m_world(startingWorld()),
      m_widthTextOfSteps(m_world.setting(WorldSetting::Width)),
      m_heightTextOfSteps(m_world.setting(WorldSetting::Height)), m_changes(m_world)
{
    m_history.setUndoLimit(stepLimit);
    // Told at every step pushed, merged into the last one, undone or redone.
    connect(&m_history, &QUndoStack::indexChanged, this, &WorldDocument::updateModified);
}

// The history clears itself as it goes, which must not reach a document half gone.
WorldDocument::~WorldDocument()
{
    m_history.disconnect(this);
}

const WorldSnapshot &WorldDocument::world() const
{
    return m_world;
}

const QString &WorldDocument::folder() const
{
    return m_folder;
}

MapSize WorldDocument::size() const
{
    return {.cols = m_world.cols,
            .rows = m_world.rows,
            .widthText = m_widthTextOfSteps,
            .heightText = m_heightTextOfSteps};
}

QUndoStack &WorldDocument::history()
{
    return m_history;
}

const QString &WorldDocument::file() const
{
    return m_file;
}

const std::optional<FileStamp> &WorldDocument::fileStamp() const
{
    return m_fileStamp;
}

void WorldDocument::open(const WorldSnapshot &world, const QString &path, const FileStamp &stamp)
{
    // The file and m_restored are set before replaceWorld, whose signals may lead listeners to ask
    // for them.
    knowFile(path, stamp);
    m_restored = false;
    replaceWorld(world);
}

void WorldDocument::restore(const WorldSnapshot &world, const QString &folder, const QString &file,
                            const std::optional<FileStamp> &stamp)
{
    m_folder = folder;
    m_file = file;
    m_fileStamp = stamp;
    m_restored = true;
    replaceWorld(world);
}

void WorldDocument::replaceWorld(const WorldSnapshot &world)
{
    m_stroking = false;
    // Clearing deletes the steps without undoing them; they name fields of the old map and must
    // not be played on the new one.
    m_history.clear();
    m_world = world;
    m_widthTextOfSteps = world.setting(WorldSetting::Width);
    m_heightTextOfSteps = world.setting(WorldSetting::Height);
    m_changes = UnsavedChanges(m_world);
    emit worldReplaced();
    updateModified();
}

// Takes the current world as the new basis of comparison, so it must be what was written. The
// history stays: undoing past a save works and marks the world modified again.
void WorldDocument::markSaved(const QString &path, const FileStamp &stamp)
{
    knowFile(path, stamp);
    m_restored = false;
    m_changes = UnsavedChanges(m_world);
    updateModified();
}

void WorldDocument::knowFile(const QString &path, const FileStamp &stamp)
{
    const QFileInfo file(path);
    m_folder = file.absolutePath();
    m_file = file.absoluteFilePath();
    m_fileStamp = stamp;
}

ReplaceRule WorldDocument::replaceRuleFor(const QString &path) const
{
    const bool known = QFileInfo(path).absoluteFilePath() == m_file;
    return {.anyFile = false, .known = known ? m_fileStamp : std::nullopt};
}

bool WorldDocument::isModified() const
{
    return m_restored || m_changes.any();
}

void WorldDocument::updateModified()
{
    // Emits only when the answer flips; undoing the one change since a save tells false, a second
    // change after the first tells nothing.
    if (isModified() != m_modified) {
        m_modified = !m_modified;
        emit modifiedChanged(m_modified);
    }
}

void WorldDocument::setSetting(WorldSetting which, const QString &text)
{
    // Set even if the world already holds this text, since followListText may have put it there
    // without touching the text kept for steps.
    if (which == WorldSetting::Width)
        m_widthTextOfSteps = text;
    else if (which == WorldSetting::Height)
        m_heightTextOfSteps = text;
    changeSetting(which, text);
    updateModified();
}

// Leaves the texts for steps alone, so size() still gives the earlier one and a resize that
// follows records it as its before text.
void WorldDocument::followListText(WorldSetting which, const QString &text)
{
    changeSetting(which, text);
    updateModified();
}

// Does not update the modified flag; the callers do so, or for a resize the history does.
void WorldDocument::changeSetting(WorldSetting which, const QString &text)
{
    if (m_world.setting(which) == text)
        return;
    m_world.settings[std::size_t(which)] = text;
    m_changes.settingChanged(m_world, which);
    emit settingChanged(which);
}

void WorldDocument::paintField(FieldAt at, const QString &text)
{
    recordFieldChange(m_stroking ? MapStep::Kind::Stroke : MapStep::Kind::Paint, at, text);
}

void WorldDocument::clearField(FieldAt at)
{
    recordFieldChange(MapStep::Kind::Clear, at, {});
}

void WorldDocument::fillArea(FieldAt at, const QString &text)
{
    // Without this check, filling an area with the text it already holds would push a step that
    // changes nothing.
    if (m_world.cell(at.row, at.col) != text)
        recordFieldChanges(MapStep::Kind::Fill, at, areaOf(m_world, at), text);
}

void WorldDocument::recordFieldChange(MapStep::Kind kind, FieldAt at, const QString &text)
{
    recordFieldChanges(kind, at, std::span(&at, 1), text);
}

void WorldDocument::recordFieldChanges(MapStep::Kind kind, FieldAt at,
                                       std::span<const FieldAt> fields, const QString &text)
{
    // The step reads each old text before setField overwrites it. The push hands the step to the
    // stack, which may merge and delete it, so it must not be used afterwards.
    auto *step = new MapStep(*this, kind, at, m_strokes);
    for (FieldAt field : fields) {
        step->changeField(field, m_world.cell(field.row, field.col), text);
        setField(field, text);
    }
    m_history.push(step);
}

void WorldDocument::beginStroke()
{
    // A new number keeps this stroke's first paint from merging into the stroke before it.
    ++m_strokes;
    m_stroking = true;
}

void WorldDocument::endStroke()
{
    m_stroking = false;
}

void WorldDocument::resizeMap(const MapSize &size, FieldAt current)
{
    // The dropped fields and the old size are recorded before setSize, which loses them. Shrinking
    // 10 rows of 10 columns to 8 rows records the 20 fields of rows 8 and 9, empty ones too, and
    // moves a current field in row 9 to row 7.
    auto *step = new MapStep(*this, MapStep::Kind::Resize, current);
    for (int row = 0; row < m_world.rows; ++row) {
        for (int col = 0; col < m_world.cols; ++col) {
            if (row >= size.rows || col >= size.cols)
                step->changeField({.row = std::uint8_t(row), .col = std::uint8_t(col)},
                                  m_world.cell(row, col), {});
        }
    }
    step->setSizes(this->size(), size);
    step->setCurrentAfter({.row = std::uint8_t(std::min<int>(current.row, size.rows - 1)),
                           .col = std::uint8_t(std::min<int>(current.col, size.cols - 1))});
    // Applied here because the redo that push calls does nothing the first time.
    setSize(size);
    m_history.push(step);
}

void WorldDocument::setField(FieldAt at, const QString &text)
{
    m_world.cells[at.row * m_world.cols + at.col] = text;
    // Compares the text now in the world, so it must follow the assignment; the signal comes last
    // so that listeners read the new text.
    m_changes.fieldChanged(m_world, at.row, at.col);
    emit fieldChanged(at);
}

void WorldDocument::setSize(const MapSize &size)
{
    // The old cols and rows are needed to find the cells, so they are replaced only after the
    // copy.
    m_world.cells = resizedCells(m_world, size.cols, size.rows);
    m_world.cols = size.cols;
    m_world.rows = size.rows;
    m_widthTextOfSteps = size.widthText;
    m_heightTextOfSteps = size.heightText;
    changeSetting(WorldSetting::Width, size.widthText);
    changeSetting(WorldSetting::Height, size.heightText);
    m_changes.sizeChanged(m_world);
    emit sizeChanged();
}

void WorldDocument::showCurrentField(FieldAt at)
{
    emit fieldShown(at);
}
