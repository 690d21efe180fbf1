/*
 * Compares the edited world with a copy of the last saved one and keeps a bit for each setting and
 * field that would be written differently. A change works out its own bit anew, so going back to
 * the saved text clears it.
 */
#include "unsaved_changes.h"

#include "world_text.h"

UnsavedChanges::UnsavedChanges(const WorldSnapshot &saved) : m_saved(saved) {}

void UnsavedChanges::settingChanged(const WorldSnapshot &world, WorldSetting which)
{
    const QString &now = world.setting(which);
    const QString &saved = m_saved.setting(which);
    // The texts are compared first, which spares building the bytes when they are equal.
    m_settings[std::size_t(which)] =
        now != saved && settingBytes(which, now) != settingBytes(which, saved);
}

// Where the size differs, so does the file, whatever the fields hold.
void UnsavedChanges::fieldChanged(const WorldSnapshot &world, int row, int col)
{
    if (!m_sizeDiffers) {
        const int index = row * world.cols + col;
        m_fields[std::size_t(index)] = fieldDiffers(world, index);
    }
}

void UnsavedChanges::sizeChanged(const WorldSnapshot &world)
{
    m_sizeDiffers = world.rows != m_saved.rows || world.cols != m_saved.cols;
    // The old bits may stand for indexes of another width, so once the size matches again each
    // field is compared afresh.
    m_fields.reset();
    if (m_sizeDiffers)
        return;
    for (int index = 0; index < world.cells.size(); ++index)
        m_fields[std::size_t(index)] = fieldDiffers(world, index);
}

bool UnsavedChanges::any() const
{
    return m_sizeDiffers || m_settings.any() || m_fields.any();
}

bool UnsavedChanges::fieldDiffers(const WorldSnapshot &world, int index) const
{
    const QString &now = world.cells[index];
    const QString &saved = m_saved.cells[index];
    return now != saved && fieldRecordBytes(now) != fieldRecordBytes(saved);
}
