// Saves the world of tests/data/world_3x3.xml into FOLDER, COUNT times or, without a
// count, until it is killed: a save for a test to trace or to cut short. Says "saving"
// on a line when the first save begins, so that a kill can wait for it.
// usage: save_world_loop FOLDER [COUNT]   exits 1 at the first failed save

#include "world_files.h"
#include "world_save.h"

#include <QFile>

#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv)
{
    if (argc < 2)
        return 2;
    const QString folder = QFile::decodeName(argv[1]);
    const long count = argc > 2 ? std::strtol(argv[2], nullptr, 10) : -1;
    std::fputs("saving\n", stdout);
    std::fflush(stdout);
    for (long saved = 0; saved != count; ++saved) {
        if (failureOf(saveWorld(exampleWorld(), folder)))
            return 1;
    }
    return 0;
}
