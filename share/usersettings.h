#ifndef USERSETTINGS_H
#define USERSETTINGS_H

#include <QString>

// The operator's settings file (language, network target), relative to the
// working folder.
inline QString userSettingsFile()
{
    return QStringLiteral("./translations/user.ini");
}

// One value of the group "config" of an INI settings file, always as text.

// Sets value to the stored text, or to an empty text when the file or the key
// does not exist. False only when fileName or key is empty.
bool readIniValue(const QString &fileName, const QString &key, QString &value);

// Stores value under key, creating the file (and its folder) when needed.
// False when fileName or key is empty or the file could not be written.
bool writeIniValue(const QString &fileName, const QString &key, const QString &value);

#endif // USERSETTINGS_H
