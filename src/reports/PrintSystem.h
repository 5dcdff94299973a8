// What the system's print service said of the job this thread last handed
// it. Qt's printer sends its pages to CUPS when the painter ends and keeps
// the answer to itself: a queue that refuses jobs would look as if it had
// printed.
#pragma once

#include <QString>

class QPrinter;

namespace PrintSystem {

// Whether the pages painted on printer went to the print service (and not
// to a file the user chose in the print dialog).
bool sentToService(const QPrinter &printer);

// Once the painter on such a printer has ended: the print service's reason
// for refusing the job, or empty when it took it.
QString refusal();

} // namespace PrintSystem
