#ifndef MESSAGERESULT_H
#define MESSAGERESULT_H

#include <QString>
#include <QVector>

#include <optional>

// What one message from the mixer asks of the main window once
// MixerMessage::handle has checked it and written it into the store.
//
// The window reads it like this:
//  - kind says which message it was. It is set whenever the code (and the
//    sub-code of F1, F2, FE, FF) is known, even when the message was
//    rejected, so that a wait the message would have ended still ends.
//  - reject says why nothing was done (None: accepted). A rejected message
//    changed nothing in the store and asks for nothing else; its syncs are
//    empty.
//  - syncs: the (code, channel, index) triples to emit with
//    Synchronized_sign, in order.
//  - the remaining fields are the reactions; each is named after what the
//    window does with it and keeps its "nothing to do" value otherwise.
struct MessageResult
{
    enum class Kind {
        Unknown,            // a code the mixer does not send to us, or an unused sub-code
        Push,               // single-parameter push (codes 01-26)
        Identity,           // F7: identityMatches
        LinkTypeRequest,    // FF F7: answer with the link type
        ConnectResult,      // F1 F0 s: status
        DspReport,          // F1 00 s: status
        SceneUploadResult,  // F1 F2 s: status
        EffectRecallResult, // F1 1F c s: effectProgram, status
        FullState,          // F2 00: store loaded, syncMenus
        AllFaders,          // F2 01
        EqGains,            // F2 09
        FxSends,            // F2 11
        AuxSends,           // F2 14
        EffectProgramData,  // F2 A0: channel, enterCurrentChannel
        Status,             // F5: status frame fields, meters stored
        ChannelCopy,        // F6: channel (target), refreshCopyTarget, showCopyDone
        EqReset,            // FD: channel, updateChart
        PlayMode,           // FE 04: playMode
        MixEdit,            // 1B: syncMixEdit
        FootSwitch,         // 22: menuToCheck
        RecordDevice,       // 25: menuToCheck
        PlayDevice          // 26: menuToCheck
    };

    enum class Reject {
        None,           // accepted
        NotConnected,   // only handled while connected
        Unexpected,     // effect-program answer without a program change of ours
        TooShort,       // shorter than its layout
        OutOfRange,     // a channel, slot or bus index outside its array
        Unhandled       // unknown code or sub-code, or a value the message ignores
    };

    // Menu entry to check after a foot-switch or device message (checking
    // one entry of an exclusive group unchecks its partner).
    enum class MenuEntry {
        None,
        FX1, FX2, FX1_FX2,      // foot switch 1 = 1, 2, 3
        FX3, FX4, FX3_FX4,      // foot switch 2 = 1, 2, 3
        Mp3Record, UsbRecord,   // record device 1, 2
        Mp3Play, UsbPlay        // play device 1, 2
    };

    struct Sync
    {
        int code;
        int channel;
        int index;
        bool operator==(const Sync &o) const
        {
            return code == o.code && channel == o.channel && index == o.index;
        }
    };

    // Fields of a status body (the bytes after F5); a field is empty when
    // the body is too short to carry it or the frame's own bytes end the
    // MP3 part early (presence 0; idle state 4 has no time and no song).
    // Meter levels are already in the store.
    struct StatusFrame
    {
        std::optional<int> mainLeft;     // byte 43
        std::optional<int> mainRight;    // byte 53
        std::optional<int> mp3Present;   // byte 54
        std::optional<int> mp3State;     // byte 55
        std::optional<int> fileCount;    // bytes 56-57, set together with currentFile
        std::optional<int> currentFile;  // bytes 58-59
        // Set only when the time text can be built: while recording the
        // time alone, otherwise time together with totalTime.
        std::optional<int> time;         // bytes 60-61
        std::optional<int> totalTime;    // bytes 62-63, not while recording
        std::optional<QString> songName; // UTF-8 name, without the label prefix
        int meterBytes = 0;              // how many of bytes 0-52 were stored
    };

    Kind kind = Kind::Unknown;
    Reject reject = Reject::Unhandled;
    bool accepted() const { return reject == Reject::None; }

    QVector<Sync> syncs;

    int status = -1;                // F1: the status byte
    int effectProgram = -1;         // F1 1F: c, to pass on in FF F2 A0 00 c
    bool identityMatches = false;   // F7 0F 32: send F0 7F; otherwise fault -4
    bool syncMenus = false;         // run syncMenusFromData
    bool syncMixEdit = false;       // run syncMixEditState
    bool enterCurrentChannel = false; // enterInterface(AllData::currentChannel)
    int channel = -1;               // F2 A0, F6 target, FD channel
    bool refreshCopyTarget = false; // F6: enterChannel(channel) or SelectView::refreshAll
    bool showCopyDone = false;      // F6: about box "复制完成! "
    bool updateChart = false;       // FD: MainView::updateChart(channel) if the channel page shows
    int playMode = -1;              // FE 04: Mp3PlayMode(playMode)
    MenuEntry menuToCheck = MenuEntry::None;
    StatusFrame statusFrame;        // F5
};

#endif // MESSAGERESULT_H
