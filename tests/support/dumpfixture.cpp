/*
 * Maps each value of the mixer's full-state dump body onto its cell in the AllData store, so tests
 * can build dumps, compare a decoded dump with the store, and reset or snapshot the store. fields
 * makes one Field per dumped value: a name, its offset and width (1 or 2 bytes, high byte first)
 * in the body, and a getter and setter bound to the store cell's address. The effect section's
 * layout depends on each processor's program byte, so fieldsOf takes those bytes from a body and
 * bodyFromStore from the store's effectType before the list is built. patternBody, payload and
 * frame make input; mismatches, clearStore and snapshot check and reset the store around it.
 */
#include "dumpfixture.h"

#include "alldata.h"
#include "linkframe.h"

namespace {

using Field = DumpFixture::Field;

// The closures keep the cell's address and read or write it only when called, so a Field always
// sees the store's current value, not the value at the time fields ran.
void add(QVector<Field> &v, const QString &name, int offset, int &field, int width = 1)
{
    int *p = &field;
    v.append({ name, offset, width, [p] { return *p; }, [p](int x) { *p = x; } });
}

// The setter keeps only the low 8 bits: setting 300 stores 44.
void addByte(QVector<Field> &v, const QString &name, int offset, quint8 &field)
{
    quint8 *p = &field;
    v.append({ name, offset, 1, [p] { return int(*p); }, [p](int x) { *p = quint8(x); } });
}

// Channels are numbered 0-27 inputs, 28-31 effects, 32 and up outputs: c = 35 gives
// outputChannels[3]. The callers pass c up to 42, the eleventh output record.
int &muteOf(int c)
{
    if (c < 28)
        return AllData::inputChannels[c].mute;
    if (c < 32)
        return AllData::effectChannels[c - 28].mute;
    return AllData::outputChannels[c - 32].mute;
}

int &pflOf(int c)
{
    if (c < 28)
        return AllData::inputChannels[c].pfl;
    if (c < 32)
        return AllData::effectChannels[c - 28].pfl;
    return AllData::outputChannels[c - 32].pfl;
}

// Fader, cuts, EQ switch and bands as every channel record of the dump starts.
template <class Rec>
void channelHead(QVector<Field> &v, const QString &n, int base, Rec &r, int bands)
{
    add(v, n + ".fader", base + 0, r.fader);
    add(v, n + ".lowCutFreq", base + 1, r.lowCutFreq, 2);
    add(v, n + ".highCutFreq", base + 3, r.highCutFreq, 2);
    add(v, n + ".lowCutType", base + 5, r.lowCutType);
    add(v, n + ".highCutType", base + 6, r.highCutType);
    add(v, n + ".eqSwitch", base + 7, r.eqSwitch);
    // Each band takes four bytes from base + 8: gain, Q and a two-byte frequency. Band 2's gain is
    // at base + 16; four bands end at base + 24, fifteen at base + 68, where the outputs'
    // compressor starts.
    for (int b = 0; b < bands; ++b) {
        const QString s = QStringLiteral("[%1]").arg(b);
        add(v, n + ".eqGain" + s, base + 8 + 4 * b, r.eqGain[b]);
        add(v, n + ".eqQ" + s, base + 9 + 4 * b, r.eqQ[b]);
        add(v, n + ".eqFreq" + s, base + 10 + 4 * b, r.eqFreq[b], 2);
    }
}

template <class Rec>
void comp(QVector<Field> &v, const QString &n, int base, Rec &r)
{
    // Five consecutive bytes; inputs put them at base + 26 to 30, outputs at base + 68 to 72.
    add(v, n + ".compThreshold", base + 0, r.compThreshold);
    add(v, n + ".compRatio", base + 1, r.compRatio);
    add(v, n + ".compAttack", base + 2, r.compAttack);
    add(v, n + ".compRelease", base + 3, r.compRelease);
    add(v, n + ".compOn", base + 4, r.compOn);
}

// effectParam slots that follow the program number, by processor and program.
QVector<int> programSlots(int fx, int program)
{
    // Processors 0-2 share one mapping: program 7 gives slots {0, 1}, program 17 gives none. The
    // slot count is the number of dump bytes used after the program byte.
    if (fx < 3) {
        if (program <= 8)
            return { 0, 1 };
        if (program <= 12)
            return { 2, 3 };
        if (program <= 16)
            return { 4, 5 };
        return {};
    }
    // Only processor 3 reaches here; programs 10 and 16 are taken out of the ranges they would
    // otherwise fall in, so program 10 gives {6, 1, 7} and 16 gives {6, 2, 3}.
    if (program <= 5 || program == 10)
        return { 6, 1, 7 };
    if (program <= 9 || program == 16)
        return { 6, 2, 3 };
    if (program <= 15)
        return { 4, 5 };
    return {};
}

// Two-byte values are high byte first: 0x01 0x2C reads as 300.
int valueAt(const QByteArray &body, int offset, int width)
{
    const int hi = quint8(body.at(offset));
    return width == 1 ? hi : hi * 256 + quint8(body.at(offset + 1));
}

template <class T>
void appendRaw(QByteArray &out, const T &object)
{
    // Copies the object's in-memory bytes, so two snapshots compare equal only when every byte of
    // these objects matches.
    out.append(reinterpret_cast<const char *>(&object), int(sizeof(object)));
}

} // namespace

