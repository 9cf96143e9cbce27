#ifndef MIXERMESSAGE_H
#define MIXERMESSAGE_H

#include <QByteArray>
#include <QString>

#include "messageresult.h"

// Decodes every message the mixer sends and writes what it carries into the
// store (AllData). Each payload (code byte first) is checked for its length
// and for every index it carries before anything is read or stored; what
// does not fit changes nothing and comes back rejected. The main window
// emits the returned syncs and carries out the reactions; no widget is
// touched here. GUI thread only, like the store.
class MixerMessage
{
public:
    // One received payload.
    // connected: the window's connection state; pushes, status frames and
    //   most system messages are handled only while it is set.
    // effectProgramPending: set by the window from sending an effect-program
    //   change until its data (F2 A0) has arrived or the wait ended; F1 1F
    //   and F2 A0 count only while connected and this is set.
    static MessageResult handle(const QByteArray &payload, bool connected,
                                bool effectProgramPending = false);

    // A status body (payload without F5): stores the meter levels it
    // carries and returns its fields. Reads nothing past the end.
    static MessageResult::StatusFrame applyStatusBody(const QByteArray &body);

    // effectParam slot for parameter position 0-2 of an effect program on
    // effect channel 28-31, by the rules of the mixer's messages; -1 if none.
    static int effectParamSlot(int channel, int effectType, int position);

    // MP3 status texts (translated in the context "QLabel").
    // "文件数:" current "/" count " ", or "文件数:--" for no files.
    static QString fileCountText(int fileCount, int currentFile);
    // Recording (state 3): "录音时间:" time " ". Any other state:
    // "播放时间:" time "/" total " ", or "播放时间:--" for a total of 0.
    static QString mp3TimeText(int state, int seconds, int totalSeconds);
    // "歌曲:" name " "; the window shows it as plain text.
    static QString songText(const QString &name);
};

#endif // MIXERMESSAGE_H
