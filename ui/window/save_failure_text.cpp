/*
 * Turns a SaveFailure into the Czech message about a world that was not saved. saveFailureText
 * names the file the save was for, and reasonText adds the reason by the failure's kind, with the
 * text, limit, path or system reason that the kind needs. Unlike the texts of a failed reading,
 * these are put in whole.
 */
#include "save_failure_text.h"

#include "file_entry_text.h"
#include "system_reason_text.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace {

// Why, on the line below "the world was not saved to the file" and the file.
QString reasonText(const SaveFailure &failure)
{
    // The path can differ from failure.file, which the message's heading names: for a dangling
    // link it is the place the link leads to.
    const QString shownPath = QDir::toNativeSeparators(failure.path);
    switch (failure.kind) {
    case SaveFailure::Kind::WidthNotOfTheMap:
        // Both numbers are shown: the box may say "30" while the map is 20 wide.
        return u"šířka „%1“ neodpovídá mapě, která je široká %2. "
               u"Vyberte šířku ze seznamu."_s.arg(failure.text, QString::number(failure.mapSize));
    case SaveFailure::Kind::HeightNotOfTheMap:
        return u"výška „%1“ neodpovídá mapě, která je vysoká %2. "
               u"Vyberte výšku ze seznamu."_s.arg(failure.text, QString::number(failure.mapSize));
    case SaveFailure::Kind::NameNotAFileName:
        return u"jméno „%1“ nemůže být názvem souboru. Jméno nesmí obsahovat znaky "
               u"\\ / : * ? \" < > | ani řídicí znaky a nesmí to být jméno zařízení "
               u"Windows (CON, PRN, AUX, NUL, COM1 až COM9, COM¹, COM², COM³, LPT1 až LPT9, "
               u"LPT¹, LPT², LPT³)."_s.arg(failure.text);
    case SaveFailure::Kind::NameTooLong:
        // The noun's ending suits a limit of five or more; 2 to 4 would need another form.
        return u"jméno „%1“ je příliš dlouhé. Jméno světa může mít nejvýše %2 znaků."_s.arg(
            failure.text, QString::number(failure.limit));
    case SaveFailure::Kind::NameTooManyMarks:
        return u"jméno „%1“ má na jednom znaku víc kombinujících znamének (diakritiky), než pole "
               u"jména pojme (nejvýš %2 za sebou)."_s.arg(failure.text,
                                                          QString::number(failure.limit));
    case SaveFailure::Kind::NotARegularFile:
        return u"„%1“ je %2, ne obyčejný soubor."_s.arg(shownPath, fileEntryText(failure.entry));
    case SaveFailure::Kind::DanglingLink:
        return u"odkaz vede na „%1“, který neexistuje."_s.arg(shownPath);
    case SaveFailure::Kind::TooManyLinks:
        return u"odkazy na soubor vedou v kruhu nebo je jich příliš mnoho."_s;
    case SaveFailure::Kind::SharedFolderLink:
        return u"odkaz „%1“ patří jinému uživateli a leží ve složce, do které smí "
               u"zapisovat každý; takovému odkazu program nenásleduje."_s.arg(shownPath);
    case SaveFailure::Kind::ReadOnly:
        return u"soubor je jen pro čtení."_s;
    case SaveFailure::Kind::CannotCreate:
        return u"soubor nelze vytvořit: "_s + systemReasonText(failure.reason);
    case SaveFailure::Kind::CannotWrite:
        return u"soubor nelze zapsat: "_s + systemReasonText(failure.reason);
    case SaveFailure::Kind::ChangedDuringSave:
        return u"soubor se během ukládání změnil."_s;
    // Form1::saveWorldAs asks about replacing the file on this kind and the next, so it shows
    // these texts only if the save after a yes is refused again.
    case SaveFailure::Kind::FileExists:
        return u"soubor už existuje a nebyl nahrazen."_s;
    case SaveFailure::Kind::ChangedElsewhere:
        return u"soubor mezitím změnil jiný program a nebyl nahrazen."_s;
    }
    // Reached only by a value that no case names; the message then ends after the file's line.
    return {};
}

} // namespace

// The file and the reason go in by one call, so a "%2" in the file's name is not taken for the
// reason's place.
QString saveFailureText(const SaveFailure &failure)
{
    // The file stands on a line of its own, which the message box keeps from wrapping.
    return u"Svět nebyl uložen do souboru\n„%1“:\n%2"_s.arg(QDir::toNativeSeparators(failure.file),
                                                            reasonText(failure));
}
