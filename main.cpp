#include <QTranslator>

#include "mainwindow.h"
#include "qsingleapplication.h"

int main(int argc, char *argv[])
{
    QSingleApplication app(argc, argv);
    if (app.isRunning())
        return 0;

    // Declared first so that it outlives the window that keeps a pointer to it.
    QTranslator translator;
    MainWindow window;

    const int language = QSingleApplication::storedLanguage(QStringLiteral("./translations/user.ini"));
    const QString catalogue = QSingleApplication::catalogue(language);
    if (!catalogue.isEmpty())
        translator.load(catalogue);
    app.installTranslator(&translator);
    window.setTranslator(&translator, language);

    QObject::connect(&app, &QSingleApplication::activateWindow, &window, &MainWindow::activateWindow);

    window.show();
    const int result = app.exec();
    // End the link worker's thread before anything else goes away.
    window.shutdownLink();
    return result;
}
