/*
 * Decodes one frame payload from the mixer (code byte first), writes what it carries into the
 * AllData store, and describes the follow-up the window must do as a MessageResult. handle
 * dispatches on the first byte: any code with a push length goes to handlePush, and the others go
 * to per-code handlers that check connection, the pending effect change and length before they
 * write. applyStatusBody unpacks the meter and MP3 fields of a status body. effectParamSlot maps a
 * parameter position to a record slot, and the text helpers build the MP3 labels from the status
 * values.
 */
#include "mixermessage.h"

#include "alldata.h"
#include "parametertable.h"

#include <QCoreApplication>

#include <iterator>

namespace {

using In = InputChannelData;
using Fx = EffectChannelData;
using Result = MessageResult;

// Every byte read through here has been length-checked by its caller.
int byteAt(const QByteArray &p, int i)
{
    // The quint8 cast keeps bytes 0x80-0xFF in 0-255 instead of letting them sign-extend from
    // char.
    return quint8(p.at(i));
}

int wordAt(const QByteArray &p, int i)
{
    // High byte first: bytes 0x01 0x2C give 300.
    return byteAt(p, i) * 256 + byteAt(p, i + 1);
}

// Every other field keeps its default, so a rejection carries no syncs and no reactions.
Result rejected(Result::Kind kind, Result::Reject why)
{
    Result r;
    r.kind = kind;
    r.reject = why;
    return r;
}

Result accepted(Result::Kind kind)
{
    Result r;
    r.kind = kind;
    r.reject = Result::Reject::None;
    return r;
}

// ---- single-parameter pushes ----

// Shortest payload of each push, code byte included; 0 = not a push. The
// parameters the table decodes take theirs from it.
int pushLength(int code)
{
    // Table parameters take precedence, and only codes the table does not know fall back to the
    // switch. A nonzero length is also what handle uses to treat a code as a push.
    if (const int n = ParameterTable::pushLength(code))
        return n;
    switch (code) {
    case MsgToneInsert:
        return 3;
    case MsgToneGain:
        return 4;
    case MsgEffectParam:
        return 5;
    default:
        return 0;
    }
}

Result handlePush(const QByteArray &p, bool connected)
{
    const int code = byteAt(p, 0);
    // Connection is checked before length, so a short push that arrives while disconnected reports
    // NotConnected.
    if (!connected)
        return rejected(Result::Kind::Push, Result::Reject::NotConnected);
    if (p.size() < pushLength(code))
        return rejected(Result::Kind::Push, Result::Reject::TooShort);

    // Byte 1 is taken as the channel for every kind of push.
    const int ch = byteAt(p, 1);
    int index = 0;

    switch (code) {
    case MsgEffectParam:
        // When effectRecord gives no record, the value is dropped, but the push is still accepted
        // and its sync still emitted.
        if (Fx *fx = AllData::effectRecord(ch)) {
            // Byte 3 is the parameter position. The slot follows the record's current effectType,
            // so the same position can land in a different slot after a program change.
            const int slot = MixerMessage::effectParamSlot(ch, fx->effectType, byteAt(p, 3));
            if (slot >= 0)
                fx->effectParam[slot] = byteAt(p, 4);
        }
        break;
    case MsgToneGain:
        // The table's cells check the graphic EQ and the band.
        index = byteAt(p, 2);
        if (int *cell = ParameterTable::pushedField(code, ch, index))
            *cell = byteAt(p, 3);
        break;
    case MsgToneInsert:
        index = byteAt(p, 2);   // the signal carries the value
        // The pushed value is stored in cell 0 and is also carried as the sync's index.
        if (int *cell = ParameterTable::pushedField(code, ch, 0))
            *cell = index;
        break;
    default:
        // Every other code that reaches here is a table parameter.
        index = ParameterTable::storePush(p);
        // A fader the mixer moved leaves the buses linked to main as the
        // operator's own move would: a linked bus's pushed value included.
        if (ParameterTable::pushedRow(code)->movesLinkedBuses)
            AllData::applyMainLink();
        break;
    }
    // Every accepted push yields exactly one sync (code, channel, index), even when no cell was
    // written.
    Result r = accepted(Result::Kind::Push);
    r.syncs.append({ code, ch, index });
    return r;
}

// ---- F1 results ----

Result handleResult(const QByteArray &p, bool connected, bool effectPending)
{
    // Code and operation byte are both needed to choose the kind; anything shorter stays Unknown.
    if (p.size() < 2)
        return rejected(Result::Kind::Unknown, Result::Reject::TooShort);
    Result::Kind kind;
    int need = 3;
    // The effect recall carries the program number before its status, so it needs 4 bytes where
    // the others need 3.
    switch (byteAt(p, 1)) {
    case MsgConnect: kind = Result::Kind::ConnectResult; break;
    case ResultDspInit: kind = Result::Kind::DspReport; break;
    case MsgBulk: kind = Result::Kind::SceneUploadResult; break;
    case MsgEffectProgram: kind = Result::Kind::EffectRecallResult; need = 4; break;
    default:
        return rejected(Result::Kind::Unknown, Result::Reject::Unhandled);
    }
    // Only the effect-recall answer depends on the connection and on a program change we started;
    // the other results are accepted at any time.
    if (kind == Result::Kind::EffectRecallResult) {
        if (!connected)
            return rejected(kind, Result::Reject::NotConnected);
        if (!effectPending)
            return rejected(kind, Result::Reject::Unexpected);
    }
    if (p.size() < need)
        return rejected(kind, Result::Reject::TooShort);
    // Example: F1 1F 05 7F gives effectProgram 5 and status ResultDone.
    Result r = accepted(kind);
    if (kind == Result::Kind::EffectRecallResult) {
        r.effectProgram = byteAt(p, 2);
        r.status = byteAt(p, 3);
    } else {
        r.status = byteAt(p, 2);
    }
    return r;
}

// ---- F2 blocks ----

Result handleEffectProgramData(const QByteArray &p, bool connected, bool effectPending)
{
    const Result::Kind kind = Result::Kind::EffectProgramData;
    if (!connected)
        return rejected(kind, Result::Reject::NotConnected);
    if (!effectPending)
        return rejected(kind, Result::Reject::Unexpected);
    // F2 A0 x ch program type params...
    if (p.size() < 6)
        return rejected(kind, Result::Reject::TooShort);
    const int ch = byteAt(p, 3);
    Fx *fx = AllData::effectRecord(ch);
    if (!fx)
        return rejected(kind, Result::Reject::OutOfRange);
    const int type = byteAt(p, 5);
    // Positions 0-2 map to slots through the type in byte 5, not the stored type. Positions
    // without a slot are skipped, so count is the number of parameter bytes expected after byte 5.
    int targets[3];
    int count = 0;
    for (int pos = 0; pos < 3; ++pos) {
        const int slot = MixerMessage::effectParamSlot(ch, type, pos);
        if (slot >= 0)
            targets[count++] = slot;
    }
    // Length is checked again once count is known, so the record is written only when every
    // parameter byte is present. For example, if two positions have slots, 8 bytes are needed.
    if (p.size() < 6 + count)
        return rejected(kind, Result::Reject::TooShort);
    // Byte 4 fills only userProgram; the other three program bytes keep their values.
    fx->userProgram = quint8(byteAt(p, 4));
    fx->effectType = type;
    for (int i = 0; i < count; ++i)
        fx->effectParam[targets[i]] = byteAt(p, 6 + i);
    Result r = accepted(kind);
    r.channel = ch;
    r.enterCurrentChannel = true;
    return r;
}

Result handleBulk(const QByteArray &p, bool connected, bool effectPending)
{
    if (p.size() < 2)
        return rejected(Result::Kind::Unknown, Result::Reject::TooShort);
    const int sub = byteAt(p, 1);

    // The device dump needs only the size check and a successful parse; unlike the other blocks,
    // it has no connection check.
    if (sub == BulkState) {
        const Result::Kind kind = Result::Kind::FullState;
        if (p.size() < 2 + AllData::DumpSize || !AllData::parseDeviceDump(p.mid(2)))
            return rejected(kind, Result::Reject::TooShort);
        Result r = accepted(kind);
        r.syncMenus = true;
        return r;
    }
    // The effect-program block runs its own connection and pending checks.
    if (sub == BulkEffectProgram)
        return handleEffectProgramData(p, connected, effectPending);

    Result::Kind kind;
    int need;
    switch (sub) {
    // need counts the code, the sub-code and one selector byte, then one byte per channel:
    // ChannelCount faders, 16 input fx sends, and an aux send for every channel below FirstOutput.
    case BulkFaders: kind = Result::Kind::AllFaders; need = 3 + AllData::ChannelCount; break;
    case BulkEqGains: kind = Result::Kind::EqGains; need = 4; break;   // gains checked by channel
    case BulkFxSends: kind = Result::Kind::FxSends; need = 3 + 16; break;
    case BulkAuxSends: kind = Result::Kind::AuxSends; need = 3 + AllData::FirstOutput; break;
    default:
        return rejected(Result::Kind::Unknown, Result::Reject::Unhandled);
    }
    if (!connected)
        return rejected(kind, Result::Reject::NotConnected);
    if (p.size() < need)
        return rejected(kind, Result::Reject::TooShort);

    Result r = accepted(kind);
    switch (sub) {
    case BulkFaders:
        // The selector must be 0; any other value is rejected before a fader is written.
        if (byteAt(p, 2) != 0)
            return rejected(kind, Result::Reject::Unhandled);
        for (int ch = 0; ch < AllData::ChannelCount; ++ch)
            AllData::withRecord(ch, [&](auto &r) { r.fader = byteAt(p, 3 + ch); });
        // Runs after every fader is written, so linked buses follow the new values.
        AllData::applyMainLink();
        // A single sync on the table's block channel stands for the whole fader block.
        r.syncs.append({ MsgFader, ParameterTable::row(CmdFader)->blockChannel, 0 });
        break;
    case BulkEqGains: {
        const int ch = byteAt(p, 2);
        int *gains = nullptr;
        int count = 0;   // every gain slot: 5, or 15 on outputs
        // withRecord returns false for a channel without a record. The lambda keeps a pointer into
        // the record's own array, so the writes below go straight into the store.
        if (!AllData::withRecord(ch, [&](auto &r) { gains = r.eqGain; count = int(std::size(r.eqGain)); }))
            return rejected(kind, Result::Reject::OutOfRange);
        // A gain list cut short is dropped whole, like the other blocks.
        if (byteAt(p, 3) == 0x01) {
            if (p.size() < 4 + count)
                return rejected(kind, Result::Reject::TooShort);
            for (int i = 0; i < count; ++i)
                gains[i] = byteAt(p, 4 + i);
            // Pages redraw one band per signal: announce every band, band 1
            // last, so none keeps a gain the store no longer holds.
            for (int i = count - 1; i > 0; --i)
                r.syncs.append({ MsgEqBand, ch, i });
        }
        // Band 0 is synced even when byte 3 is not 0x01 and no gain was written.
        r.syncs.append({ MsgEqBand, ch, 0 });
        break;
    }
    case BulkFxSends: {
        const int k = byteAt(p, 2);
        // k is a byte, so only the upper bound needs checking.
        if (k >= AllData::EffectCount)
            return rejected(kind, Result::Reject::OutOfRange);
        // Only input records 0-15 take the send; higher channels keep theirs.
        for (int ch = 0; ch < 16; ++ch)
            AllData::inputChannels[ch].fxSend[k] = byteAt(p, 3 + ch);
        r.syncs.append({ MsgFxSend, ParameterTable::row(CmdFxSend)->blockChannel, 0 });
        break;
    }
    case BulkAuxSends: {
        const int k = byteAt(p, 2);
        if (k >= 2)
            return rejected(kind, Result::Reject::OutOfRange);
        // Each channel below FirstOutput gets an input record or, where inputRecord gives none, an
        // effect record.
        for (int ch = 0; ch < AllData::FirstOutput; ++ch) {
            const int v = byteAt(p, 3 + ch);
            if (In *in = AllData::inputRecord(ch))
                in->auxSend[k] = v;
            else
                AllData::effectRecord(ch)->auxSend[k] = v;
        }
        r.syncs.append({ MsgAuxSend, ParameterTable::row(CmdAuxSend)->blockChannel, 0 });
        break;
    }
    }
    return r;
}

// ---- system messages ----

Result handleCopy(const QByteArray &p)
{
    const Result::Kind kind = Result::Kind::ChannelCopy;
    if (p.size() < 3)
        return rejected(kind, Result::Reject::TooShort);
    const int source = byteAt(p, 1);
    const int target = byteAt(p, 2);
    const auto isSub = [](int ch) { return ch >= AllData::FirstOutput && ch < AllData::FirstAux; };
    // Copies only between two mono inputs or between two sub outputs. Any other pair is still
    // accepted but leaves the store unchanged.
    if (source < AllData::MonoCount && target < AllData::MonoCount)
        AllData::copyKeepingStrip(AllData::inputChannels[source], AllData::inputChannels[target]);
    else if (isSub(source) && isSub(target))
        AllData::copyKeepingStrip(*AllData::outputRecord(source), *AllData::outputRecord(target));
    // The mixer reports its copy done whatever the channels; so do we.
    Result r = accepted(kind);
    r.channel = target;
    r.refreshCopyTarget = true;
    r.showCopyDone = true;
    return r;
}

Result handleEqReset(const QByteArray &p)
{
    const Result::Kind kind = Result::Kind::EqReset;
    if (p.size() < 2)
        return rejected(kind, Result::Reject::TooShort);
    const int ch = byteAt(p, 1);
    // Four bands on the five-slot records: slot 4 keeps its value.
    const bool known = AllData::withRecord(ch, [](auto &r) {
        const int cells = int(std::size(r.eqGain));
        // Example: an input record (5 slots) resets 4 bands, and an output record with 15 slots
        // resets all 15.
        AllData::resetEq(r.eqGain, r.eqFreq, r.eqQ, cells == 5 ? 4 : cells);
    });
    if (!known)
        return rejected(kind, Result::Reject::OutOfRange);
    Result r = accepted(kind);
    r.channel = ch;
    r.updateChart = true;
    return r;
}

Result handleMp3(const QByteArray &p)
{
    if (p.size() < 2)
        return rejected(Result::Kind::Unknown, Result::Reject::TooShort);
    // Other FE sub-codes are reported as Unknown, not as PlayMode.
    if (byteAt(p, 1) != Mp3OpPlayMode)
        return rejected(Result::Kind::Unknown, Result::Reject::Unhandled);
    const Result::Kind kind = Result::Kind::PlayMode;
    if (p.size() < 3)
        return rejected(kind, Result::Reject::TooShort);
    AllData::mp3PlayMode = byteAt(p, 2);
    Result r = accepted(kind);
    r.playMode = AllData::mp3PlayMode;
    return r;
}

Result handleMixEdit(const QByteArray &p)
{
    const Result::Kind kind = Result::Kind::MixEdit;
    // Byte 1 is skipped; the flags start at byte 2, one per mix bus.
    if (p.size() < 2 + AllData::MixBusCount)
        return rejected(kind, Result::Reject::TooShort);
    for (int i = 0; i < AllData::MixBusCount; ++i)
        AllData::mixEditFlags[i] = byteAt(p, 2 + i);
    Result r = accepted(kind);
    r.syncMixEdit = true;
    return r;
}

Result handleFootSwitch(const QByteArray &p)
{
    using Entry = Result::MenuEntry;
    static const Entry switch1[3] = { Entry::FX1, Entry::FX2, Entry::FX1_FX2 };
    static const Entry switch2[3] = { Entry::FX3, Entry::FX4, Entry::FX3_FX4 };
    const Result::Kind kind = Result::Kind::FootSwitch;
    if (p.size() < 3)
        return rejected(kind, Result::Reject::TooShort);
    const int ch = byteAt(p, 1);
    const int v = byteAt(p, 2);
    const Entry *entries;
    // FX1-FX2 carry foot switch 1, FX3-FX4 foot switch 2.
    if (ch < AllData::FootSwitch2Channel) {
        AllData::footSwitch1 = v;
        entries = switch1;
    } else if (ch < AllData::FirstOutput) {
        AllData::footSwitch2 = v;
        entries = switch2;
    } else {
        return rejected(kind, Result::Reject::OutOfRange);
    }
    Result r = accepted(kind);
    // Values outside 1-3 are stored but check no menu entry. Example: a foot-switch-2 channel with
    // v = 2 checks FX4.
    if (v >= 1 && v <= 3)
        r.menuToCheck = entries[v - 1];
    return r;
}

Result handleDevice(const QByteArray &p)
{
    using Entry = Result::MenuEntry;
    // One handler serves both 25 and 26; byte 0 chooses the store field and the menu entries, and
    // byte 1 is never read.
    const bool record = byteAt(p, 0) == MsgRecordDevice;
    const Result::Kind kind = record ? Result::Kind::RecordDevice : Result::Kind::PlayDevice;
    if (p.size() < 3)
        return rejected(kind, Result::Reject::TooShort);
    const int v = byteAt(p, 2);
    (record ? AllData::recordDevice : AllData::playDevice) = v;
    Result r = accepted(kind);
    if (v == 1)
        r.menuToCheck = record ? Entry::Mp3Record : Entry::Mp3Play;
    else if (v == 2)
        r.menuToCheck = record ? Entry::UsbRecord : Entry::UsbPlay;
    return r;
}

Result handleIdentity(const QByteArray &p)
{
    const Result::Kind kind = Result::Kind::Identity;
    if (p.size() < 3)
        return rejected(kind, Result::Reject::TooShort);
    Result r = accepted(kind);
    // Only those two exact bytes match; any other pair is still accepted, with identityMatches
    // false.
    r.identityMatches = byteAt(p, 1) == 0x0F && byteAt(p, 2) == 0x32;
    return r;
}

Result handleRequest(const QByteArray &p)
{
    if (p.size() < 2)
        return rejected(Result::Kind::Unknown, Result::Reject::TooShort);
    if (byteAt(p, 1) != MsgIdentify)
        return rejected(Result::Kind::Unknown, Result::Reject::Unhandled);
    return accepted(Result::Kind::LinkTypeRequest);
}

// Messages of this group are handled only while connected.
Result connectedOnly(Result::Kind kind, bool connected, Result (*handler)(const QByteArray &),
                     const QByteArray &p)
{
    // Connection is checked before the handler runs, so a short message that arrives while
    // disconnected reports NotConnected, not TooShort.
    if (!connected)
        return rejected(kind, Result::Reject::NotConnected);
    return handler(p);
}

} // namespace

