#include "crossthreadcall.h"

namespace communication {

CrossThreadCall::~CrossThreadCall()
{
    QObject::disconnect(m_watch);
}

bool CrossThreadCall::wait()
{
    bool ranThere = false;
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait(lock, [this] {
            return m_stage == Stage::Ran || m_stage == Stage::NotRun
                || (m_stage == Stage::Queued && m_threadEnded);
        });
        // Given up here: should the call still be taken, it will not run.
        if (m_stage == Stage::Queued)
            m_stage = Stage::NotRun;
        ranThere = m_stage == Stage::Ran;
    }
    QObject::disconnect(m_watch);
    return ranThere;
}

bool CrossThreadCall::claim()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_stage != Stage::Queued)
        return false;
    m_stage = Stage::Running;
    return true;
}

void CrossThreadCall::ran()
{
    settle(Stage::Ran);
}

void CrossThreadCall::dropped()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // A call that ran has settled already; one that left while running threw.
    if (m_stage == Stage::Queued || m_stage == Stage::Running)
        m_stage = Stage::NotRun;
    m_changed.notify_all();
}

void CrossThreadCall::threadEnded()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_threadEnded = true;
    m_changed.notify_all();
}

void CrossThreadCall::settle(Stage stage)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_stage = stage;
    m_changed.notify_all();
}

} // namespace communication
