#include "usersettings.h"

#include <QSettings>
#include <QStringList>
#include <QVariant>

namespace {
const QString kGroup = QStringLiteral("config");
}

bool readIniValue(const QString &fileName, const QString &key, QString &value)
{
    value.clear();
    if (fileName.isEmpty() || key.isEmpty())
        return false;
    const QSettings settings(fileName, QSettings::IniFormat);
    const QVariant stored = settings.value(kGroup + QLatin1Char('/') + key);
    // A hand-written value with a comma is read back as a list; keep it as text.
    if (stored.type() == QVariant::StringList)
        value = stored.toStringList().join(QLatin1Char(','));
    else
        value = stored.toString();
    return true;
}

bool writeIniValue(const QString &fileName, const QString &key, const QString &value)
{
    if (fileName.isEmpty() || key.isEmpty())
        return false;
    QSettings settings(fileName, QSettings::IniFormat);
    settings.beginGroup(kGroup);
    settings.setValue(key, value);
    settings.endGroup();
    // Written at once, so that a failed write is not reported as success.
    settings.sync();
    return settings.status() == QSettings::NoError;
}
