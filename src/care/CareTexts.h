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

namespace CareTexts {

// The backup and restore of an installation's data. A reason names its file
// ("path: reason", as the archive's texts do).
QString backupFailed(const QString &reason);
QString restoreFailed(const QString &reason);
// The restore failed and what it had replaced could not all be put back:
// the installation's earlier data is kept in folder.
QString restoreNotUndone(const QString &reason, const QString &folder);
// Reasons.
QString noInstallation();
QString installationPresent();
QString damagedBackup(const QString &detail);
QString foreignEntry(const QString &entry);
QString archiveNotWhole();
// What is wrong inside a zip file, after damagedBackup.
QString zipNotZip();
QString zipInconsistent();
QString zipCrc();
QString zipTruncated();
QString zipCompressedData();
QString zipOther(int code);

} // namespace CareTexts
