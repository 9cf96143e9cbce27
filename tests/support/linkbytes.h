#ifndef LINKBYTES_H
#define LINKBYTES_H

#include <QByteArray>
#include <QMetaObject>

#include <functional>
#include <initializer_list>

#include "communication/communicationexecute.h"
#include "simmixer.h"

// Small helpers shared by the link tests.
namespace linkbytes {

inline QByteArray bytes(std::initializer_list<int> list) { return SimMixer::bytes(list); }
inline QByteArray frame(const QByteArray &payload, int seq = 1) { return SimMixer::frame(payload, quint8(seq)); }
inline QByteArray ack(int seq) { return SimMixer::ack(quint8(seq)); }

// Runs fn in the worker's thread, as a queued call from the GUI would, and
// returns once it has run.
inline void callInWorker(communication::CommunicationExecute &worker, const std::function<void()> &fn)
{
    QMetaObject::invokeMethod(&worker, fn);
    worker.sync();
}

// Ticks the worker once everything the mixer has written so far has reached
// it: the system may pass bytes on late on a loaded machine.
inline bool deliverAndTick(communication::CommunicationExecute &worker, const SimMixer &mixer, int count = 1)
{
    const bool arrived = worker.waitForReceived(mixer.sentBytes());
    worker.tickNow(count);
    return arrived;
}

} // namespace linkbytes

#endif // LINKBYTES_H
