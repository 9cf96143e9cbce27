#ifndef LINKSTATUS_H
#define LINKSTATUS_H

// What the link worker reports; the signals carry them as int.

// After each attempt to open the link (InitStatus).
enum LinkInitStatus : int {
    LinkSerialOpened = 1,       // serial port opened and configured
    LinkSerialFailed = -1,      // opening the serial port failed
    LinkTcpConnected = 2,       // TCP connection established
    LinkTcpFailed = -2          // TCP connection not established within the worker's connect time-out
};

// A link that has gone wrong (exception_signals, and the window's own check).
enum LinkFault : int {
    FaultUnacknowledged = -2,   // a frame stayed unacknowledged after four sends; the link has been closed
    FaultLinkLost = -3,         // the serial device (or the link) was lost; the link has been closed
    FaultWrongModel = -4        // raised by the main window itself: the peer is not the expected mixer model
};

#endif // LINKSTATUS_H
