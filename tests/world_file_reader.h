#pragma once

// Reads a world file back with an independent XML parser, as a program that uses the
// world files would. The bytes are decoded by the tests' own Windows-1250 table, so the
// reading works on a Qt without a Windows-1250 codec.

#include "cell_text.h"
#include "windows1250_decoding.h"

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <QXmlStreamReader>

// The setting elements, in file order.
inline const QStringList settingElements{
    QStringLiteral("name"),   QStringLiteral("width"), QStringLiteral("height"),
    QStringLiteral("speed"),  QStringLiteral("limit"), QStringLiteral("description"),
    QStringLiteral("author"), QStringLiteral("min"),   QStringLiteral("max")};

struct ReadWorld
{
    QStringList settings; // in file order
    QStringList ids;
    QList<CellParts> records;
    QString error; // empty when the file is well-formed
};

inline ReadWorld readWorldFile(const QByteArray &bytes)
{
    ReadWorld world;
    bool valid = false;
    const QString decoded = fromWindows1250(bytes, &valid);
    if (!valid) {
        world.error = QStringLiteral("a byte that Windows-1250 leaves unassigned");
        return world;
    }
    // Given text, the reader keeps it as decoded and only reports the declared encoding.
    // One reader serves every reading: making one costs more than reading a small file.
    static thread_local QXmlStreamReader xml;
    xml.clear();
    xml.addData(decoded);
    QString text;
    QString encoding;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartDocument:
            encoding = xml.documentEncoding().toString();
            break;
        case QXmlStreamReader::StartElement:
            text.clear();
            if (xml.name() == QStringLiteral("fld"))
                world.records.emplace_back();
            break;
        case QXmlStreamReader::Characters:
            text += xml.text();
            break;
        case QXmlStreamReader::EndElement:
            if (xml.name() == QStringLiteral("id"))
                world.ids << text;
            else if (xml.name() == QStringLiteral("t"))
                world.records.last().type = text;
            else if (xml.name() == QStringLiteral("u"))
                world.records.last().unit = text;
            else if (xml.name() == QStringLiteral("c"))
                world.records.last().count = text;
            if (settingElements.contains(xml.name()))
                world.settings << text;
            break;
        default:
            break;
        }
    }
    if (xml.hasError())
        world.error = xml.errorString();
    else if (encoding.compare(QStringLiteral("Windows-1250"), Qt::CaseInsensitive) != 0)
        world.error = QStringLiteral("declares the encoding %1").arg(encoding);
    return world;
}
