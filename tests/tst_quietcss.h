// The console's style sheets write some colours as rgb() with a fourth value;
// Qt reads them as meant but warns about each one whenever a sheet is parsed,
// hundreds of lines per overview page. Tests and benchmarks that build the
// page drop that one warning and pass every other message on.
#ifndef TST_QUIETCSS_H
#define TST_QUIETCSS_H

#include <QtGlobal>
#include <QString>

namespace quietcss {

inline QtMessageHandler &previous()
{
    static QtMessageHandler handler = nullptr;
    return handler;
}

inline void handler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("QCssParser::parseColorValue: Specified color without alpha value")))
        return;
    if (previous())
        previous()(type, context, message);
}

// Call once the test framework has installed its own handler (initTestCase).
inline void install()
{
    previous() = qInstallMessageHandler(handler);
}

} // namespace quietcss

#endif
