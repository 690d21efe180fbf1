#pragma once

#include "system_reason.h"

#include <QString>

// Why the system refused, in Czech, as in "soubor nelze přečíst: …"; the system's own
// words where the cause is none of the common ones.
[[nodiscard]] QString systemReasonText(const SystemReason &reason);
