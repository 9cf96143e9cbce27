#ifndef MIXERCONSOLE_H
#define MIXERCONSOLE_H

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>

#include "alldata.h"
#include "effectprogramtable.h"
#include "scriptedmixer.h"

// The scripted mixer made to be driven by hand (program m9tx_simmixer): it
// starts from the program's own start values, answers the handshake and every
// request as the scripted mixer does, sends status frames with moving meters
// and a playing MP3 unit while a client is connected, and reports each frame
// it receives as one readable line (code, name, channel, values).
class MixerConsole : public QObject
{
    Q_OBJECT
public:
    explicit MixerConsole(QObject *parent = nullptr);

    // Listens on 127.0.0.1 (port 0 picks a free one).
    bool listen(quint16 port);
    quint16 port() const { return m_mixer.port(); }
    // Milliseconds between status frames; 0 sends none.
    void setStatusInterval(int ms);
    // The mixer reports a DSP initialisation with each connect that ends
    // doneAfterMs after the first state dump (negative: no initialisation).
    void setDspInitialisation(int doneAfterMs);
    ScriptedMixer &mixer() { return m_mixer; }

    // One line for a payload the program sent, e.g. "01 Fader ch 5 (IN6) values 200".
    static QString describe(const QByteArray &payload, bool checksumOk = true);
    // "IN1" ... "IN24", "ST1", "ST2", "DIGITAL", "RETURN", "FX1" ... "FX4",
    // "SUB1" ... "SUB8", "AUX1", "AUX2", "MAIN", "GEQ1" ... "GEQ12", "ALL".
    static QString channelName(int ch);
    // The status body of tick n: meters that rise and fall, time running.
    static ScriptedMixer::Status statusAt(int tick);

signals:
    void line(const QString &text);

private:
    void sendStatus();
    // The program data (program byte, type, parameters in wire-index order)
    // that answers program value v on effect channel ch; a type becomes what
    // the processor runs. Empty for another channel.
    QByteArray answerEffectProgram(int ch, int v);

    ScriptedMixer m_mixer;
    QTimer m_status;
    int m_tick = 0;
    // What each processor runs and its start parameters, by slot.
    int m_effectType[AllData::EffectCount] = {};
    int m_effectParams[AllData::EffectCount][EffectProgramTable::SlotCount] = {};
};

#endif // MIXERCONSOLE_H
