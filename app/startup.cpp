#include "startup.h"

#include <QTranslator>

#include "mainwindow.h"
#include "qsingleapplication.h"

int installStoredLanguage(QTranslator &translator, MainWindow &window, const QString &settingsFile)
{
    const int language = QSingleApplication::storedLanguage(settingsFile);
    const QString catalogue = QSingleApplication::catalogue(language);
    if (!catalogue.isEmpty())
        translator.load(catalogue);
    QCoreApplication::installTranslator(&translator);
    window.setTranslator(&translator, language);
    return language;
}

int runMainWindow(QSingleApplication &app, const std::function<void(MainWindow &)> &beforeShow)
{
    // Declared first so that it outlives the window that keeps a pointer to it.
    QTranslator translator;
    // The window (and with it every form) is built before any catalogue is installed.
    MainWindow window;
    installStoredLanguage(translator, window);
    QObject::connect(&app, &QSingleApplication::activateWindow, &window, &MainWindow::activateWindow);
    if (beforeShow)
        beforeShow(window);
    window.show();
    const int result = app.exec();
    window.shutdownLink();
    return result;
}
