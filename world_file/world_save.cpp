#include "world_save.h"

#include "character_count.h"
#include "combining_marks.h"
#include "world_file_name.h"
#include "world_file_write.h"
#include "world_text.h"

namespace {

using Failure = std::optional<SaveFailure>;

Failure sizeMismatch(const WorldSnapshot &world)
{
    const QString &width = world.setting(WorldSetting::Width);
    const QString &height = world.setting(WorldSetting::Height);
    if (width != QString::number(world.cols)) {
        return SaveFailure{
            .kind = SaveFailure::Kind::WidthNotOfTheMap, .text = width, .mapSize = world.cols};
    }
    if (height != QString::number(world.rows)) {
        return SaveFailure{
            .kind = SaveFailure::Kind::HeightNotOfTheMap, .text = height, .mapSize = world.rows};
    }
    return std::nullopt;
}

// Why the world cannot be saved as it stands; none when it can.
Failure refusal(const WorldSnapshot &world)
{
    if (Failure mismatch = sizeMismatch(world))
        return mismatch;
    const QString &name = world.setting(WorldSetting::Name);
    if (!isStorableWorldName(name))
        return SaveFailure{.kind = SaveFailure::Kind::NameNotAFileName, .text = name};
    // The name box takes no more; a file saved with a longer name would not open again.
    const int limit = worldSettings[std::size_t(WorldSetting::Name)].maxLength;
    if (characterCount(name) > limit)
        return SaveFailure{.kind = SaveFailure::Kind::NameTooLong, .text = name, .limit = limit};
    if (excessCombiningMark(name) < name.size()) {
        return SaveFailure{
            .kind = SaveFailure::Kind::NameTooManyMarks, .text = name, .limit = maxCombiningMarks};
    }
    return std::nullopt;
}

SaveResult save(const WorldSnapshot &world, const QString &path, const ReplaceRule &rule)
{
    if (Failure refused = refusal(world))
        return *refused;
    // The width text is the map's column count, which numbers the fields of any map the
    // width list offers.
    const std::optional<QByteArray> bytes = worldFileBytes(world);
    Q_ASSERT(bytes);
    return writeWorldFile(path, *bytes, rule);
}

} // namespace

SaveResult saveWorld(const WorldSnapshot &world, const QString &folder, const ReplaceRule &rule)
{
    const QString path = worldFilePath(folder, world.setting(WorldSetting::Name));
    SaveResult result = save(world, path, rule);
    if (auto *failure = std::get_if<SaveFailure>(&result))
        failure->file = path;
    return result;
}
