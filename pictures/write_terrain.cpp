// Writes the terrain picture's pixels as C++ source, into the file given: computing
// the picture costs a start-up more than the rest of its pictures, so the program is
// built with the pixels already drawn (built_terrain.cpp).

#include "pictures.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>

namespace {

QByteArray source(const QImage &picture)
{
    QByteArray text = "// terrainPicture(), drawn at build time by orvanta_terrain_writer.\n";
    text += "constexpr int terrainWidth = " + QByteArray::number(picture.width()) + ";\n";
    text += "constexpr int terrainHeight = " + QByteArray::number(picture.height()) + ";\n";
    text += "constexpr QRgb terrainPixels[] = {\n";
    for (int y = 0; y < picture.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            text += "0x" + QByteArray::number(line[x], 16) + (x % 8 == 7 ? ",\n" : ", ");
        text += '\n';
    }
    text += "};\n";
    return text;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FILE\n", argv[0]);
        return 2;
    }
    const QByteArray text = source(terrainPicture().convertToFormat(QImage::Format_RGB32));
    QFile file(QString::fromLocal8Bit(argv[1]));
    const bool written = file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
    if (!written)
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
    return written ? 0 : 1;
}
