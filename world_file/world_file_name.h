#pragma once

#include <QString>
#include <QStringView>

// Whether a world name can be the base name of its file directly in the program's
// folder on every platform, so that a world saved anywhere can be copied to Windows:
// no "/" or "\", none of < > : " | ? * or control characters, and no Windows device
// name (CON, PRN, AUX, NUL, COM1 to COM9, COM¹ to COM³, LPT1 to LPT9, LPT¹ to LPT³, in
// any case) before the first dot, trailing spaces ignored. The empty name is allowed and
// gives the file ".xml".
[[nodiscard]] bool isStorableWorldName(QStringView name);

// The world file's path: the folder, exactly one separator and the name, composed
// (Unicode NFC) as the file's content holds it, with ".xml". A folder that ends in a
// separator (a drive root "C:\", the root "/") keeps its own.
[[nodiscard]] QString worldFilePath(const QString &folder, const QString &name);
