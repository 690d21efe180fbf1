#pragma once

#include "file_entry.h"
#include "system_reason.h"

#include <QString>

// What kept a world file from being read, as data; ui/ puts it into words. Throughout,
// element is the element concerned, detail what the file holds there and expected what
// belongs there instead.
struct ReadFailure
{
    enum class Kind
    {
        NotARegularFile,       // entry: what stands at path instead
        Unreadable,            // reason: what the system said
        TooLarge,              // more than maxWorldFileSize bytes
        UnsupportedEncoding,   // detail: the declared encoding, or "UTF-16" for its byte-order mark
        RepeatedByteOrderMark, // a second UTF-8 byte-order mark after the first
        EncodingMismatch,      // detail: the declared encoding, after a UTF-8 byte-order mark
        InvalidBytes,          // detail: the encoding, "Windows-1250" or "UTF-8"
        Utf8UnderWindows1250,  // declared Windows-1250, but valid UTF-8; line: its first letter
        BadDeclaration,        // the XML declaration; column: where it goes wrong
        UnescapedAmpersand,    // column: an "&" that begins no reference
        UnescapedLessThan,     // column: a "<" that begins no tag
        UnknownEntity,         // column: the "&"; detail: the entity's name
        UnclosedTag,           // column: the tag's "<"; detail: the tag as far as it goes
        MismatchedTag,      // element: the one open; detail: the name closing it; column: its "<"
        ContentAfterEnd,    // column: what stands after "</world>"
        CutShort,           // element: the innermost element left open, none before the root
        NulCharacter,       // column: a NUL character, which XML has in no form
        NotWellFormed,      // column: where the XML reader stopped, for any other fault
        DocumentType,       // a document type declaration, refused with its entities
        WrongRoot,          // element: the root element, other than "world"
        Attribute,          // element: the element; detail: the attribute's name
        StrayText,          // element: the element it stands in; detail: the text
        ElementInText,      // element: the element of text only; detail: the element in it
        UnknownElement,     // element: the name found; expected: the element that belongs there
        RepeatedElement,    // element: the element found again; expected: as above
        MisplacedElement,   // element: the element out of order; expected: as above
        MissingElement,     // element: the element missing; line: where it should begin
        BadWidth,           // detail: the width text, other than "3" to "15"
        BadHeight,          // detail: the height text, other than "3" to "15"
        LineBreak,          // element: the setting, "u" or "c"; detail: its text
        SettingTooLong,     // element: the setting; detail: its text; limit: its most characters
        TooManyMarks,       // element: the setting, "u" or "c"; detail: its text; limit: the
                            // most combining marks in a row
        BadClass,           // detail: the class text, other than "0"
        RecordCount,        // detail: records; expected: width × height; line: of "</world>"
        BadId,              // detail: the id; expected: the record's number from 0 in file order
        BadType,            // detail: the type text, other than empty or "0" to "3"
        UnitWithSeparator,  // detail: the unit name, which holds ";"
        PartsWithoutType,   // a unit or count on a field without a type
        UnitsOnImpassable,  // a unit or count on a field of type 3
        UnitWithoutCount,   // detail: the unit
        CountNotANumber,    // detail: the count, which does not begin with a number
        CountNotPositive,   // detail: the count, whose leading number is not greater than 0
        CountTooLong,       // detail: the count; limit: the count box's most characters
        CountWithSeparator, // detail: the count, which holds ";"
    };

    Kind kind;
    QString path = {};     // the file, in Qt's notation; empty for bytes read from memory
    int line = 0;          // from 1, where the fault has a line; 0 for the file as a whole
    int column = 0;        // from 1, where it helps to find the fault on its line
    QString element = {};  // an element's name, without "<" and ">"
    QString detail = {};   // what the file holds
    QString expected = {}; // what belongs there; an empty element: the enclosing element's end
    int limit = 0;         // characters as a person counts them (a letter with its accents),
                           // or combining marks
    FileEntry entry = FileEntry::Special;
    SystemReason reason = {};

    friend bool operator==(const ReadFailure &, const ReadFailure &) = default;
};
