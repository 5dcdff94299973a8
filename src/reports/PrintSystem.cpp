#include "reports/PrintSystem.h"

#include <QPrinter>

#include <cups/cups.h>

namespace PrintSystem {

bool sentToService(const QPrinter &printer)
{
    return printer.outputFormat() == QPrinter::NativeFormat && printer.outputFileName().isEmpty();
}

QString refusal()
{
    // The status of the thread's last request to the scheduler: the
    // submission of the job, when the painter has just ended on a printer.
    if (cupsLastError() < IPP_STATUS_ERROR_BAD_REQUEST)
        return {};
    const char *reason = cupsLastErrorString();
    return reason && *reason ? QString::fromLocal8Bit(reason)
                             : QString::fromLocal8Bit(ippErrorString(cupsLastError()));
}

} // namespace PrintSystem
