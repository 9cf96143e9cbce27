#ifndef LINKBATCH_H
#define LINKBATCH_H

#include <QByteArray>
#include <QMetaType>
#include <QVector>

#include <atomic>
#include <memory>

namespace communication {

// Payloads the link worker read in one poll tick (a long tick gives several
// batches), handed to the window in one queued call, and the generation of
// the link they came from (the worker counts one up on every close and every
// open).
//
// A batch is counted while any copy of it exists: the worker holds a shared
// count of the frames waiting for the window and reads no more from the
// device while too many wait. The count drops when the last copy goes, so a
// batch nobody receives (or one dropped from a destroyed receiver's queue)
// never holds the link up.
class LinkBatch
{
public:
    using Counter = std::shared_ptr<std::atomic<int>>;

    LinkBatch() = default;
    // Adds the payloads to waiting until the last copy of this batch is gone.
    LinkBatch(quint32 generation, QVector<QByteArray> payloads, const Counter &waiting);

    quint32 generation() const { return m_generation; }
    const QVector<QByteArray> &payloads() const { return m_payloads; }
    int size() const { return m_payloads.size(); }

private:
    struct Hold;
    quint32 m_generation = 0;
    QVector<QByteArray> m_payloads;
    std::shared_ptr<const Hold> m_hold;
};

} // namespace communication

Q_DECLARE_METATYPE(communication::LinkBatch)

#endif // LINKBATCH_H
