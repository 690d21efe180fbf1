#include "bench_worlds.h"
#include "copy_files.h"
#include "windows1250.h"
#include "world_reading.h"
#include "world_save.h"
#include "world_text.h"

#include <QSaveFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <benchmark/benchmark.h>

#include <cstdlib>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

namespace {

// The same document as a typical Qt program would write it.
QByteArray worldBytesWithStreamWriter(const WorldSnapshot &world)
{
    QString text = u"<?xml version=\"1.0\" encoding=\"Windows-1250\" ?>\n"_s;
    QXmlStreamWriter xml(&text);
    xml.writeStartElement(u"world"_s);
    xml.writeCharacters(u"\n"_s);
    for (std::size_t i = 0; i < worldSettings.size(); ++i) {
        xml.writeTextElement(worldSettings[i].element.toString(), world.settings[i]);
        xml.writeCharacters(u"\n"_s);
    }
    xml.writeTextElement(u"class"_s, u"0"_s);
    xml.writeCharacters(u"\n"_s);
    for (int row = 0; row < world.rows; ++row) {
        for (int col = 0; col < world.cols; ++col) {
            const QStringList parts = (world.cell(row, col) + u";;"_s).split(u';');
            xml.writeStartElement(u"fld"_s);
            xml.writeTextElement(u"id"_s, QString::number(world.cols * row + col));
            xml.writeTextElement(u"t"_s, parts[0]);
            xml.writeTextElement(u"u"_s, parts[1]);
            xml.writeTextElement(u"c"_s, parts[2]);
            xml.writeEndElement();
            xml.writeCharacters(u"\n"_s);
        }
        xml.writeCharacters(u"\n"_s);
    }
    xml.writeEndElement();
    text.replace(u'\n', u"\r\n"_s);
    return toWindows1250(text + u"\r\n"_s);
}

void BM_WorldText_Ours(benchmark::State &state)
{
    const WorldSnapshot world = fullWorld();
    for (auto _ : state)
        benchmark::DoNotOptimize(*worldFileBytes(world));
}
BENCHMARK(BM_WorldText_Ours);

void BM_WorldText_QXmlStreamWriter(benchmark::State &state)
{
    const WorldSnapshot world = fullWorld();
    for (auto _ : state)
        benchmark::DoNotOptimize(worldBytesWithStreamWriter(world));
}
BENCHMARK(BM_WorldText_QXmlStreamWriter);

void BM_Save_Ours(benchmark::State &state)
{
    const QTemporaryDir folder;
    const WorldSnapshot world = fullWorld();
    for (auto _ : state) {
        if (failureOf(saveWorld(world, folder.path())))
            state.SkipWithError("the save failed");
    }
}
BENCHMARK(BM_Save_Ours);

// The least that a save which survives a power loss does after the rename: the folder
// synced, so that the new name is on the disk too.
bool syncFolder(const QString &folder)
{
#ifdef Q_OS_UNIX
    const int descriptor = open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    const bool synced = descriptor >= 0 && fsync(descriptor) == 0;
    if (descriptor >= 0)
        close(descriptor);
    return synced;
#else
    Q_UNUSED(folder);
    return true;
#endif
}

void BM_Save_Floor(benchmark::State &state)
{
    const QTemporaryDir folder;
    const QByteArray bytes = *worldFileBytes(fullWorld());
    const QString path = folder.filePath(u"Velký svět.xml"_s);
    for (auto _ : state) {
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() ||
            !file.commit() || !syncFolder(folder.path()))
            state.SkipWithError("the write failed");
    }
}
BENCHMARK(BM_Save_Floor);

// What the editor does on the UI thread two seconds after a change: the world's text
// built and encoded, then its recovery copy and the copy's details each written, synced
// and renamed, and the folder synced.
void BM_RecoveryCopy(benchmark::State &state)
{
    const QTemporaryDir folder;
    const CopyFiles files = copyFiles(folder.path(), u"0b6f3e2a-5d1c-4c8e-9a47-2f1d6b8e3c90"_s);
    const RecoveryCopy copy{.world = fullWorld(),
                            .folder = folder.path(),
                            .file = folder.filePath(u"Velký svět.xml"_s),
                            .time = QDateTime::currentDateTimeUtc()};
    for (auto _ : state) {
        if (!writeCopy(files, copy))
            state.SkipWithError("the copy was not written");
    }
}
BENCHMARK(BM_RecoveryCopy);

void BM_WorldReading_Ours(benchmark::State &state)
{
    const QByteArray bytes = *worldFileBytes(fullWorld());
    for (auto _ : state) {
        const std::variant<WorldSnapshot, ReadFailure> world = readWorldBytes(bytes);
        if (!std::holds_alternative<WorldSnapshot>(world))
            state.SkipWithError("the world was refused");
        benchmark::DoNotOptimize(world);
    }
}
BENCHMARK(BM_WorldReading_Ours);

// Only Qt's XML reader on the decoded text: every token read, nothing kept or checked.
void BM_WorldReading_QXmlStreamReader(benchmark::State &state)
{
    const QByteArray bytes = *worldFileBytes(fullWorld());
    for (auto _ : state) {
        QXmlStreamReader xml(fromWindows1250(bytes));
        while (!xml.atEnd())
            xml.readNext();
        if (xml.hasError())
            state.SkipWithError("the world is not well-formed");
    }
}
BENCHMARK(BM_WorldReading_QXmlStreamReader);

} // namespace

// The comparison is only fair if both write the same document.
bool worldTextsAgree()
{
    const WorldSnapshot world = fullWorld();
    return *worldFileBytes(world) == worldBytesWithStreamWriter(world);
}
