// Writes the program's icon as files for the desktop and for Windows: orvanta.png
// (256 × 256) and orvanta.ico (16 to 256 pixels), into the folder given.

#include "pictures.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QList>
#include <QtEndian>

#include <cstdio>

namespace {

QByteArray png(int size)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    insectImage(size).save(&buffer, "PNG");
    return bytes;
}

template<typename T> void appendLittleEndian(QByteArray &bytes, T value)
{
    const T little = qToLittleEndian(value);
    bytes.append(reinterpret_cast<const char *>(&little), sizeof little);
}

// An icon file whose images are PNG streams, as Windows reads them since Vista.
QByteArray ico(const QList<int> &sizes)
{
    QList<QByteArray> images;
    for (int size : sizes)
        images << png(size);
    QByteArray file;
    appendLittleEndian<quint16>(file, 0); // reserved
    appendLittleEndian<quint16>(file, 1); // an icon
    appendLittleEndian<quint16>(file, quint16(images.size()));
    quint32 offset = 6 + 16 * quint32(images.size());
    for (qsizetype i = 0; i < images.size(); ++i) {
        file.append(char(sizes[i] % 256)); // 0 stands for 256
        file.append(char(sizes[i] % 256));
        file.append(char(0)); // no palette
        file.append(char(0));
        appendLittleEndian<quint16>(file, 1);  // colour planes
        appendLittleEndian<quint16>(file, 32); // bits per pixel
        appendLittleEndian<quint32>(file, quint32(images[i].size()));
        appendLittleEndian<quint32>(file, offset);
        offset += quint32(images[i].size());
    }
    for (const QByteArray &image : images)
        file += image;
    return file;
}

bool write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const bool written =
        write(folder.filePath(QStringLiteral("orvanta.png")), png(256)) &&
        write(folder.filePath(QStringLiteral("orvanta.ico")), ico({16, 24, 32, 48, 256}));
    if (!written)
        std::fprintf(stderr, "%s: cannot write the icons into %s\n", argv[0], argv[1]);
    return written ? 0 : 1;
}
