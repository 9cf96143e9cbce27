/*
 * Ties a batch's payload count to the worker's shared waiting counter for as long as any copy of
 * the batch exists.
 */
#include "linkbatch.h"

namespace communication {

struct LinkBatch::Hold
{
    Hold(const Counter &counter, int n)
        : waiting(counter)
        , count(n)
    {
        *waiting += count;
    }
    // Runs once, when the last copy's shared pointer drops, so the count falls by exactly what the
    // constructor added.
    ~Hold() { *waiting -= count; }
    Hold(const Hold &) = delete;
    Hold &operator=(const Hold &) = delete;

    Counter waiting;
    int count;
};

LinkBatch::LinkBatch(quint32 generation, QVector<QByteArray> payloads, const Counter &waiting)
    : m_generation(generation)
    , m_payloads(std::move(payloads))
{
    if (waiting && !m_payloads.isEmpty())
        m_hold = std::make_shared<const Hold>(waiting, m_payloads.size());
}

} // namespace communication
