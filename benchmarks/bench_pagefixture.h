// The channel page of the page benchmarks: shown at 1280x800 on CH1, and on
// demand a link to a test mixer on 127.0.0.1 that holds its acks, so every
// frame the page sends stays queued in the link worker.
#ifndef BENCH_PAGEFIXTURE_H
#define BENCH_PAGEFIXTURE_H

#include <QObject>
#include <QTest>

#include <cstdio>
#include <memory>

#include "chartview.h"
#include "communication/communicationexecute.h"
#include "mainview.h"
#include "simmixer.h"

#include "bench_measure.h"

namespace bench {

struct PageFixture
{
    MainView page;
    Chartview *chart = nullptr;
    std::unique_ptr<SimMixer> mixer;
    std::unique_ptr<communication::CommunicationExecute> worker;

    PageFixture()
    {
        page.resize(1280, 800);
        showExposed(&page);
        page.enterChannel(0);
        settleNow(&page);
        chart = page.findChild<Chartview *>(QStringLiteral("widget_EQ_View"));
    }

    ~PageFixture()
    {
        if (worker)
            worker->shutdown();
    }

    void openHeldLink()
    {
        using communication::CommunicationExecute;
        mixer = std::make_unique<SimMixer>();
        worker = std::make_unique<CommunicationExecute>();
        mixer->listen();
        mixer->setAutoAck(false);   // the frames stay queued behind the first
        worker->setAutoTick(false);
        QMetaObject::invokeMethod(worker.get(), [this] { worker->init(SimMixer::host(), mixer->port()); });
        worker->sync();
        if (!QTest::qWaitFor([this] { return mixer->isConnected(); }, 5000))
            std::printf("  (link not open)\n");
        QObject::connect(&page, &MainView::CommunicationWrite, worker.get(),
                         qOverload<const QByteArray &, const QByteArray &>(&CommunicationExecute::onWrite));
    }
};

} // namespace bench

#endif // BENCH_PAGEFIXTURE_H
