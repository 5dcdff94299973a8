/*
 * sentToService is true only for a native-format printer with no output file, so that the job goes
 * to the print service. refusal turns the CUPS last error into a reason text, sorting IPP statuses
 * into a few kinds.
 */
#include "reports/PrintSystem.h"

#include "reports/ReportTexts.h"

#include <QPrinter>

#include <cups/cups.h>

namespace PrintSystem {

bool sentToService(const QPrinter &printer)
{
    return printer.outputFormat() == QPrinter::NativeFormat && printer.outputFileName().isEmpty();
}

namespace {

ReportTexts::Printing::Refusal refusalOf(ipp_status_t status)
{
    using Refusal = ReportTexts::Printing::Refusal;
    // Any status not listed here becomes Other.
    switch (status) {
    case IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS:
        return Refusal::NotAccepting;
    case IPP_STATUS_ERROR_NOT_FOUND:
    case IPP_STATUS_ERROR_GONE:
        return Refusal::NotFound;
    case IPP_STATUS_ERROR_FORBIDDEN:
    case IPP_STATUS_ERROR_NOT_AUTHENTICATED:
    case IPP_STATUS_ERROR_NOT_AUTHORIZED:
        return Refusal::NotAllowed;
    case IPP_STATUS_ERROR_BUSY:
        return Refusal::Busy;
    case IPP_STATUS_ERROR_INTERNAL:
    case IPP_STATUS_ERROR_SERVICE_UNAVAILABLE:
    case IPP_STATUS_ERROR_DEVICE:
        return Refusal::Unavailable;
    default:
        return Refusal::Other;
    }
}

} // namespace

QString refusal()
{
    // The status of the thread's last request to the scheduler: the
    // submission of the job, when the painter has just ended on a printer.
    const ipp_status_t status = cupsLastError();
    // IPP statuses below 0x0400 are successes or redirections, so an empty string means no
    // refusal.
    if (status < IPP_STATUS_ERROR_BAD_REQUEST)
        return {};
    const char *words = cupsLastErrorString();
    return ReportTexts::Printing::refusalReason(
        refusalOf(status),
        words && *words ? QString::fromLocal8Bit(words) : QString::fromLocal8Bit(ippErrorString(status)));
}

} // namespace PrintSystem
