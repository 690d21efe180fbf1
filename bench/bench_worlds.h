/*
 * Builds the one world that the benchmarks share, the same on every call, so that their times and
 * bytes can be compared.
 */
#pragma once

#include "world_snapshot.h"

// The largest world: 15 × 15 fields, every one of them carrying units, and texts
// without characters that XML escapes.
inline WorldSnapshot fullWorld()
{
    WorldSnapshot world;
    world.settings = {QStringLiteral("Velký svět"),
                      QStringLiteral("15"),
                      QStringLiteral("15"),
                      QStringLiteral("3"),
                      QStringLiteral("4"),
                      QStringLiteral("Bažiny a skály na jihu, louky na severu"),
                      QStringLiteral("Šárka Nováková"),
                      QStringLiteral("0"),
                      QStringLiteral("100")};
    world.rows = 15;
    world.cols = 15;
    const QStringList units{QStringLiteral("Beruška"), QStringLiteral("Chrobák"),
                            QStringLiteral("Vosička"), QStringLiteral("Komár"),
                            QStringLiteral("Hovado"),  QStringLiteral("Šváb")};
    // One text for each of the 15 × 15 fields, row by row, so the count must follow rows and cols.
    // The last, i = 224, gets "2;Vosička;4".
    for (int i = 0; i < 225; ++i)
        world.cells << QStringLiteral("%1;%2;%3").arg(i % 3).arg(units[i % 6]).arg(i % 17 + 1);
    return world;
}
