/*
 * Puts the system's cause for a refusal into a Czech clause that ends a longer sentence, hence the
 * small first letter and the full stop.
 */
#include "system_reason_text.h"

using namespace Qt::StringLiterals;

QString systemReasonText(const SystemReason &reason)
{
    switch (reason.cause) {
    case SystemReason::Cause::NoSuchEntry:
        return u"takový soubor nebo složka neexistuje."_s;
    case SystemReason::Cause::NoPermission:
        return u"k tomu nemáte oprávnění."_s;
    case SystemReason::Cause::NoSpace:
        return u"na disku není volné místo."_s;
    case SystemReason::Cause::FileTooLarge:
        return u"soubor je příliš velký."_s;
    case SystemReason::Cause::NameTooLong:
        return u"název souboru je příliš dlouhý."_s;
    case SystemReason::Cause::ReadOnlyFileSystem:
        return u"systém souborů je jen pro čtení."_s;
    case SystemReason::Cause::TooManyLinks:
        return u"příliš mnoho odkazů."_s;
    case SystemReason::Cause::InputOutput:
        return u"chyba vstupu nebo výstupu."_s;
    // Without a default label, a compiler that checks enum switches can warn when a new cause has
    // no text here.
    case SystemReason::Cause::Other:
        break;
    }
    // Passed on untranslated.
    return reason.text;
}
