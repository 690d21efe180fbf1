#pragma once

class QCoreApplication;

// Installs Qt's own Czech texts (the context menu of a text box, the buttons of a
// message box), whatever the system's language, so that everything the program shows
// reads in Czech. Looks in Qt's translation folder and in "translations" beside the
// program, where windeployqt puts them; without them Qt's English texts stay.
void installCzechTranslations(QCoreApplication &application);
