/*
 * Decides by comparing stamps whether a save may replace an existing file.
 */
#include "replace_rule.h"

std::optional<SaveFailure::Kind> refusalToReplace(const ReplaceRule &rule,
                                                  const FileStamp &existing)
{
    if (rule.anyFile)
        return std::nullopt;
    // Must precede the comparison, which dereferences known.
    if (!rule.known)
        return SaveFailure::Kind::FileExists;
    // One differing field is enough, such as a size of 12 instead of 10.
    if (*rule.known != existing)
        return SaveFailure::Kind::ChangedElsewhere;
    return std::nullopt;
}