QVector<Field> DumpFixture::fields(const std::array<int, 4> &programs)
{
    QVector<Field> v;
    add(v, "userMode", 0, AllData::userMode);
    add(v, "footSwitch1", 1, AllData::footSwitch1);
    add(v, "footSwitch2", 2, AllData::footSwitch2);
    add(v, "mp3PlayMode", 3, AllData::mp3PlayMode);
    add(v, "recordDevice", 4, AllData::recordDevice);
    add(v, "playDevice", 5, AllData::playDevice);
    // 43 mute bytes from offset 6 end at 48, so the pfl bytes of the same channels start at 49.
    for (int c = 0; c < 43; ++c) {
        add(v, QStringLiteral("ch%1.mute").arg(c), 6 + c, muteOf(c));
        add(v, QStringLiteral("ch%1.pfl").arg(c), 49 + c, pflOf(c));
    }
    // Only the first 26 inputs have a gain byte and the first 24 a phantom byte.
    for (int c = 0; c < 26; ++c)
        add(v, QStringLiteral("in[%1].inputGain").arg(c), 102 + c, AllData::inputChannels[c].inputGain);
    for (int c = 0; c < 24; ++c)
        add(v, QStringLiteral("in[%1].phantom").arg(c), 128 + c, AllData::inputChannels[c].phantom);
    // Channels 0-31 (inputs and effects); inputs read toSub and effects subSend for the same eight
    // sub bytes, 280 + 8c + s, ending at 536.
    for (int c = 0; c < 32; ++c) {
        for (int s = 0; s < 2; ++s) {
            const QString n = QStringLiteral("ch%1[%2]").arg(c).arg(s);
            int &send = c < 28 ? AllData::inputChannels[c].auxSend[s] : AllData::effectChannels[c - 28].auxSend[s];
            int &point = c < 28 ? AllData::inputChannels[c].auxPrePost[s] : AllData::effectChannels[c - 28].auxPrePost[s];
            add(v, n + ".auxSend", 152 + 2 * c + s, send);
            add(v, n + ".auxPrePost", 216 + 2 * c + s, point);
        }
        for (int s = 0; s < 8; ++s) {
            int &sub = c < 28 ? AllData::inputChannels[c].toSub[s] : AllData::effectChannels[c - 28].subSend[s];
            add(v, QStringLiteral("ch%1.sub[%2]").arg(c).arg(s), 280 + 8 * c + s, sub);
        }
    }
    // Inputs 0-26 only: the fx sends end at 644 and the 27 pan bytes at 671.
    for (int c = 0; c < 27; ++c) {
        for (int s = 0; s < 4; ++s)
            add(v, QStringLiteral("in[%1].fxSend[%2]").arg(c).arg(s), 536 + 4 * c + s,
                AllData::inputChannels[c].fxSend[s]);
        add(v, QStringLiteral("in[%1].pan").arg(c), 644 + c, AllData::inputChannels[c].pan);
    }
    // Each of channels 0-39 owns a byte pair at 671 + 2c. Effect channels list only the first
    // byte, so the second byte of their pair is never compared and bodyFromStore leaves it zero.
    for (int c = 0; c < 40; ++c) {
        const QString n = QStringLiteral("ch%1").arg(c);
        if (c < 28) {
            add(v, n + ".toMainL", 671 + 2 * c, AllData::inputChannels[c].toMainL);
            add(v, n + ".toMainR", 672 + 2 * c, AllData::inputChannels[c].toMainR);
        } else if (c < 32) {
            add(v, n + ".mainSend", 671 + 2 * c, AllData::effectChannels[c - 28].mainSend);
        } else {
            add(v, n + ".toMainL", 671 + 2 * c, AllData::outputChannels[c - 32].toMainL);
            add(v, n + ".toMainR", 672 + 2 * c, AllData::outputChannels[c - 32].toMainR);
        }
    }
    for (int e = 0; e < 12; ++e) {
        for (int b = 0; b < 9; ++b)
            add(v, QStringLiteral("toneGain[%1][%2]").arg(e).arg(b), 751 + 9 * e + b, AllData::toneGain[e][b]);
        add(v, QStringLiteral("toneInsert[%1]").arg(e), 859 + e, AllData::toneInsert[e]);
    }
    // Each input record is 38 bytes: head 0-23, band shapes 24-25, compressor 26-30, gate 31-35,
    // delay 36, phase 37; 28 records end at 1935.
    for (int c = 0; c < 28; ++c) {
        const QString n = QStringLiteral("in[%1]").arg(c);
        const int base = 871 + 38 * c;
        InputChannelData &r = AllData::inputChannels[c];
        channelHead(v, n, base, r, 4);
        add(v, n + ".band1Shape", base + 24, r.band1Shape);
        add(v, n + ".band4Shape", base + 25, r.band4Shape);
        comp(v, n, base + 26, r);
        add(v, n + ".gateThreshold", base + 31, r.gateThreshold);
        add(v, n + ".gateAttack", base + 32, r.gateAttack);
        add(v, n + ".gateHold", base + 33, r.gateHold);
        add(v, n + ".gateRelease", base + 34, r.gateRelease);
        add(v, n + ".gateOn", base + 35, r.gateOn);
        add(v, n + ".delay", base + 36, r.delay);
        add(v, n + ".phase", base + 37, r.phase);
    }
    // Effect records keep the 38-byte stride but list only the head and shapes; their bytes 26-37
    // are not mapped.
    for (int k = 0; k < 4; ++k) {
        const QString n = QStringLiteral("fx[%1]").arg(k);
        const int base = 1935 + 38 * k;
        EffectChannelData &r = AllData::effectChannels[k];
        channelHead(v, n, base, r, 4);
        add(v, n + ".band1Shape", base + 24, r.band1Shape);
        add(v, n + ".band4Shape", base + 25, r.band4Shape);
    }
    for (int o = 0; o < 11; ++o) {
        const QString n = QStringLiteral("out[%1]").arg(o);
        const int base = 2087 + 75 * o;   // the main record follows the ten others at 2837
        OutputChannelData &r = AllData::outputChannels[o];
        channelHead(v, n, base, r, 15);
        comp(v, n, base + 68, r);
        // The ten other outputs end with delay and phase at 73-74 within 75 bytes; the main record
        // at 2837 adds balance and a second delay and ends at 2913, just before the effect
        // section.
        if (o < 10) {
            add(v, n + ".delay[0]", base + 73, r.delay[0]);
            add(v, n + ".phase", base + 74, r.phase);
        } else {
            add(v, n + ".balance", base + 73, r.balance);
            add(v, n + ".delay[0]", base + 74, r.delay[0]);
            add(v, n + ".delay[1]", base + 75, r.delay[1]);
            add(v, n + ".phase", base + 76, r.phase);
        }
    }
    // Five bytes per processor: userProgram, effectType (the program byte that fieldsOf reads at
    // 2915 + 5k), then up to three parameters from base + 2, the most programSlots returns.
    for (int k = 0; k < 4; ++k) {
        const QString n = QStringLiteral("fx[%1]").arg(k);
        const int base = 2914 + 5 * k;
        EffectChannelData &r = AllData::effectChannels[k];
        addByte(v, n + ".userProgram", base, r.userProgram);
        add(v, n + ".effectType", base + 1, r.effectType);
        const QVector<int> used = programSlots(k, programs[size_t(k)]);
        for (int p = 0; p < used.size(); ++p)
            add(v, n + QStringLiteral(".effectParam[%1]").arg(used[p]), base + 2 + p, r.effectParam[used[p]]);
    }
    return v;
}

