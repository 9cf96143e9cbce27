#ifndef STARTUP_H
#define STARTUP_H

#include <QString>

#include <functional>

#include "usersettings.h"

class MainWindow;
class QSingleApplication;
class QTranslator;

// Loads the catalogue of the language stored in settingsFile into translator,
// installs the translator in the application (also when nothing was loaded)
// and hands it with the language to the window. Returns the language.
int installStoredLanguage(QTranslator &translator, MainWindow &window,
                          const QString &settingsFile = userSettingsFile());

// The running instance after the single-instance check: builds the window,
// installs the stored language, shows the window and runs the event loop;
// the link worker's thread is ended before anything else goes away.
// beforeShow, when given, sees the window just before it is shown.
int runMainWindow(QSingleApplication &app, const std::function<void(MainWindow &)> &beforeShow = {});

#endif // STARTUP_H
