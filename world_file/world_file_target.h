#pragma once

#include "save_failure.h"

#include <QString>

#include <optional>

// The file that a save through QSaveFile writes, where there are no descriptors to walk
// (Windows), checked before it writes and again once the file is open.
struct WorldFileTarget
{
    QString path;                       // the file to create or replace
    std::optional<SaveFailure> refusal; // none when the save may write there
};

// Refuses a folder in path's place and a link that leads nowhere; QSaveFile follows the
// links of these systems by itself.
[[nodiscard]] WorldFileTarget worldFileTarget(const QString &path);
