#pragma once

// Reads a world file back with an independent XML parser, as a program that uses the
// world files would.

#include "cell_text.h"
#include "world_settings.h"

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <QXmlStreamReader>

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
    QXmlStreamReader xml(bytes);
    QString text;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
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
            for (const WorldSettingSpec &spec : worldSettings) {
                if (xml.name() == spec.element)
                    world.settings << text;
            }
            break;
        default:
            break;
        }
    }
    if (xml.hasError())
        world.error = xml.errorString();
    return world;
}
