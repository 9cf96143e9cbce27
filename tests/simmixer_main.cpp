// m9tx_simmixer: the test suite's simulated mixer as a program, to drive the
// control program by hand. It listens on 127.0.0.1 only and writes one line
// per frame it receives to stdout.
#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

#include "mixerconsole.h"

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("m9tx_simmixer"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Simulated M9TX mixer on 127.0.0.1. Point the program at it with IP=127.0.0.1 and\n"
        "PORT=<port> in the group [config] of ./translations/user.ini before starting it (the\n"
        "file is read at start), or in its network settings dialog; then Control > Connect."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("port"), QStringLiteral("TCP port to listen on (0: any free one)."));
    const QCommandLineOption statusOption(QStringLiteral("status-ms"),
                                          QStringLiteral("Milliseconds between status frames (0: none)."),
                                          QStringLiteral("ms"), QStringLiteral("200"));
    const QCommandLineOption dspOption(QStringLiteral("dsp-ms"),
                                       QStringLiteral("Report a DSP initialisation on connect lasting this long."),
                                       QStringLiteral("ms"));
    parser.addOption(statusOption);
    parser.addOption(dspOption);
    parser.process(app);

    const QStringList args = parser.positionalArguments();
    bool ok = args.size() == 1;
    const uint port = ok ? args.at(0).toUInt(&ok, 10) : 0;
    if (!ok || port > 65535) {
        std::fprintf(stderr, "usage: m9tx_simmixer [--status-ms N] [--dsp-ms N] <port>\n");
        return 2;
    }
    const int statusMs = parser.value(statusOption).toInt();
    const int dspMs = parser.isSet(dspOption) ? parser.value(dspOption).toInt() : -1;

    MixerConsole console;
    QObject::connect(&console, &MixerConsole::line, [](const QString &text) {
        std::printf("%s\n", text.toLocal8Bit().constData());
        std::fflush(stdout);
    });
    if (!console.listen(quint16(port))) {
        std::fprintf(stderr, "cannot listen on 127.0.0.1:%u\n", port);
        return 1;
    }
    console.setStatusInterval(statusMs);
    console.setDspInitialisation(dspMs);
    std::printf("listening on 127.0.0.1:%u\n", unsigned(console.port()));
    std::fflush(stdout);
    return app.exec();
}
