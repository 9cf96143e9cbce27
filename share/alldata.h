#ifndef ALLDATA_H
#define ALLDATA_H

#include <QObject>
#include <QByteArray>
#include <QIODevice>
#include <QString>

#include "commandtype.h"
#include "messagecode.h"
#include "inputchanneldata.h"
#include "effectchanneldata.h"
#include "outputchanneldata.h"
#include "networksettings.h"

class QAbstractButton;
class QFile;
class QLabel;
class QWidget;

// The process-wide parameter store: every channel record and global setting,
// and the only place where frames, the scene block, the device dump and the
// channel-name file are encoded and decoded. GUI thread only; never
// instantiated, everything is static.
class AllData : public QObject
{
    Q_OBJECT
public:
    AllData();
    ~AllData() override;

    enum : int {
        ChannelCount = 43,     // 0-27 input-type, 28-31 effects, 32-42 outputs
        AllChannels = 242,     // the channel of a message that stands for every channel
        PanCentre = 100,       // pan and balance: 0 left, 100 centre, 200 right
        InputCount = 28,
        EffectCount = 4,
        OutputCount = 11,
        MonoCount = 24,        // 0-23 mono inputs, then 24-25 stereo
        DigitalChannel = 26,
        ReturnChannel = 27,    // the effect return, last of the input-type channels
        FirstEffect = 28,
        FirstOutput = 32,      // SUB1-SUB8 first
        SubCount = 8,
        FirstAux = 40,         // AUX1-AUX2
        MainChannel = 42,
        FootSwitch1Channel = 28,   // the channels the foot-switch messages carry
        FootSwitch2Channel = 30,
        ToneCount = 12,        // graphic EQs, wire channel 43 + e
        ToneBands = 9,
        ToneChannelBase = 43,
        MixBusCount = 10,      // SUB1-SUB8, AUX1-AUX2
        MixEditLinked = 127,   // the mix-edit flag of a bus the operator links to main
        UserModeCount = 12,    // the mixer's user modes 1-12
        NameCount = 100,
        SceneSize = 2740,
        DumpSize = 2934,
        FreqIndexMax = 2855
    };

    // ---- channel records and global state ----
    static InputChannelData inputChannels[InputCount];
    static EffectChannelData effectChannels[EffectCount];
    static OutputChannelData outputChannels[OutputCount];
    static int toneGain[ToneCount][ToneBands];
    static int toneInsert[ToneCount];   // 1-24 = mono input channel + 1, 0 = none
    static int userMode;
    static int sequence;
    static int currentChannel;
    static int playDevice;
    static int recordDevice;
    static int mp3PlayMode;
    static int footSwitch1;
    static int footSwitch2;
    static int mixEditFlags[MixBusCount];
    static float mixEditRatios[MixBusCount];
    static NetworkSettings networkSettings;
    static QString customChannelNames[NameCount];
    static QByteArray presetBuffer;
    static QString titleText;
    static QString versionText;
    static QString dateText;

    // toneGain and toneInsert seen as one run of 120 entries: 0-107 the gains
    // EQ by EQ, 108 + e the insertion of EQ e. Null outside 0-119.
    static int *toneSlot(int flatIndex);
    // effectParam slot (0-7) that holds parameter position 0-2 of an effect
    // program on processor fx (0-3 = FX1-FX4); -1 when the program has none.
    static int effectParamSlot(int fx, int program, int position);

    // The record of channel ch when it is a channel of that kind, else null.
    static InputChannelData *inputRecord(int ch);     // 0-27
    static EffectChannelData *effectRecord(int ch);   // 28-31
    static OutputChannelData *outputRecord(int ch);   // 32-42
    // One channel's record copied onto another of its kind; the strip values
    // (mute, PFL, fader) of the target stay its own.
    template <class Record>
    static void copyKeepingStrip(const Record &from, Record &to)
    {
        const int mute = to.mute;
        const int pfl = to.pfl;
        const int fader = to.fader;
        to = from;
        to.mute = mute;
        to.pfl = pfl;
        to.fader = fader;
    }
    // Calls f with the record of channel ch (0-42), whatever its kind, for
    // fields all three kinds have; false, and f not called, for any other ch.
    template <class F>
    static bool withRecord(int ch, F &&f)
    {
        if (InputChannelData *in = inputRecord(ch))
            f(*in);
        else if (EffectChannelData *fx = effectRecord(ch))
            f(*fx);
        else if (OutputChannelData *out = outputRecord(ch))
            f(*out);
        else
            return false;
        return true;
    }

