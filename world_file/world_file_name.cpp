#include "world_file_name.h"

#include <array>

using namespace Qt::StringLiterals;

namespace {

bool isForbiddenCharacter(QChar c)
{
    constexpr QStringView forbidden = u"<>:\"/\\|?*";
    return c.unicode() < 0x20 || forbidden.contains(c);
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
    const bool numbered = base.size() == 4 && base[3] >= u'1' && base[3] <= u'9';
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
    return folder + (endsInSeparator ? u""_s : u"/"_s) + name + u".xml"_s;
}
