#ifndef CROSSTHREADCALL_H
#define CROSSTHREADCALL_H

#include <QMetaObject>
#include <QObject>
#include <QThread>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <utility>

namespace communication {

// One call queued into the thread of an object, and the caller's wait for it.
// In place of Qt::BlockingQueuedConnection, whose semaphore lives on the
// caller's stack: in Qt 5.15 the releasing thread can still write to it after
// the caller has woken and returned, corrupting a later stack frame. The
// state here is on the heap, kept alive by the caller and by the queued call.
//
// Only the queued call keeps it from being dropped: when Qt deletes the call
// unrun (its receiver deleted first, its thread's data torn down) the wait
// ends, and so it does when the target's thread ends its loop. A caller that
// has stopped waiting gives the call up, so it never runs later, with the
// caller's locals gone.
//
// Only a thread's own end (or quitThread) tells that its loop is gone: the
// main thread never ends that way, and a thread that runs no loop is seen
// only once it finishes. Call into the main thread only while its loop runs.
//
// The caller's part, as with Qt's own blocking call: the target's QThread
// object must live until the call returns (post reads it and watches its end
// without holding it), so no other thread may delete it meanwhile; and the
// target must not be moved to another thread while calls to it may still be
// queued (a call goes to the thread it was posted to and waits for that
// thread's end, not the new one's).
class CrossThreadCall
{
public:
    // Queues fn into the thread of target. From that thread itself fn runs at
    // once; with no target, or a target whose thread is not running its loop
    // (not started, told to quit by quitThread, finished, gone), nothing is
    // queued and the call counts as not run. A thread told to quit otherwise
    // (QThread::quit alone) is seen once its loop has ended.
    template <typename Fn>
    static std::shared_ptr<CrossThreadCall> post(QObject *target, Fn &&fn);

    // Returns once the call has run (true) or can no longer run (false):
    // dropped unrun, or its thread ended its loop without taking it.
    bool wait();

    CrossThreadCall() = default;
    ~CrossThreadCall();
    CrossThreadCall(const CrossThreadCall &) = delete;
    CrossThreadCall &operator=(const CrossThreadCall &) = delete;

private:
    enum class Stage { Queued, Running, Ran, NotRun };

    // The queued call: true when it may run (the caller still waits for it).
    bool claim();
    // The queued call went away, or its thread ended: a call still queued
    // will not run.
    void cannotRun();
    void settle(Stage stage);

    std::mutex m_mutex;
    std::condition_variable m_changed;
    Stage m_stage = Stage::Queued;
    QMetaObject::Connection m_watch;
};

// Tells thread to end its loop, as QThread::quit does, and marks it (its
// interruption request) so that calls into it return at once, not run.
inline void quitThread(QThread *thread)
{
    thread->requestInterruption();
    thread->quit();
}

// Runs fn in the thread of target and returns true once it has run there (at
// once when called from that thread), false when it did not run and will not:
// see CrossThreadCall for when.
template <typename Fn>
bool callInThreadOf(QObject *target, Fn &&fn)
{
    return CrossThreadCall::post(target, std::forward<Fn>(fn))->wait();
}

template <typename Fn>
std::shared_ptr<CrossThreadCall> CrossThreadCall::post(QObject *target, Fn &&fn)
{
    auto call = std::make_shared<CrossThreadCall>();
    QThread *const thread = target ? target->thread() : nullptr;
    if (thread && thread == QThread::currentThread()) {
        fn();
        call->settle(Stage::Ran);
        return call;
    }
    if (!thread || thread->isInterruptionRequested() || !thread->isRunning()) {
        call->settle(Stage::NotRun);
        return call;
    }
    // The thread may end between here and the post: watched before, checked after.
    std::weak_ptr<CrossThreadCall> watcher = call;
    call->m_watch = QObject::connect(thread, &QThread::finished, [watcher] {
        if (const auto c = watcher.lock())
            c->cannotRun();
    });
    // Shared by every copy of the functor Qt makes: the last one to go, run
    // or not, settles the call.
    const std::shared_ptr<void> guard(nullptr, [call](void *) { call->cannotRun(); });
    QMetaObject::invokeMethod(
        target,
        [call, guard, fn = std::forward<Fn>(fn)]() mutable {
            if (!call->claim())
                return;
            fn();
            call->settle(Stage::Ran);
        },
        Qt::QueuedConnection);
    if (thread->isFinished())
        call->cannotRun();
    return call;
}

} // namespace communication

#endif // CROSSTHREADCALL_H
