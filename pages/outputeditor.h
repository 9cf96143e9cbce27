#ifndef OUTPUTEDITOR_H
#define OUTPUTEDITOR_H

#include "channeleditor.h"

struct OutputCompressorFrame;
struct OutputEqFrame;
struct OutputToolBar;

// What the three output editors (groups, auxiliary outputs, main output) have
// in common on top of the editor base: the fifteen-band EQ frame with its cuts,
// the EQ and phase switches, and, for those that have them, the compressor and
// the routing to main left and right. Each editor adds its own rows as data.
class OutputEditor : public ChannelEditor
{
    Q_OBJECT
protected:
    OutputEditor(Chartview *chart, int firstChannel, int lastChannel, QWidget *parent);

    // A part of an editor's registration.
    struct Rows
    {
        QVector<SwitchRow> switches;
        QVector<ValueRow> values;
        QVector<Caption> captions;
        Rows &operator+=(const Rows &other);
    };

    // The EQ frame's switch, cuts and bands, and the phase switch.
    static Rows eqRows(OutputEqFrame &eq, QAbstractButton *phase);
    static Rows compressorRows(OutputCompressorFrame &comp);
    // The buttons that route the bus to main left and right.
    static Rows routingRows(OutputToolBar &bar);

    // Hands the base the title, the fifteen bands, the cuts and every row.
    void registerForm(QLabel *title, OutputEqFrame &eq, QScrollArea *scroll, const Rows &rows);
};

#endif // OUTPUTEDITOR_H
