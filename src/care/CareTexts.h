// The texts of the archive's care: the words that name each finding of the
// archive check (in vallora-tool's lines and the tools window's list) and the
// sentences that explain them.
#pragma once

#include "care/ArchiveAudit.h"

#include <QString>

namespace CareTexts {

// ERRATO, LUNGHEZZA, DIVERSO, DOPPIO, ILLEGGIBILE, ANTERIORE.
QString verdictWord(AuditFinding::Kind kind);

// One sentence on a finding, for a list the user reads.
QString explanation(const AuditFinding &finding);

} // namespace CareTexts
