#include "commandline/StandardStreams.h"
#include "commandline/ToolCommands.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <csignal>
#include <cstring>
#include <memory>

namespace {

// Standard error holds the tool's own line and nothing else: Qt's remarks on
// its surroundings (no runtime folder for a root shell, say) are not for the
// maintainer running a verb. Its critical and fatal messages still go out.
QtMessageHandler qtOutput = nullptr;

void keepQtQuiet(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (qtOutput && (type == QtCriticalMsg || type == QtFatalMsg))
        qtOutput(type, context, message);
}

} // namespace

int main(int argc, char *argv[])
{
    // A file that may grow no further (a size limit) makes the write fail,
    // and the file is taken back, instead of ending the tool part-way.
    std::signal(SIGXFSZ, SIG_IGN);
    // A reader that goes away (dump | head -1) makes the write fail, and the
    // tool end with one line and the failure code, instead of a signal.
    std::signal(SIGPIPE, SIG_IGN);
    // Before Qt opens anything of its own.
    const Tool::ClosedStreams closed = Tool::plugClosedStreams();
    qtOutput = qInstallMessageHandler(keepQtQuiet);
    // Drawing text needs the GUI side of Qt, but never a display: the render
    // verbs and the privacy export, which prints into its zip, draw
    // offscreen unless told otherwise.
    std::unique_ptr<QCoreApplication> app;
    if (argc > 1 && (std::strcmp(argv[1], "render") == 0 || std::strcmp(argv[1], "privacy") == 0)) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    return Tool::runOnStandardStreams(arguments, closed);
}