MessageResult MixerMessage::handle(const QByteArray &payload, bool connected, bool effectProgramPending)
{
    // An empty payload has no code byte to dispatch on.
    if (payload.isEmpty())
        return rejected(Result::Kind::Unknown, Result::Reject::TooShort);
    const int code = byteAt(payload, 0);
    // Push codes are tested before the switch, so any code that has a push length never reaches
    // the cases below.
    if (pushLength(code) > 0)
        return handlePush(payload, connected);

    switch (code) {
    case MsgResult:
        return handleResult(payload, connected, effectProgramPending);
    case MsgBulk:
        return handleBulk(payload, connected, effectProgramPending);
    case MsgIdentify:
        return handleIdentity(payload);
    case MsgRequest:
        return handleRequest(payload);
    case MsgStatus: {
        if (!connected)
            return rejected(Result::Kind::Status, Result::Reject::NotConnected);
        if (payload.size() < 2)
            return rejected(Result::Kind::Status, Result::Reject::TooShort);
        Result r = accepted(Result::Kind::Status);
        // The code byte is dropped, so the status body's byte indexes start at 0.
        r.statusFrame = applyStatusBody(payload.mid(1));
        return r;
    }
    case MsgCopyChannel:
        return connectedOnly(Result::Kind::ChannelCopy, connected, handleCopy, payload);
    case MsgEqReset:
        return connectedOnly(Result::Kind::EqReset, connected, handleEqReset, payload);
    case MsgMp3:
        // FE messages other than 04 are nothing, connected or not.
        if (payload.size() >= 2 && byteAt(payload, 1) != Mp3OpPlayMode)
            return rejected(Result::Kind::Unknown, Result::Reject::Unhandled);
        return connectedOnly(Result::Kind::PlayMode, connected, handleMp3, payload);
    case MsgMixEdit:
        return connectedOnly(Result::Kind::MixEdit, connected, handleMixEdit, payload);
    case MsgFootSwitch:
        return connectedOnly(Result::Kind::FootSwitch, connected, handleFootSwitch, payload);
    case MsgRecordDevice:
        return connectedOnly(Result::Kind::RecordDevice, connected, handleDevice, payload);
    case MsgPlayDevice:
        return connectedOnly(Result::Kind::PlayDevice, connected, handleDevice, payload);
    default:
        // Includes 1F, 21, 2B, F0, F3 and FA, which only we send.
        return rejected(Result::Kind::Unknown, Result::Reject::Unhandled);
    }
}

