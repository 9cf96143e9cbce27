#ifndef NETWORKSETTINGS_H
#define NETWORKSETTINGS_H

#include <QString>

// The TCP target of the link.
struct NetworkSettings
{
    QString ip;
    QString port;
};

#endif // NETWORKSETTINGS_H
