#include "platform/ValloraApplication.h"

#include "platform/Guarded.h"

ValloraApplication::ValloraApplication(int &argc, char **argv) : QApplication(argc, argv) {}

bool ValloraApplication::notify(QObject *receiver, QEvent *event)
{
    bool handled = false;
    // The event counts as handled: the failed action stops with the report.
    if (!guarded([&] { handled = QApplication::notify(receiver, event); }))
        return true;
    return handled;
}
