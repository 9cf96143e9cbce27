#ifndef PTYLINE_H
#define PTYLINE_H

#include <QString>

#include <pty.h>
#include <termios.h>
#include <unistd.h>

// A pseudo-terminal pair in raw mode standing in for the mixer's serial line:
// the program opens the slave side by name, the simulated mixer serves the
// master side. The slave descriptor stays open so that the master never reads
// a hang-up before the program has opened the port.
struct PtyLine
{
    int master = -1;
    int slave = -1;
    QString name;

    PtyLine() = default;
    PtyLine(const PtyLine &) = delete;
    PtyLine &operator=(const PtyLine &) = delete;
    ~PtyLine() { close(); }

    // speed 0 leaves the line speed as openpty sets it.
    bool open(speed_t speed = 0)
    {
        struct termios raw {};
        cfmakeraw(&raw);
        if (speed != 0)
            cfsetspeed(&raw, speed);
        char buffer[256] = {};
        if (openpty(&master, &slave, buffer, &raw, nullptr) != 0)
            return false;
        name = QString::fromLocal8Bit(buffer);
        return true;
    }

    // The device is unplugged: the master side goes away.
    void closeMaster()
    {
        if (master >= 0)
            ::close(master);
        master = -1;
    }

    void close()
    {
        closeMaster();
        if (slave >= 0)
            ::close(slave);
        slave = -1;
    }
};

#endif
