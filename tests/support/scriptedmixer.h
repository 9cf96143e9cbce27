#ifndef SCRIPTEDMIXER_H
#define SCRIPTEDMIXER_H

#include <QByteArray>
#include <QHash>
#include <QList>

#include <functional>

#include "simmixer.h"

// A whole mixer on 127.0.0.1 for end-to-end tests of the main window. Every
// frame is acknowledged, and the requests the program makes are answered the
// way the real mixer does:
//   FF F7            -> F7 0F 32 (identity; another model on request)
//   F0 7F            -> F1 F0 7F (or 7E: connection refused), optionally
//                       followed by F1 00 00 (DSP initialising)
//   FF F2 00         -> F2 00 + device dump; after the first dump of a DSP
//                       initialisation, F1 00 7F (or the chosen result) follows
//   F3 01 n          -> F1 00 00, then F1 00 7F; the next dump carries user mode n
//   F2 00 + scene    -> the upload result (F1 00 7F unless told otherwise)
//   1F ch v          -> F1 1F ch 7F (effect program taken; or 7E)
//   FF F2 A0 00 c    -> F2 A0 00 c + the effect data of c
// It pushes single-parameter and status frames on request, can stop
// answering requests (acks only) or go silent altogether, and records
// everything it received (SimMixer::frames()).
class ScriptedMixer : public SimMixer
{
    Q_OBJECT
public:
    // The body of one status frame (the bytes after F5).
    struct Status
    {
        int meters[53] = {};     // bytes 0-52; 43 is the left main meter
        int mainRight = 0;       // byte 53
        int mp3Present = 0;      // byte 54
        int mp3State = 4;        // byte 55: 1 playing, 2 paused, 3 recording, 4 idle
        int fileCount = 0;       // 56-57
        int currentFile = 0;     // 58-59
        int seconds = 0;         // 60-61
        int totalSeconds = 0;    // 62-63, left out while recording
        QByteArray song;         // UTF-8, after its length byte
        // Cut the body to this many bytes (-1: whole).
        int truncateTo = -1;

        // An MP3 unit present and playing file current of files.
        Status &playing(int files, int current, int secs, int totalSecs, const QByteArray &name)
        {
            mp3Present = 1;
            mp3State = 1;
            fileCount = files;
            currentFile = current;
            seconds = secs;
            totalSeconds = totalSecs;
            song = name;
            return *this;
        }
    };

    explicit ScriptedMixer(QObject *parent = nullptr);

    static QByteArray statusBody(const Status &status);

    // ---- how it answers ----
    // Identity payload sent for FF F7 (default F7 0F 32).
    void setIdentity(const QByteArray &payload) { m_identity = payload; }
    // Status byte of the connect result (default 0x7F; 0x7E refuses).
    void setConnectResult(int status) { m_connectResult = status; }
    // The device dump body (default: DumpFixture::patternBody()).
    void setDumpBody(const QByteArray &body) { m_dump = body; }
    QByteArray dumpBody() const { return m_dump; }
    // Reports DSP initialisation with the connect result; the result byte
    // (0x7F done, 0x7E failed) follows the first dump after doneAfterMs
    // (never when it is negative).
    void setDspInitialisation(bool on, int doneAfterMs = 150, int result = 0x7F);
    // Delay between F1 00 00 and F1 00 7F after a user-mode recall.
    void setRecallDspDelay(int ms) { m_recallDelayMs = ms; }
    // What a scene upload is answered with (default: F1 00 7F).
    void setUploadAnswer(const QList<QByteArray> &payloads) { m_uploadAnswer = payloads; }
    // Status byte of F1 1F c s after a program change (default 0x7F).
    void setEffectRecallResult(int status) { m_effectResult = status; }
    // Bytes from the program byte on (program, type, parameters) sent in
    // F2 A0 00 c for program request c. Without an entry: what the effect
    // answer gives, or v 10 11 22 33 without one, v being the last program
    // value sent for that channel.
    void setEffectData(int c, const QByteArray &data) { m_effectData.insert(c, data); }
    // Gives the program data for channel c whose last program value was v.
    using EffectAnswer = std::function<QByteArray(int c, int v)>;
    void setEffectAnswer(EffectAnswer answer) { m_effectAnswer = std::move(answer); }
    // false: requests are acknowledged but never answered.
    void setAnswering(bool on) { m_answering = on; }
    // Requests whose payload starts with one of these are acknowledged but
    // not answered.
    void setUnanswered(const QList<QByteArray> &prefixes) { m_unanswered = prefixes; }
    // true: no acknowledgements and no answers at all.
    void setSilent(bool on);

    // ---- on its own ----
    void push(const QByteArray &payload) { pushFrame(payload); }
    void pushStatus(const Status &status);
    // The mixer asks for the link type (FF F7).
    void requestLinkType() { pushFrame(bytes({0xFF, 0xF7})); }

    // ---- record ----
    QList<QByteArray> payloads() const;
    // Payloads without heartbeats (FA).
    QList<QByteArray> payloadsWithoutHeartbeat() const;
    // Number of received frames whose payload starts with prefix.
    int count(const QByteArray &prefix) const;
    // Index of the first received payload at or after from that starts with prefix, or -1.
    int indexOf(const QByteArray &prefix, int from = 0) const;
    // The scene block of the last upload (empty if none).
    QByteArray lastScene() const { return m_lastScene; }
    // The whole last upload frame as it arrived.
    QByteArray lastUploadFrame() const { return m_lastUploadFrame; }
    // User mode last recalled (0 none).
    int recalledMode() const { return m_recalledMode; }

private:
    Reply reply(const Frame &frame);
    void pushLater(int ms, const QByteArray &payload);

    QByteArray m_identity;
    int m_connectResult = 0x7F;
    QByteArray m_dump;
    bool m_dspOn = false;
    bool m_dspPending = false;
    int m_dspDelayMs = 150;
    int m_dspResult = 0x7F;
    int m_recallDelayMs = 150;
    QList<QByteArray> m_uploadAnswer;
    int m_effectResult = 0x7F;
    QHash<int, QByteArray> m_effectData;
    EffectAnswer m_effectAnswer;
    QHash<int, int> m_lastProgram;
    bool m_answering = true;
    QList<QByteArray> m_unanswered;
    bool m_silent = false;
    QByteArray m_lastScene;
    QByteArray m_lastUploadFrame;
    int m_recalledMode = 0;
};

#endif // SCRIPTEDMIXER_H
