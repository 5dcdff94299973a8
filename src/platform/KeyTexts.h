// How a command's key is written for the user: in the words of Qt's Italian
// translation when it is installed ("Ctrl+Maiusc+P"), beside the command's
// hint in its tooltip.
#pragma once

#include <QKeySequence>
#include <QString>

namespace KeyTexts {

// "Ctrl+S", "Alt+Fine", "F1".
QString keyText(const QKeySequence &key);

// The hint without its closing full stop, then the key in brackets:
// "Salva la scheda in archivio (Ctrl+S)".
QString withKey(const QString &hint, const QKeySequence &key);

} // namespace KeyTexts
