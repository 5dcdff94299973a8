// Why the system refused an action on a file, in the user's words. Every
// reason a window or vallora-tool shows comes from here, taken from the
// system's error number where the failure happens: QFile's own error texts
// mix Qt's translated words with the system's English ones, and some name
// the file themselves.
#pragma once

#include <QString>

class QFileDevice;

namespace SystemError {

// The reason for error number code (errno).
QString reason(int code);

// The error number behind the last failure of file. Call it at once after
// the failure, before anything else can change errno. Where Qt found the
// cause without asking the system (a folder opened as a file, a file it
// judged not writable), the number the system gives for that cause; 0 when
// nothing tells.
int codeOf(const QFileDevice &file);

// reason(codeOf(file)), under the same condition.
QString reasonOf(const QFileDevice &file);

// The same for a file that could not be opened or written: "path: reason",
// the path once.
QString onFile(const QFileDevice &file);

} // namespace SystemError
