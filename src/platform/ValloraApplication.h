// The program's application object: an exception escaping an event handler
// is shown by the general error report instead of ending the program.
#pragma once

#include <QApplication>

class ValloraApplication : public QApplication
{
    Q_OBJECT

public:
    ValloraApplication(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;
};
