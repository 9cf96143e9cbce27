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
        m_changed.wait(lock, [this] { return m_stage == Stage::Ran || m_stage == Stage::NotRun; });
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

void CrossThreadCall::cannotRun()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // A call running or run is not given up: a target moved to another thread
    // may run it there while the thread it left ends.
    if (m_stage == Stage::Queued)
        m_stage = Stage::NotRun;
    m_changed.notify_all();
}

void CrossThreadCall::settle(Stage stage)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_stage = stage;
    m_changed.notify_all();
}

} // namespace communication