QVector<Field> DumpFixture::fieldsOf(const QByteArray &body)
{
    // A body too short to hold a program byte leaves it 0, which gives slots {0, 1} for processors
    // 0-2 and {6, 1, 7} for processor 3.
    std::array<int, 4> programs = { { 0, 0, 0, 0 } };
    for (int k = 0; k < 4; ++k)
        if (2915 + 5 * k < body.size())
            programs[size_t(k)] = quint8(body.at(2915 + 5 * k));
    return fields(programs);
}

// Byte i is (i * 151 + (i >> 8) * 89 + seed * 61) & 0xFF, so equal seeds give equal bodies; with
// seed 0, byte 1 is 151. The program bytes are then overwritten so that the body's layout follows
// the programs given.
QByteArray DumpFixture::patternBody(quint32 seed, const std::array<int, 4> &programs)
{
    QByteArray body(BodySize, '\0');
    for (int i = 0; i < BodySize; ++i)
        body[i] = char((quint32(i) * 151u + (quint32(i) >> 8) * 89u + seed * 61u) & 0xFFu);
    for (int k = 0; k < 4; ++k)
        body[2915 + 5 * k] = char(programs[size_t(k)] & 0xFF);
    return body;
}

QByteArray DumpFixture::bodyFromStore()
{
    // The programs come from effectType, so the parameters written are the slots the store's own
    // programs select.
    std::array<int, 4> programs;
    for (int k = 0; k < 4; ++k)
        programs[size_t(k)] = AllData::effectChannels[k].effectType & 0xFF;
    // Bytes no field maps stay zero.
    QByteArray body(BodySize, '\0');
    for (const Field &f : fields(programs)) {
        const int value = f.get();
        if (f.width == 1) {
            body[f.offset] = char(value & 0xFF);
        } else {
            body[f.offset] = char((value >> 8) & 0xFF);
            body[f.offset + 1] = char(value & 0xFF);
        }
    }
    return body;
}