MessageResult::StatusFrame MixerMessage::applyStatusBody(const QByteArray &b)
{
    MessageResult::StatusFrame s;
    const int n = b.size();

    // Bytes 0-42: first meters of channels 0-42.
    for (int ch = 0; ch < AllData::ChannelCount && ch < n; ++ch)
        AllData::withRecord(ch, [&](auto &r) { r.meter[0] = byteAt(b, ch); });
    // Each later field is set only if the body reaches its byte; n > 43 means byte 43 is present.
    if (n > 43)
        s.mainLeft = byteAt(b, 43);
    // Bytes 44-52: second meters of 24-27, 28-31 and the main output.
    for (int i = 44; i <= 52 && i < n; ++i) {
        const int v = byteAt(b, i);
        // Bytes 44-47 go to the four input channels after the monos, 48-51 to the four effect
        // records, and 52 to the main output.
        if (i < 48)
            AllData::inputChannels[AllData::MonoCount + i - 44].meter[1] = v;
        else if (i < 52)
            AllData::effectChannels[i - 48].meter[1] = v;
        else
            AllData::outputChannels[AllData::MainChannel - AllData::FirstOutput].meter[1] = v;
    }
    // Example: a 50-byte body stores 50 meter bytes, and any body of 53 bytes or more reports 53.
    s.meterBytes = qMin(n, 53);
    if (n > 53)
        s.mainRight = byteAt(b, 53);
    if (n > 54)
        s.mp3Present = byteAt(b, 54);
    // Stops when the presence byte is missing or 0, or when no state byte follows it.
    if (!s.mp3Present || *s.mp3Present == 0 || n <= 55)
        return s;
    const int state = byteAt(b, 55);
    s.mp3State = state;
    // File count and current file both need bytes 56-59, so they are set together or not at all.
    if (n >= 60) {
        s.fileCount = wordAt(b, 56);
        s.currentFile = wordAt(b, 58);
    }
    if (state == Mp3Idle)
        return s;

    const bool recording = state == Mp3Recording;
    if (recording && n >= 62) {
        s.time = wordAt(b, 60);
    } else if (!recording && n >= 64) {
        s.time = wordAt(b, 60);
        s.totalTime = wordAt(b, 62);
    }
    // The name's length byte follows the times: byte 62 while recording, 64 otherwise. Example: a
    // 70-byte body while playing gives available = 5, so a length of 5 reads bytes 65-69 and a
    // length of 6 drops the name.
    const int nameAt = recording ? 62 : 64;
    if (n > nameAt) {
        const int length = qint8(b.at(nameAt));
        const int available = n - nameAt - 1;
        const char *name = b.constData() + nameAt + 1;
        // A length byte of 0x80 or more reads as negative: the name is the
        // rest of the body, up to a terminating NUL if there is one.
        if (length < 0)
            s.songName = QString::fromUtf8(name, int(qstrnlen(name, uint(available))));
        else if (length <= available)
            s.songName = QString::fromUtf8(name, length);
    }
    return s;
}

