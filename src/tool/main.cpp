#include "tool/ToolCommands.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QStringConverter>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>

int main(int argc, char *argv[])
{
    // A file that may grow no further (a size limit) makes the write fail,
    // and the file is taken back, instead of ending the tool part-way.
    std::signal(SIGXFSZ, SIG_IGN);
    // Drawing text needs the GUI side of Qt, but never a display: the render
    // verbs draw offscreen unless told otherwise.
    std::unique_ptr<QCoreApplication> app;
    if (argc > 1 && std::strcmp(argv[1], "render") == 0) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    QTextStream out(stdout);
    QTextStream err(stderr);
    out.setEncoding(QStringConverter::Utf8);
    err.setEncoding(QStringConverter::Utf8);
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    return Tool::run(arguments, out, err);
}
