#pragma once

#include "file_stamp.h"
#include "map_step.h"
#include "replace_rule.h"
#include "unsaved_changes.h"
#include "world_snapshot.h"

#include <QObject>
#include <QUndoStack>

#include <span>

// The world being edited: its settings, its map's size and field texts, the history of
// the map's changes, the folder it is saved into and whether it changed since it was
// opened or saved. The window shows it and hands it every edit; a save writes what it
// holds, an open fills it. Each change is told by a signal once it is made.
class WorldDocument : public QObject, private MapStepTarget
{
    Q_OBJECT

public:
    // The world as the editor starts, to be saved into folder.
    explicit WorldDocument(const QString &folder, QObject *parent = nullptr);
    ~WorldDocument() override;

    // What a save writes.
    [[nodiscard]] const WorldSnapshot &world() const;
    [[nodiscard]] const QString &folder() const;
    // The file last read or written, absolute, and its stamp then; empty and none before.
    [[nodiscard]] const QString &file() const;
    [[nodiscard]] const std::optional<FileStamp> &fileStamp() const;
    // The map's size, with the lists' texts as the last step or typing left them.
    [[nodiscard]] MapSize size() const;

    // Shows a world opened from the file at path, as stamped when read, in place of this
    // one, with a history of its own and no changes. It is saved into that file's folder.
    void open(const WorldSnapshot &world, const QString &path, const FileStamp &stamp);
    // Shows a world kept from an editor that did not end, with a history of its own: it
    // has changes until it is saved, into folder, knowing file as it was stamped.
    void restore(const WorldSnapshot &world, const QString &folder, const QString &file,
                 const std::optional<FileStamp> &stamp);
    // The world is as the file at path now holds it, written with that stamp; the world is
    // saved into that file's folder from now on.
    void markSaved(const QString &path, const FileStamp &stamp);
    // What a save into path may replace unasked: the file this document last read or wrote
    // there, if it is still as it was then.
    [[nodiscard]] ReplaceRule replaceRuleFor(const QString &path) const;
    // Whether a save would write other bytes than it would have written right after the
    // world was last opened or saved.
    [[nodiscard]] bool isModified() const;

    // A text the user typed into a setting's box; no step of the history.
    void setSetting(WorldSetting which, const QString &text);
    // A size list's text as the list itself changed it, stepping from what it shows:
    // what a save writes, yet not what a resize's undo gives back.
    void followListText(WorldSetting which, const QString &text);

    // Each a step of the history, or a part of the stroke that is on.
    void paintField(FieldAt at, const QString &text);
    void clearField(FieldAt at);
    // Gives text to every field of the area that the field at `at` belongs to (areaOf), as
    // one step; none when that field holds text already, as the whole area then does.
    void fillArea(FieldAt at, const QString &text);
    // A stroke's paints make one step.
    void beginStroke();
    void endStroke();
    // To a size and the lists' texts, from current, the current field, which the shrink
    // keeps inside the map.
    void resizeMap(const MapSize &size, FieldAt current);

    [[nodiscard]] QUndoStack &history();

signals:
    void fieldChanged(FieldAt at);
    void settingChanged(WorldSetting which);
    // Told for every resize, its undo and its redo, also where the size stays.
    void sizeChanged();
    // Every setting, the size and every field changed at once: another world was opened.
    void worldReplaced();
    // An undo or a redo makes that field current, where its step began or ended.
    void fieldShown(FieldAt at);
    void modifiedChanged(bool modified);

private:
    void setField(FieldAt at, const QString &text) override;
    void setSize(const MapSize &size) override;
    void showCurrentField(FieldAt at) override;
    void changeSetting(WorldSetting which, const QString &text);
    void recordFieldChange(MapStep::Kind kind, FieldAt at, const QString &text);
    void recordFieldChanges(MapStep::Kind kind, FieldAt at, std::span<const FieldAt> fields,
                            const QString &text);
    void updateModified();
    void knowFile(const QString &path, const FileStamp &stamp);
    void replaceWorld(const WorldSnapshot &world);

    QString m_folder;
    QString m_file; // the file last read or written, and its stamp then
    std::optional<FileStamp> m_fileStamp;
    WorldSnapshot m_world;
    // The width and height texts that a resize's undo gives back: a list shows the item
    // chosen before it reports the choice, and the item it steps from before it steps.
    QString m_widthTextOfSteps;
    QString m_heightTextOfSteps;
    QUndoStack m_history;
    UnsavedChanges m_changes;
    std::uint16_t m_strokes = 0; // numbers each stroke, so that its paints make one step
    bool m_stroking = false;
    bool m_modified = false; // as modifiedChanged last told
    bool m_restored = false; // unsaved since restore, whatever the file holds
};
