#ifndef MESSAGECODE_H
#define MESSAGECODE_H

// First body byte of every frame; the same codes serve both directions.
enum MessageCode {
    MsgFader = 0x01,
    MsgMute = 0x02,
    MsgPfl = 0x03,
    MsgLowCutFreq = 0x04,
    MsgHighCutFreq = 0x05,
    MsgLowCutType = 0x06,
    MsgHighCutType = 0x07,
    MsgEqSwitch = 0x08,
    MsgEqBand = 0x09,       // sent: ch band Q gain hi lo; pushed: ch band gain Q hi lo
    MsgCompSwitch = 0x0A,
    MsgCompParams = 0x0B,
    MsgGateSwitch = 0x0C,
    MsgGateParams = 0x0D,
    MsgDelay = 0x0E,
    MsgBandShape = 0x0F,
    MsgPan = 0x10,
    MsgFxSend = 0x11,
    MsgToMain = 0x12,
    MsgSubAssign = 0x13,
    MsgAuxSend = 0x14,
    MsgAuxPrePost = 0x15,
    MsgPhantom = 0x16,
    MsgMf = 0x17,           // pushed by the mixer; sent as MsgMfSet
    MsgPhase = 0x18,
    MsgInputGain = 0x19,
    MsgMixEdit = 0x1B,
    MsgEffectProgram = 0x1F,
    MsgEffectParam = 0x20,
    MsgSaveEffect = 0x21,
    MsgFootSwitch = 0x22,
    MsgToneGain = 0x23,
    MsgToneInsert = 0x24,
    MsgRecordDevice = 0x25,
    MsgPlayDevice = 0x26,
    MsgMfSet = 0x2B,

    MsgConnect = 0xF0,
    MsgResult = 0xF1,
    MsgBulk = 0xF2,
    MsgUserMode = 0xF3,
    MsgStatus = 0xF5,
    MsgCopyChannel = 0xF6,
    MsgIdentify = 0xF7,
    MsgHeartbeat = 0xFA,
    MsgEqReset = 0xFD,
    MsgMp3 = 0xFE,
    MsgRequest = 0xFF
};

// Last byte of a MsgResult: how the mixer's operation went.
enum ResultStatus {
    ResultDone = 0x7F,
    ResultFailed = 0x7E,
    ResultWorking = 0x00    // still working: another result follows
};

// Second byte of a MsgResult: the operation it reports on, besides
// MsgConnect, MsgBulk (the scene upload) and MsgEffectProgram.
enum ResultOperation {
    ResultDspInit = 0x00    // the mixer initialising its DSP
};

// Second byte of a MsgBulk frame: the block that follows.
enum BulkBlock {
    BulkState = 0x00,           // sent: the scene block; received: the device dump
    BulkFaders = 0x01,
    BulkEqGains = 0x09,
    BulkFxSends = 0x11,
    BulkAuxSends = 0x14,
    BulkEffectProgram = 0xA0    // the data of one effect program
};

// Second byte of a MsgMp3 frame.
enum Mp3Operation {
    Mp3OpPrevious = 0x00,
    Mp3OpNext = 0x01,
    Mp3OpPlayPause = 0x02,
    Mp3OpRecord = 0x03,
    Mp3OpPlayMode = 0x04    // followed by the mode; the mixer reports its own the same way
};

// The MP3 state byte of a MsgStatus frame.
enum Mp3State {
    Mp3Playing = 1,
    Mp3Paused = 2,
    Mp3Recording = 3,
    Mp3Idle = 4             // no time and no song follow
};

// The link type the PC answers a MsgRequest MsgIdentify with.
enum LinkType {
    LinkTypeSerial = 1,
    LinkTypeNetwork = 2
};

#endif // MESSAGECODE_H
