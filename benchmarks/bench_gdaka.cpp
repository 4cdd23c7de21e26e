// What the serial link worker adds to a bare exchange over a pseudo-terminal,
// and how it copes with a long reply trickling in one byte at a time.
//
//   bench_gdaka                      all three measurements
//   bench_gdaka --benchmark_filter=Gdaka
//
// The device is played in-process on the master side and answers at once.

#include "cgdaka.h"
#include "parametryportu.h"
#include "polecenietestowe.h"
#include "pomiary.h"
#include "ptypair.h"
#include "wspolne.h"

#include <QSerialPort>

namespace
{

PtyPair *pty = nullptr;

// The device: answers "AT\r" at once with "\r\nOK\r\n".
QMetaObject::Connection odpowiadajOK()
{
    return QObject::connect(pty, &PtyPair::bytesReceived, [](const QByteArray &) {
        if (pty->received().endsWith("AT\r")) {
            pty->take();
            pty->write("\r\nOK\r\n");
        }
    });
}

void BM_SurowaWymianaQSerialPort(benchmark::State &state)
{
    QSerialPort port;
    port.setPortName(pty->slavePath());
    port.setBaudRate(115200);
    if (!port.open(QIODevice::ReadWrite)) {
        state.SkipWithError("cannot open the pseudo-terminal");
        return;
    }
    const auto polaczenie = odpowiadajOK();
    QByteArray odebrane;
    QObject::connect(&port, &QSerialPort::readyRead, [&] { odebrane += port.readAll(); });
    for (auto _ : state) {
        odebrane.clear();
        port.write("AT\r");
        if (!krecAz([&] { return odebrane.endsWith("\r\nOK\r\n"); })) {
            state.SkipWithError("no reply");
            break;
        }
    }
    QObject::disconnect(polaczenie);
    port.close();
}

void BM_PolecenieGdaki(benchmark::State &state)
{
    CGdaka gdaka;
    if (gdaka.probojOtworzycPort(parametryPortu(pty->slavePath())) != RSPortOtwarty) {
        state.SkipWithError("cannot open the pseudo-terminal");
        return;
    }
    const auto polaczenie = odpowiadajOK();
    int dostarczone = 0;
    QObject::connect(&gdaka, &CGdaka::przetoczWynik, [&] { ++dostarczone; });
    for (auto _ : state) {
        const int przed = dostarczone;
        gdaka.pognaj(PolecenieWsk(new PolecenieTestowe("AT\r", 10000)));
        if (!krecAz([&] { return dostarczone > przed; })) {
            state.SkipWithError("no delivery");
            break;
        }
    }
    QObject::disconnect(polaczenie);
    gdaka.zabijPort();
}

// A configuration-sized reply (about 1.5 KB) that arrives one byte per read:
// the worker judges the whole, growing text against a long pattern every time.
void BM_DlugaOdpowiedzBajtPoBajcie(benchmark::State &state)
{
    QByteArray odpowiedz = "Aktualna konfiguracja: ";
    for (int i = 0; i < 25; ++i)
        odpowiedz += "T00480" + QByteArray::number(100000 + i) + ";1;00000000000000000;tekst wejscia " +
                     QByteArray::number(i) + " strefa;";
    odpowiedz += "\r\nOK\r\n";
    const QString wzor =
        QStringLiteral("Aktualna konfiguracja: (?:T[0-9]{11};[01];[01]{17};[^;]*?;){25}\r\nOK\r\n");

    CGdaka gdaka;
    if (gdaka.probojOtworzycPort(parametryPortu(pty->slavePath())) != RSPortOtwarty) {
        state.SkipWithError("cannot open the pseudo-terminal");
        return;
    }
    int nastepny = 0;
    int dostarczone = 0;
    // The next byte goes out only once the worker has read the previous one,
    // so every byte is a read of its own.
    const auto polaczenie = QObject::connect(pty, &PtyPair::bytesReceived, [&](const QByteArray &) {
        if (pty->received().endsWith("CONFIG")) {
            pty->take();
            nastepny = 0;
            pty->write(odpowiedz.mid(nastepny++, 1));
        }
    });
    QObject::connect(&gdaka, &CGdaka::rnijWLog, [&](const WpisRuchu &wpis) {
        if (wpis.rodzaj == RWOdebrane && nastepny < odpowiedz.size())
            pty->write(odpowiedz.mid(nastepny++, 1));
    });
    QObject::connect(&gdaka, &CGdaka::przetoczWynik, [&] { ++dostarczone; });

    for (auto _ : state) {
        const int przed = dostarczone;
        gdaka.pognaj(PolecenieWsk(new PolecenieTestowe("CONFIG", 10000, wzor)));
        if (!krecAz([&] { return dostarczone > przed; })) {
            state.SkipWithError("no delivery");
            break;
        }
    }
    state.counters["bajtow"] = odpowiedz.size();
    // Seconds per received byte (shown with an SI prefix, e.g. "66u" = 66 us).
    state.counters["na_bajt"] =
        benchmark::Counter(double(odpowiedz.size()),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    QObject::disconnect(polaczenie);
    gdaka.zabijPort();
}

} // namespace

BENCHMARK(BM_SurowaWymianaQSerialPort)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_PolecenieGdaki)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_DlugaOdpowiedzBajtPoBajcie)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    PtyPair para;
    pty = &para;
    return uruchomPomiary(argc, argv);
}
