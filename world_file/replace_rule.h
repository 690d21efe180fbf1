#pragma once

#include "file_stamp.h"
#include "save_failure.h"

#include <optional>

// Which existing file a save may put its file in place of without asking: any file, or
// only the file that the saving window last read or wrote there, and only as it was
// then.
struct ReplaceRule
{
    bool anyFile = true;
    std::optional<FileStamp> known; // of the file the window knows there, if it knows one
};

// Why a save may not replace the existing file of that stamp; none when it may.
[[nodiscard]] std::optional<SaveFailure::Kind> refusalToReplace(const ReplaceRule &rule,
                                                                const FileStamp &existing);
