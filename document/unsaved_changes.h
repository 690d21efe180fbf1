#pragma once

#include "map_size.h"
#include "world_snapshot.h"

#include <bitset>

// Whether a save would now write other bytes than it would have written when the world
// was last opened or saved. It is kept up a piece at a time as each change comes, since
// building the whole file at every field of a stroke would take longer than painting the
// field: a world of the same size and width text gives the same file exactly when each
// setting's element and each field's record is the same.
class UnsavedChanges
{
public:
    explicit UnsavedChanges(const WorldSnapshot &saved);

    void settingChanged(const WorldSnapshot &world, WorldSetting which);
    void fieldChanged(const WorldSnapshot &world, int row, int col);
    void sizeChanged(const WorldSnapshot &world);
    [[nodiscard]] bool any() const;

private:
    [[nodiscard]] bool fieldDiffers(const WorldSnapshot &world, int index) const;

    WorldSnapshot m_saved;
    std::bitset<worldSettingCount> m_settings; // those whose element differs
    std::bitset<maxMapSide * maxMapSide> m_fields; // by index, while the size is the same
    bool m_sizeDiffers = false;
};
