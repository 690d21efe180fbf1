#include "world_file_name.h"

#include <array>

using namespace Qt::StringLiterals;

namespace {

bool isForbiddenCharacter(QChar c)
{
    constexpr QStringView forbidden = u"<>:\"/\\|?*";
    return c.unicode() < 0x20 || forbidden.contains(c);
}

// Windows takes the superscripts ¹ ² ³ for port numbers as much as 1 to 9; no other
// superscript digit.
bool isPortNumber(QChar c)
{
    constexpr QStringView superscripts = u"¹²³";
    return (c >= u'1' && c <= u'9') || superscripts.contains(c);
}

bool isDeviceName(QStringView name)
{
    QStringView base = name.left(name.indexOf(u'.'));
    while (base.endsWith(u' '))
        base.chop(1);
    constexpr std::array<QStringView, 4> plainDevices{u"CON", u"PRN", u"AUX", u"NUL"};
    for (QStringView device : plainDevices) {
        if (base.compare(device, Qt::CaseInsensitive) == 0)
            return true;
    }
    const bool numbered = base.size() == 4 && isPortNumber(base[3]);
    return numbered && (base.startsWith(u"COM", Qt::CaseInsensitive) ||
                        base.startsWith(u"LPT", Qt::CaseInsensitive));
}

} // namespace

bool isStorableWorldName(QStringView name)
{
    for (QChar c : name) {
        if (isForbiddenCharacter(c))
            return false;
    }
    return !isDeviceName(name);
}

QString worldFilePath(const QString &folder, const QString &name)
{
    const bool endsInSeparator = folder.endsWith(u'/') || folder.endsWith(u'\\');
    // The file holds the name composed; a name pasted decomposed must not make a second
    // file that looks the same.
    const QString composed = name.normalized(QString::NormalizationForm_C);
    return folder + (endsInSeparator ? u""_s : u"/"_s) + composed + u".xml"_s;
}
