// The pictures that the build draws into the program are the ones its code draws: the
// terrain picture, pixel for pixel, in the format that a pixmap is made from as is.

#include "built_terrain.h"
#include "pictures.h"

#include <QTest>

class TestBuiltPictures : public QObject
{
    Q_OBJECT

private slots:
    void terrainIsTheDrawnOne();
};

void TestBuiltPictures::terrainIsTheDrawnOne()
{
    const QImage built = builtTerrainPicture();
    const QImage drawn = terrainPicture();
    QCOMPARE(built.size(), QSize(200, 161));
    QCOMPARE(built.format(), drawn.format());
    QCOMPARE(built, drawn);
}

QTEST_GUILESS_MAIN(TestBuiltPictures)
#include "test_built_pictures.moc"
