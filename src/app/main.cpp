/*
 * Shows one empty titled window and runs the event loop until quit.
 */
#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral(" Vallora"));
    window.show();
    return app.exec();
}