QStringList DumpFixture::mismatches(const QByteArray &body)
{
    // A short body yields one message instead of field comparisons, as valueAt would read past its
    // end.
    if (body.size() < BodySize)
        return { QStringLiteral("body of %1 bytes is shorter than a dump").arg(body.size()) };
    QStringList out;
    // The result holds one line per field whose store value differs from the body; it is empty
    // when they all agree.
    for (const Field &f : fieldsOf(body)) {
        const int expected = valueAt(body, f.offset, f.width);
        if (f.get() != expected)
            out << QStringLiteral("%1 @%2: store %3, dump %4").arg(f.name).arg(f.offset).arg(f.get()).arg(expected);
    }
    return out;
}

QByteArray DumpFixture::payload(const QByteArray &body)
{
    return QByteArray("\xF2\x00", 2) + body;
}

QByteArray DumpFixture::frame(const QByteArray &body, int seq)
{
    // The payload is the two bytes 0xF2 0x00 followed by the body, wrapped by LinkFrame::build
    // with the given sequence number.
    return LinkFrame::build(seq, payload(body));
}

void DumpFixture::clearStore()
{
    // Also resets sequence, currentChannel, the mix-edit arrays, names and texts, which no dump
    // field covers, so one test's values do not reach the next.
    for (auto &r : AllData::inputChannels)
        r = InputChannelData{};
    for (auto &r : AllData::effectChannels)
        r = EffectChannelData{};
    for (auto &r : AllData::outputChannels)
        r = OutputChannelData{};
    for (auto &eq : AllData::toneGain)
        for (int &g : eq)
            g = 0;
    for (int &t : AllData::toneInsert)
        t = 0;
    AllData::userMode = AllData::sequence = AllData::currentChannel = 0;
    AllData::playDevice = AllData::recordDevice = AllData::mp3PlayMode = 0;
    AllData::footSwitch1 = AllData::footSwitch2 = 0;
    for (int i = 0; i < AllData::MixBusCount; ++i) {
        AllData::mixEditFlags[i] = 0;
        AllData::mixEditRatios[i] = 0.0f;
    }
    AllData::networkSettings = NetworkSettings{};
    for (QString &n : AllData::customChannelNames)
        n.clear();
    AllData::presetBuffer.clear();
    AllData::titleText.clear();
    AllData::versionText.clear();
    AllData::dateText.clear();
}

DumpFixture::Snapshot DumpFixture::snapshot()
{
    Snapshot s;
    appendRaw(s.bytes, AllData::inputChannels);
    appendRaw(s.bytes, AllData::effectChannels);
    appendRaw(s.bytes, AllData::outputChannels);
    appendRaw(s.bytes, AllData::toneGain);
    appendRaw(s.bytes, AllData::toneInsert);
    for (int v : { AllData::userMode, AllData::sequence, AllData::currentChannel, AllData::playDevice,
                   AllData::recordDevice, AllData::mp3PlayMode, AllData::footSwitch1, AllData::footSwitch2 })
        appendRaw(s.bytes, v);
    appendRaw(s.bytes, AllData::mixEditFlags);
    appendRaw(s.bytes, AllData::mixEditRatios);
    // Each text is written as its UTF-8 length and then its bytes, so "ab" then "c" differs from
    // "a" then "bc".
    auto text = [&s](const QString &t) {
        const QByteArray u = t.toUtf8();
        appendRaw(s.bytes, u.size());
        s.bytes += u;
    };
    text(AllData::networkSettings.ip);
    text(AllData::networkSettings.port);
    text(AllData::titleText);
    text(AllData::versionText);
    text(AllData::dateText);
    for (const QString &n : AllData::customChannelNames)
        text(n);
    // The preset buffer goes last and needs no length, since nothing follows it.
    s.bytes += AllData::presetBuffer;
    return s;
}
