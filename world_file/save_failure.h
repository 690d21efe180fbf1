#pragma once

#include "file_entry.h"
#include "system_reason.h"

#include <QString>

// What kept a world file from being written, as data; ui/ puts it into words.
struct SaveFailure
{
    enum class Kind
    {
        WidthNotOfTheMap,  // text: the width text; mapSize: the map's column count
        HeightNotOfTheMap, // text: the height text; mapSize: the map's row count
        NameNotAFileName,  // text: the world's name
        NameTooLong,       // text: the world's name; limit: the most characters it may have
        NameTooManyMarks,  // text: the world's name; limit: the most marks on one letter
        NotARegularFile,   // path: what the links lead to; entry: what it is instead
        DanglingLink,      // path: the missing file the link leads to
        TooManyLinks,      // path: the link past the limit, where links in a loop end too
        SharedFolderLink,  // path: another user's link in a sticky folder everyone writes to
        ReadOnly,          // path: the file
        CannotCreate,      // path: the file; reason: why
        CannotWrite,       // path: the file; reason: why
        ChangedDuringSave, // path: the file, or a folder on its way, found otherwise when used
        FileExists,        // path: a file that the save was not to replace unasked
        ChangedElsewhere,  // path: the file known to the saver, written by another since
    };
    using Entry = FileEntry;

    Kind kind;
    QString file = {}; // the world file that was not written, as worldFilePath gives it
    QString path = {}; // the entry concerned, in Qt's notation
    QString text = {}; // the setting text concerned
    int mapSize = 0;   // what the width or height text must say
    int limit = 0;     // characters as a person counts them (a letter with its accents), or marks
    Entry entry = Entry::Special;
    SystemReason reason = {}; // what the system said

    friend bool operator==(const SaveFailure &, const SaveFailure &) = default;
};
