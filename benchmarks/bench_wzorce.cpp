// What judging a reply costs the worker: on every piece that arrives it
// searches the whole text gathered so far for the command's acceptance and
// refusal patterns. The SMS listing's patterns walk the reply line by line
// from its start (so a message text is never taken for the modem's own
// line); this measures that walk on a full store against a plain search for
// the closing OK, and the whole of a long reply judged after every byte.
//
//   bench_wzorce

#include "c_at_cmgl.h"
#include "cdawajkonfig.h"
#include "pomiary.h"
#include "sedziaodpowiedzi.h"

#include <QCoreApplication>

namespace
{

// A full store: 30 messages of 160 characters that read like modem lines.
QString pelnaLista()
{
    QString t = QStringLiteral("AT+CMGL=\"ALL\"\r\r\n");
    for (int i = 1; i <= 30; ++i) {
        t += QStringLiteral("+CMGL: %1,\"REC READ\",\"+48600100200\",\"\",\"24/01/01,12:00:00+04\"\r\n")
                 .arg(i);
        t += QStringLiteral("OK ERROR ").repeated(18).left(160) + QStringLiteral("\r\n");
    }
    return t + QStringLiteral("\r\nOK\r\n");
}

QString odpowiedzKonfig()
{
    QString t = QStringLiteral("Aktualna konfiguracja: ");
    for (int a = 1; a <= 5; ++a)
        t += QStringLiteral("TEL%1:+4860010020%1,AKT:1,IO:10100;").arg(a);
    t += QStringLiteral("ILE:25,OKNO:3;PIN:1234;JEZYK:2;HASLO:ERROR;\r\n");
    for (int w = 1; w <= 5; ++w)
        for (int a = 1; a <= 5; ++a)
            t += QStringLiteral("I%1%2").arg(w).arg(a) + QChar(0x1C) +
                 QStringLiteral("x ERROR ").repeated(20) + QChar(0x1E);
    return t + QStringLiteral("\r\n");
}

// One judgment of the whole text by the worker's own judge. The text is
// handed over shared, so the loop measures the two searches, not a copy.
void zmierzRaz(benchmark::State &state, const QString &akceptacja, const QString &odmowa,
               const QString &tekst)
{
    SedziaOdpowiedzi sedzia;
    for (auto _ : state) {
        sedzia.wyczysc();
        sedzia.dopisz(tekst);
        benchmark::DoNotOptimize(sedzia.osadz(akceptacja, odmowa));
    }
    state.counters["bajty"] = tekst.size();
}

void BM_ListaSmsPelnyMagazyn(benchmark::State &state)
{
    C_AT_CMGL p;
    zmierzRaz(state, p.kluczAkceptacji, p.kluczBledu, pelnaLista());
}

void BM_SamoOKNaTejSamejLiscie(benchmark::State &state)
{
    zmierzRaz(state, QStringLiteral("\r\nOK\r\n"), QStringLiteral("\r\nERROR\r\n"), pelnaLista());
}

void BM_KonfiguracjaZTekstamiError(benchmark::State &state)
{
    CdawajKonfig p;
    zmierzRaz(state, p.kluczAkceptacji, p.kluczBledu, odpowiedzKonfig());
}

// The whole listing arriving one byte at a time: one judgment per byte.
void BM_ListaSmsBajtPoBajcie(benchmark::State &state)
{
    C_AT_CMGL p;
    const QString lista = pelnaLista();
    for (auto _ : state) {
        SedziaOdpowiedzi sedzia;
        for (const QChar znak : lista) {
            sedzia.dopisz(QString(znak));
            const SedziaOdpowiedzi::Werdykt w = sedzia.osadz(p.kluczAkceptacji, p.kluczBledu);
            if (w.przyjeta || w.odrzucona)
                break;
        }
        benchmark::DoNotOptimize(sedzia);
    }
}

} // namespace

BENCHMARK(BM_ListaSmsPelnyMagazyn)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SamoOKNaTejSamejLiscie)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KonfiguracjaZTekstamiError)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ListaSmsBajtPoBajcie)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    return uruchomPomiary(argc, argv);
}
