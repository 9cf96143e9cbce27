#ifndef DUMPFIXTURE_H
#define DUMPFIXTURE_H

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

#include <array>
#include <functional>

// Builds device dumps (the body the mixer sends after F2 00) for tests, and
// says which store field every byte lands in. The layout here is written out
// with the mixer's own offsets, independently of the store's parser, so the
// two check each other. A simulated mixer can use bodyFromStore()/frame().
class DumpFixture
{
public:
    enum : int { BodySize = 2934 };

    // One value of the dump: width 1 (a byte) or 2 (frequency index, high byte first).
    struct Field
    {
        QString name;   // e.g. "in[5].eqGain[2]"
        int offset;
        int width;
        std::function<int()> get;       // reads the store field
        std::function<void(int)> set;   // writes it
    };

    // Program numbers of FX1-FX4 that the pattern bodies use unless told otherwise:
    // one of each parameter set, FX4 with three parameters.
    static std::array<int, 4> defaultPrograms() { return { { 1, 9, 13, 16 } }; }

    // Every field the dump carries, with the effect-parameter bytes chosen by
    // the given program numbers of FX1-FX4.
    static QVector<Field> fields(const std::array<int, 4> &programs);
    // The same, with the program numbers read from a body (offsets 2915 + 5k).
    static QVector<Field> fieldsOf(const QByteArray &body);

    // BodySize bytes; within any aligned run of 256 bytes no two are equal and
    // neighbouring bytes differ, so a field read from a wrong offset shows. The
    // four program numbers are then written over their bytes (offset 2915 + 5k)
    // so that the parameter bytes after them are read.
    static QByteArray patternBody(quint32 seed = 1, const std::array<int, 4> &programs = defaultPrograms());

    // The store encoded as the mixer would send it; bytes the store does not
    // read are 0.
    static QByteArray bodyFromStore();

    // Names and values of the store fields that differ from what body says
    // (empty when the store holds exactly what the dump carries).
    static QStringList mismatches(const QByteArray &body);

    // F2 00 followed by the body: the payload of the mixer's bulk frame.
    static QByteArray payload(const QByteArray &body);
    // The whole frame as the mixer sends it: header, seq, length, payload, checksum.
    static QByteArray frame(const QByteArray &body, int seq = 1);

    // Every record and global setting of the store back to 0 (names, texts,
    // network target and preset buffer included; sequence too).
    static void clearStore();

    // Raw copy of every plain member of the store, to prove something did not
    // change it.
    struct Snapshot
    {
        QByteArray bytes;
        bool operator==(const Snapshot &o) const { return bytes == o.bytes; }
        bool operator!=(const Snapshot &o) const { return bytes != o.bytes; }
    };
    static Snapshot snapshot();
};

#endif // DUMPFIXTURE_H
