/*
 * Turns each kind of FileEntry into a lower-case noun.
 */
#include "file_entry_text.h"

using namespace Qt::StringLiterals;

QString fileEntryText(FileEntry entry)
{
    switch (entry) {
    case FileEntry::Folder:
        return u"složka"_s;
    case FileEntry::Device:
        return u"zařízení"_s;
    case FileEntry::NamedPipe:
        return u"pojmenovaná roura"_s;
    case FileEntry::Socket:
        return u"soket"_s;
    case FileEntry::Special:
        return u"zvláštní soubor"_s;
    }
    // Without a default above, compilers can warn of an unhandled kind.
    return {};
}