    // ---- command frames ----
    // Advances sequence (1-250, wrapping to 1) on every call; returns the
    // whole frame, or an empty array for a type/channel/slot that has none.
    static QByteArray buildCommand(int type, int ch, int a, int b);
    // Builds a command and hands it, with the ack it waits for, to sender's
    // CommunicationWrite signal; false when the builder makes no frame.
    template <class Sender>
    static bool emitCommand(Sender *sender, int type, int ch, int a = -1, int b = -1)
    {
        // The frame first: building it takes the sequence number its ack carries.
        const QByteArray frame = buildCommand(type, ch, a, b);
        if (frame.isEmpty())
            return false;
        const QByteArray ack = expectedAck();
        emit sender->CommunicationWrite(ack, frame);
        return true;
    }
    // 65 82 48 and the current sequence number.
    static QByteArray expectedAck();
    // Frame builders: header, current sequence, length (body + 1), body, checksum.
    static QByteArray buildRawFrame(const QByteArray &body);
    static QByteArray buildCodeFrame(int code, const QByteArray &data);
    static QByteArray buildParamFrame(int ch, int code, const QByteArray &data);
    static QByteArray buildEqFrame(int ch, int code, int band, const QByteArray &data);

    // ---- conversions ----
    static int freqIndexToHz(int index);
    static int hzToFreqIndex(int hz);
    static float gainIndexToDb(int index);
    static int dbToGainIndex(float db);

    // ---- label texts ----
    static QString faderDbText(int value);
    static QString inputGainText(int value);
    static QString panText(int value);
    static QString thresholdText(int value);
    static QString ratioText(int value);
    static QString mfText(int value);
    static QString timeText(int seconds);

    static void setFaderLabel(QLabel *label, int value);
    static void setRevColourLabel(QLabel *label, int value);
    static void setRevDecayLabel(QLabel *label, int value);
    static void setFx4RevDecayLabel(int program, QLabel *label, int value);
    static void setEchoDelayLabel(QLabel *label, int value);
    static void setFx4EchoDelayLabel(int program, QLabel *label, int value);
    static void setEchoRepeatLabel(QLabel *label, int value);
    static void setFrequenceLabel(QLabel *label, int value);
    static void setFx4FrequenceLabel(int program, QLabel *label, int value);
    static void setDepthLabel(QLabel *label, int value);
    static void setPreDelayLabel(int program, QLabel *label, int value);
    static void setDampLabel(QLabel *label, int value);

    // ---- scene block (preset file, upload body) ----
    static QByteArray sceneToBytes();
    // Reads a block of exactly SceneSize bytes; any other size changes
    // nothing and gives false.
    static bool sceneFromBytes(const QByteArray &block);

    // ---- device dump ----
    // Body after F2 00. Shorter than DumpSize: store unchanged, false.
    static bool parseDeviceDump(const QByteArray &body);

    // ---- channel-name file ----
    static QString customNamesFile();   // "./translations/CustomName.ini"
    static void saveCustomNames(const QString &path);
    static void loadCustomNames(const QString &path);
    // 1 when the file cannot be opened, 0 after writing (emptied first).
    static int writeTextFile(const QString &path, const QString &text);

    // ---- utilities ----
    // The switch looks of setOnOffStyle: green on, transparent off; the
    // channel editors use them for their other switches too.
    static constexpr const char *SwitchOnStyle =
        "QToolButton{    border-radius: 3px;    color:rgb(150,150,150);    border: 1px solid rgb(50,50,50);"
        "    background-color: rgb(41, 83, 41);}QToolButton:hover{    background-color: rgb(49, 100, 49);}"
        "QToolButton:pressed{    background-color: rgb(49, 100, 49);}";
    static constexpr const char *SwitchOffStyle =
        "QToolButton{    border: 1px solid rgb(50,50,50);    border-radius: 3px;    color: rgb(150,150,150);"
        "    background-color: rgba(83, 26, 26,0);}QToolButton:hover{    border: 1px solid rgb(150,150,150);}"
        "QToolButton:pressed{    border: 1px solid rgb(150,150,150);}";
    // Sets a style sheet unless the widget has that text already: each set
    // re-parses and re-polishes, and refreshes mostly find the look in place.
    static void setSheet(QWidget *widget, const QString &sheet);
    static void setSheet(QWidget *widget, const char *latin1Sheet);
    static int setOnOffStyle(int flag, QAbstractButton *button);
    static int setOutputOnOffStyle(int flag, QAbstractButton *button);
    static void setPrePostStyle(int flag, QAbstractButton *button);
    static void resetEq(int *gain, int *freq, int *q, int bands);
    // Every bus linked to the main fader takes its ratio x the main fader;
    // run after any change of a fader, the operator's or the mixer's.
    static void applyMainLink();
    // Whether bus (0-9) is linked to the main fader: its mix-edit flag is not 0.
    static bool linkedToMain(int bus);
    // Raises, restores and activates the window; 1 when there was one, 0 for null.
    static int bringToFront(QWidget *window);
    // New QFile owned by the caller, opened in mode: ReadOnly for reading
    // (never creates, and regular files only: a FIFO, device or folder is
    // left closed); any writing mode also creates and truncates.
    static QFile *openFile(const QString &path, QIODevice::OpenMode mode = QIODevice::ReadOnly);
};

#endif // ALLDATA_H
