#ifndef TONE_H
#define TONE_H

#include <QByteArray>
#include <QDialog>

class QLabel;

// The graphic-EQ insert dialog. This is the dialog's outer shell: the signal
// and slot the main window wires and the texts it sets in code.
class Tone : public QDialog
{
    Q_OBJECT
public:
    explicit Tone(QWidget *parent = nullptr);
    ~Tone() override;

    // Sets again the texts made in code (language change).
    void retranslate();

signals:
    void CommunicationWrite(QByteArray data, QByteArray check);

public slots:
    void setSynchronized(int code, int ch, int index);

private:
    QLabel *m_insertLabel;
    bool m_ready = false;
};

#endif // TONE_H
