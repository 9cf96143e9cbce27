/*
 * Registers the shared FormParts pieces of an input-side form with the ChannelEditor base.
 * registerForm hands over the title, the four band columns, both cut columns and the routing,
 * EQ-switch and shape switches. registerSendsAndCompressor adds pan, two aux sends and the
 * compressor for the editors that have them. An editor of a single channel keeps that channel so
 * that retranslate can title the page before any channel is loaded.
 */
#include "inputsideeditor.h"

#include <QAbstractSlider>
#include <QLabel>
#include <QToolButton>

#include "alldata.h"
#include "dcombobox.h"
#include "ddoublespinbox.h"
#include "dslider.h"

// m_onlyChannel keeps the channel only when the range holds one: first and last both 26 store 26,
// while 24 to 25 stores -1.
InputSideEditor::InputSideEditor(Chartview *chart, int firstChannel, int lastChannel, QWidget *parent)
    : ChannelEditor(chart, firstChannel, lastChannel, 4, parent)
    , m_onlyChannel(firstChannel == lastChannel ? firstChannel : -1)
{
}

void InputSideEditor::registerForm(const Form &form)
{
    setTitleLabel(form.title);
    QVector<BandWidgets> bands;
    for (int b = 0; b < 4; ++b)
        bands.append({form.bands[b].gain, form.bands[b].gainEdit, form.bands[b].freqEdit, form.bands[b].q});
    setBandWidgets(bands);
    setCutWidgets({form.cuts.cut[0].type, form.cuts.cut[0].slider, form.cuts.cut[0].value},
                  {form.cuts.cut[1].type, form.cuts.cut[1].slider, form.cuts.cut[1].value});

    using A = Action;
    using L = Look;
    // The shape commands carry their band in a fixed sub-index, which is also their cell's slot.
    QVector<SwitchRow> switches = {
        {0, form.routes.route[0], CmdToMainL, 0, 0, A::Toggle, L::Route, nullptr, 0, nullptr},
        {1, form.routes.route[1], CmdToMainR, 1, 1, A::Toggle, L::Route, nullptr, 0, nullptr},
    };
    // Routing cells 2 to 9 are the eight sub assignments, and sub-index i matches assignment i, so
    // route[2] is assignment 0 and route[9] is assignment 7.
    for (int i = 0; i < 8; ++i)
        switches.append({2 + i, form.routes.route[2 + i], CmdSubAssign, i, i, A::Toggle, L::Route, nullptr, 0, nullptr});
    // Only the first and fourth band columns have shape buttons. Each shape row names the opposite
    // button of its pair and its band column, 0 or 3.
    const FormParts::BandColumn &band1 = form.bands[0];
    const FormParts::BandColumn &band4 = form.bands[3];
    // A shape's refresh selects its band in the chart: a push for another
    // channel must not move the operator's selection.
    switches += {
        {form.eqSwitchId, form.cuts.eqSwitch, CmdEqSwitch, 0, -1, A::ToggleEq, L::EqSwitch, nullptr, 0, nullptr},
        {109, band1.shelf, CmdBand1Shape, 0, 0, A::SetOn, L::Shape, band1.peak, 0, nullptr, OwnChannel},
        {110, band4.shelf, CmdBand4Shape, 1, 1, A::SetOn, L::Shape, band4.peak, 3, nullptr, OwnChannel},
        {111, band1.peak, CmdBand1Shape, 0, 0, A::SetOff, L::Shape, band1.shelf, 0, nullptr, OwnChannel},
        {112, band4.peak, CmdBand4Shape, 1, 1, A::SetOff, L::Shape, band4.shelf, 3, nullptr, OwnChannel},
    };
    addSwitchRows(switches);
    styleScrollBar(form.scrollArea);
}

void InputSideEditor::registerSendsAndCompressor(QAbstractSlider *pan, QLabel *panLabel,
                                                 const FormParts::SendRow send[2], QToolButton *compSwitch,
                                                 const FormParts::ParamRow comp[4])
{
    using A = Action;
    using L = Look;
    // The two pre/post buttons share CmdAuxPrePost and differ only in sub-index, 0 for the first
    // send and 1 for the second.
    addSwitchRows({
        {101, compSwitch, CmdCompSwitch, 0, -1, A::Toggle, L::OnOff, nullptr, 0, nullptr},
        {102, send[0].prePost, CmdAuxPrePost, 0, 0, A::Toggle, L::PrePost, nullptr, 0, nullptr},
        {103, send[1].prePost, CmdAuxPrePost, 1, 1, A::Toggle, L::PrePost, nullptr, 0, nullptr},
    });
    // Compressor rows in form order: attack, release, threshold, ratio; parts in wire order.
    using T = Text;
    using R = Role;
    addValueRows({
        {pan, panLabel, CmdPan, 0, 0, -1, T::Pan, R::Plain},
        {send[0].slider, send[0].value, CmdAuxSend, 0, 0, 0, T::Fader, R::Plain},
        {send[1].slider, send[1].value, CmdAuxSend, 1, 0, 1, T::Fader, R::Plain},
        {comp[0].slider, comp[0].value, CmdCompParams, 0, 2, -1, T::Milliseconds, R::Plain},
        {comp[1].slider, comp[1].value, CmdCompParams, 0, 3, -1, T::Milliseconds, R::Plain},
        {comp[2].slider, comp[2].value, CmdCompParams, 0, 0, -1, T::Threshold, R::Plain},
        {comp[3].slider, comp[3].value, CmdCompParams, 0, 1, -1, T::Ratio, R::Plain},
    });
}

void InputSideEditor::retranslate()
{
    // The base retranslates first. Then, while no channel is loaded, a single-channel editor still
    // shows its own channel's title; a wider editor keeps what the base set.
    ChannelEditor::retranslate();
    if (channel() < 0 && m_onlyChannel >= 0)
        showTitleOf(m_onlyChannel);
}
