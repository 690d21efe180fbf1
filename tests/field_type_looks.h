#pragma once

// Field types 0 to 3 as a person sees them: the name the field-type label shows and the
// colour a painted field takes.

#include <QColor>
#include <QList>
#include <QString>

struct FieldTypeLook
{
    QString name;
    QColor colour;
};

inline const QList<FieldTypeLook> fieldTypeLooks{
    {QStringLiteral("Normál"), QColor(90, 150, 40)},
    {QStringLiteral("Bažina"), QColor(160, 110, 0)},
    {QStringLiteral("Skála"), QColor(120, 120, 120)},
    {QStringLiteral("Nedobytné"), QColor(60, 60, 60)},
};