int MixerMessage::effectParamSlot(int channel, int effectType, int position)
{
    // The offset from FirstEffect gives the processor index that the AllData lookup takes.
    const int fx = channel - AllData::FirstEffect;
    if (fx < 0 || fx >= AllData::EffectCount)
        return -1;
    // On FX1-FX3 the programs start at 1; a type 0 carries no parameters.
    if (fx < 3 && effectType < 1)
        return -1;
    return AllData::effectParamSlot(fx, effectType, position);
}

QString MixerMessage::fileCountText(int fileCount, int currentFile)
{
    // A count of 0 gives the dash text. Otherwise, file 3 of 12 gives the label followed by "3/12
    // ".
    if (fileCount == 0)
        return QCoreApplication::translate("QLabel", "文件数:--");
    return QCoreApplication::translate("QLabel", "文件数:") + QString::number(currentFile)
        + QLatin1Char('/') + QString::number(fileCount) + QLatin1Char(' ');
}

QString MixerMessage::mp3TimeText(int state, int seconds, int totalSeconds)
{
    // Recording shows the elapsed time alone; during playback, a total of 0 shows the dash text.
    if (state == Mp3Recording)
        return QCoreApplication::translate("QLabel", "录音时间:") + AllData::timeText(seconds)
            + QLatin1Char(' ');
    if (totalSeconds == 0)
        return QCoreApplication::translate("QLabel", "播放时间:--");
    return QCoreApplication::translate("QLabel", "播放时间:") + AllData::timeText(seconds)
        + QLatin1Char('/') + AllData::timeText(totalSeconds) + QLatin1Char(' ');
}

QString MixerMessage::songText(const QString &name)
{
    // Ends with a space, like the other MP3 texts.
    return QCoreApplication::translate("QLabel", "歌曲:") + name + QLatin1Char(' ');
}
