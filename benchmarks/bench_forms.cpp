// Figures of the hand-written forms (offscreen): each form's setupUi on a bare
// widget, and its destruction, in rounds of fresh widgets. The main window
// sets up every one of them at start-up (the overview's form is measured by
// bench_selectview). Prints its results; not run by CTest.
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>

#include <cstdio>
#include <vector>

#include "bench_measure.h"
#include "ui_auxoutputview.h"
#include "ui_digitalview.h"
#include "ui_eff_view.h"
#include "ui_inputview.h"
#include "ui_mainoutputview.h"
#include "ui_mainview.h"
#include "ui_outputview.h"
#include "ui_return.h"
#include "ui_stereoview.h"
#include "ui_tone.h"

namespace {

// Each measurement takes this many rounds, and every round builds a fresh widget and form, so
// nothing from an earlier round is reused.
constexpr int Runs = 60;

// Times two steps per round: setupUi of form Ui on a new Page, and the deletion of that page. Page
// is QWidget unless given; the graphic-EQ form is set up on a QDialog. The form object itself is
// deleted after both timings, so its cost appears in neither figure.
template <class Ui, class Page = QWidget>
void measure(const char *what)
{
    std::vector<double> setup, destroy;
    QElapsedTimer t;
    for (int i = 0; i < Runs; ++i) {
        auto *page = new Page;
        auto *ui = new Ui;
        // The clock starts only after page and form are constructed, so only setupUi is measured.
        t.start();
        ui->setupUi(page);
        setup.push_back(double(t.nsecsElapsed()) / 1e6);
        t.start();
        // Deleting the page also deletes the child widgets that setupUi created under it, so this
        // figure is the teardown of the whole form.
        delete page;
        destroy.push_back(double(t.nsecsElapsed()) / 1e6);
        delete ui;
    }
    bench::print(what, setup, 0);
    char line[128];
    std::snprintf(line, sizeof line, "  its destruction");
    bench::print(line, destroy, 0);
}

} // namespace

int main(int argc, char **argv)
{
    // Set unconditionally before QApplication is constructed, since the platform plugin is chosen
    // at construction; this overrides any platform given in the environment.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::printf("setupUi of each hand-written form on a fresh widget, %d runs each\n", Runs);
    std::vector<double> all;
    QElapsedTimer t;
    // Each round builds the ten target widgets and ten forms on the stack; they are destroyed at
    // the end of the round, after the figure is recorded, so the total counts setup only.
    for (int i = 0; i < Runs; ++i) {
        QWidget input, stereo, digital, ret, effect, output, aux, mainOutput, channel;
        QDialog tone;
        Ui_InputView a;
        Ui_StereoView b;
        Ui_DigitalView c;
        Ui_Return d;
        Ui_EFF_View e;
        Ui_OutputView f;
        Ui_AuxOutputView g;
        Ui_MainOutputView h;
        Ui_MainView k;
        Ui_Tone m;
        // Started after all twenty objects exist, so the figure is the ten setupUi calls back to
        // back, beginning with the channel page.
        t.start();
        k.setupUi(&channel);
        a.setupUi(&input);
        b.setupUi(&stereo);
        c.setupUi(&digital);
        d.setupUi(&ret);
        e.setupUi(&effect);
        f.setupUi(&output);
        g.setupUi(&aux);
        h.setupUi(&mainOutput);
        m.setupUi(&tone);
        all.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    bench::print("all ten forms, one after the other", all, 0);
    measure<Ui_MainView>("channel page (Ui_MainView)");
    measure<Ui_InputView>("mono input editor (Ui_InputView)");
    measure<Ui_StereoView>("stereo editor (Ui_StereoView)");
    measure<Ui_DigitalView>("digital editor (Ui_DigitalView)");
    measure<Ui_Return>("return editor (Ui_Return)");
    measure<Ui_EFF_View>("effect editor (Ui_EFF_View)");
    measure<Ui_OutputView>("group output editor (Ui_OutputView)");
    measure<Ui_AuxOutputView>("aux output editor (Ui_AuxOutputView)");
    measure<Ui_MainOutputView>("main output editor (Ui_MainOutputView)");
    // The graphic-EQ form's setupUi takes a dialog, hence QDialog as Page.
    measure<Ui_Tone, QDialog>("graphic-EQ dialog (Ui_Tone)");
    return 0;
}
