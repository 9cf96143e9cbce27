#ifndef TONE_H
#define TONE_H

#include <QByteArray>
#include <QDialog>

#include "filling.h"

class DSlider;
class QButtonGroup;
class QLabel;
class QShowEvent;
class QToolButton;
class Ui_Tone;

// The graphic-EQ insert dialog: the nine bands of EQ1-EQ12 and the insertion
// of each EQ into an input channel (EQ1-EQ6 into CH1-CH12, EQ7-EQ12 into
// CH13-CH24). Everything it shows lives in AllData::toneGain and
// AllData::toneInsert; it keeps only which EQ is on display.
class Tone : public QDialog
{
    Q_OBJECT
public:
    enum : int { EqCount = 12, GroupSize = 6, ButtonCount = 12, BandCount = 9, FirstEqChannel = 43 };

    explicit Tone(QWidget *parent = nullptr);
    ~Tone() override;

    // Sets again the texts made in code (language change).
    void retranslate();
    // Shows the store again while the dialog is open (the store was replaced
    // as a whole); a closed dialog reads it when it is shown next.
    void refresh();

    // The form's widgets: button n 1-12, band b 0-8; null for any other number.
    QToolButton *channelButton(int n) const;
    DSlider *bandSlider(int b) const;
    QLabel *bandLabel(int b) const;
    int currentEq() const { return m_currentEq; }

    // Text of a band's gain index: dB, general notation (0, -0.5, 12).
    static QString bandText(int gainIndex);
    // The channel button (1-12) that shows stored insertion value v of EQ e,
    // or 0 when v is not a channel of e's group (0 included).
    static int buttonOfInsert(int e, int v);

signals:
    void CommunicationWrite(QByteArray ack, QByteArray frame);

private slots:
    void ToolButton_Insert(int n);
    void AllSlider_Slot(int b);
    void on_comboBox_insert_Eq_currentIndexChanged(int index);

public slots:
    void setSynchronized(int code, int ch, int index = 0);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void syncFromData();
    void loadBandSliders(int e);
    // Band b of EQ e on its slider and label, as a load and a push show it.
    void showBand(int e, int b);
    void redrawChannelButtons();
    void send(int type, int ch, int a, int b);

    Ui_Tone *ui;
    QButtonGroup *m_channelGroup;
    int m_currentEq = 0;
    // Ready once the dialog has shown the store (or a push) and while no Filling is open.
    bool isReady() const { return m_filled && m_filling == 0; }
    bool m_filled = false;
    int m_filling = 0;
};

#endif // TONE_H
