#ifndef CROSSTHREADCALL_H
#define CROSSTHREADCALL_H

#include <QMetaObject>
#include <QObject>
#include <QThread>

#include <future>
#include <memory>
#include <utility>

namespace communication {

// Runs fn in the thread of target and returns once it has run (at once when
// called from that thread). In place of Qt::BlockingQueuedConnection, whose
// semaphore lives on the caller's stack: in Qt 5.15 the releasing thread can
// still write to it after the caller has woken and returned, corrupting a
// later stack frame. The promise's state here is on the heap, kept alive by
// both sides.
template <typename Fn>
void callInThreadOf(QObject *target, Fn &&fn)
{
    if (!target || QThread::currentThread() == target->thread()) {
        fn();
        return;
    }
    auto done = std::make_shared<std::promise<void>>();
    std::future<void> ran = done->get_future();
    QMetaObject::invokeMethod(
        target,
        [done, fn = std::forward<Fn>(fn)]() mutable {
            fn();
            done->set_value();
        },
        Qt::QueuedConnection);
    ran.wait();
}

} // namespace communication

#endif // CROSSTHREADCALL_H
