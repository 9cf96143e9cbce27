// Cost of the store's two hot paths that every edit and every mixer push take:
// building a channel parameter's frame, and decoding and storing a push.
// Prints figures; run on demand.
#include <QByteArray>
#include <QElapsedTimer>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "alldata.h"
#include "commandtype.h"
#include "mixermessage.h"

namespace {

// One edit replayed in the build loop: its three fields go to AllData::buildCommand in this order,
// followed by -1 on every call.
struct Edit { int type; int ch; int a; };

// Averages a loop's elapsed nanoseconds over its calls; for example, 2,400,000 ns over 24,000
// calls gives 100.0 ns per call.
double nsPerCall(qint64 ns, long calls)
{
    return double(ns) / double(calls);
}

} // namespace

int main(int argc, char **argv)
{
    // Twelve edits over varied command kinds and channels, each built once per round.
    const std::vector<Edit> edits = {
        { CmdFader, 3, -1 }, { CmdMute, 40, -1 }, { CmdEqBand, 42, 14 }, { CmdEqBand, 5, 2 },
        { CmdCompParams, 33, -1 }, { CmdAuxSend, 29, 1 }, { CmdToMainR, 12, 1 }, { CmdPan, 42, -1 },
        { CmdLowCutFreq, 30, -1 }, { CmdSubAssign, 20, 7 }, { CmdMf, 35, -1 }, { CmdGateParams, 1, -1 },
    };
    // Twelve pushes, each decoded and stored once per round.
    const std::vector<QByteArray> pushes = {
        QByteArray::fromHex("010cbe"), QByteArray::fromHex("022a7f"), QByteArray::fromHex("092a0e82070120"),
        QByteArray::fromHex("0b2101020304"), QByteArray::fromHex("141d0150"), QByteArray::fromHex("120c017f"),
        QByteArray::fromHex("102a64"), QByteArray::fromHex("041e0210"), QByteArray::fromHex("1314077f"),
        QByteArray::fromHex("172302"), QByteArray::fromHex("0d0101020304"), QByteArray::fromHex("0f1c017f"),
    };

    // A smaller count for instruction counting under callgrind.
    const long rounds = argc > 1 ? std::atol(argv[1]) : 200000;
    // Sizes of the built frames, summed and printed beside the timing.
    long bytes = 0;
    QElapsedTimer t;
    t.start();
    for (long r = 0; r < rounds; ++r)
        for (const Edit &e : edits)
            bytes += AllData::buildCommand(e.type, e.ch, e.a, -1).size();
    const qint64 buildNs = t.nsecsElapsed();

    // Syncs reported by every handled push, summed and printed beside the timing.
    long syncs = 0;
    // Restarting the same timer keeps the build loop's time out of the push figure.
    t.restart();
    for (long r = 0; r < rounds; ++r)
        for (const QByteArray &p : pushes)
            syncs += MixerMessage::handle(p, true).syncs.size();
    const qint64 pushNs = t.nsecsElapsed();

    // With the default 200000 rounds and 12 edits, this makes 2,400,000 calls.
    const long calls = rounds * long(edits.size());
    std::printf("build a channel parameter's frame: %7.1f ns per frame (%ld frames, %ld bytes)\n",
                nsPerCall(buildNs, calls), calls, bytes);
    std::printf("decode and store a push:           %7.1f ns per push  (%ld pushes, %ld syncs)\n",
                nsPerCall(pushNs, rounds * long(pushes.size())), rounds * long(pushes.size()), syncs);
    return 0;
}
