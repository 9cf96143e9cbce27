#include "latebuild.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QTranslator>
#include <QWidget>

namespace {

// Answers every text as written.
class AsWritten : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char *, const char *sourceText, const char *, int) const override
    {
        return QString::fromUtf8(sourceText);
    }
};

// Installing or removing a translator announces a language change to the
// application, which would post one to every window: AsWritten changes no
// language, so the announcement goes no further.
class SwallowLanguageChange : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        return watched == QCoreApplication::instance() && event->type() == QEvent::LanguageChange;
    }
};

int depth = 0;

void setAsWritten(bool on)
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return;
    // One per application, which takes it along when it goes.
    static QPointer<AsWritten> translator;
    if (!translator) {
        translator = new AsWritten;
        translator->setParent(app);
    }
    SwallowLanguageChange swallow;
    app->installEventFilter(&swallow);
    // Installed last, it is asked first.
    if (on)
        QCoreApplication::installTranslator(translator);
    else
        QCoreApplication::removeTranslator(translator);
    app->removeEventFilter(&swallow);
}

} // namespace

LateBuild::LateBuild(bool active)
    : m_active(active)
{
    if (m_active && depth++ == 0)
        setAsWritten(true);
}

LateBuild::~LateBuild()
{
    if (m_active && --depth == 0)
        setAsWritten(false);
}

void LateBuild::catchUp(QWidget *piece, bool hostSawLanguageChange)
{
    if (!piece || !hostSawLanguageChange)
        return;
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(piece, &change);
}
