// The window's signal poll while the "Rejestr…" window works against a
// PostgreSQL register that stops answering (its server frozen with SIGSTOP):
// the whole tool connected to the simulator, the register window opened and
// a search typed a letter a second. The poll must keep its 3 s interval.
//
//   bench_rejestr_okno [seconds]   (default 30)
//
// Prints the intervals between the polls sent (with the register answering,
// then stopped), the longest the window's thread was late for a 10 ms timer,
// how long opening the register window and each keystroke took, and how long
// closing the tool took with the query still hung.

#include "cgdaka.h"
#include "coknorejestru.h"
#include "serwerpostgresql.h"
#include "stanowisko.h"
#include "wspolne.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>

#include <algorithm>
#include <cstdio>

namespace
{
// The intervals between the polls sent from `od` on, in ms.
void pokazOdstepy(const char *etap, const QVector<qint64> &czasy, int od)
{
    QVector<qint64> odstepy;
    for (int i = od + 1; i < czasy.size(); ++i)
        odstepy << czasy.at(i) - czasy.at(i - 1);
    if (odstepy.isEmpty()) {
        std::printf("%-28s no polls\n", etap);
        return;
    }
    qint64 suma = 0;
    for (qint64 o : odstepy)
        suma += o;
    std::printf("%-28s polls %3d  interval min %5lld  mean %5lld  max %5lld ms\n", etap, int(odstepy.size()),
                static_cast<long long>(*std::min_element(odstepy.begin(), odstepy.end())),
                static_cast<long long>(suma / odstepy.size()),
                static_cast<long long>(*std::max_element(odstepy.begin(), odstepy.end())));
    std::fflush(stdout);
}

void czekaj(int ms)
{
    QElapsedTimer z;
    z.start();
    krecAz([&] { return z.elapsed() >= ms; });
}
} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int sekundy = argc > 1 ? std::max(10, std::atoi(argv[1])) : 30;

    SerwerPostgreSQL serwer;
    if (!serwer.start()) {
        std::fprintf(stderr, "PostgreSQL: %s\n", qPrintable(serwer.blad()));
        return 1;
    }
    const QString uri = serwer.nowaBaza();
    auto st = std::make_unique<Stanowisko>();
    QString blad;
    if (uri.isEmpty() || !st->uruchomSymulator(QStringLiteral("tajne7"), &blad)) {
        std::fprintf(stderr, "set-up: %s%s\n", qPrintable(serwer.blad()), qPrintable(blad));
        return 1;
    }
    QSettings(st->plikIni(), QSettings::IniFormat).setValue(QStringLiteral("ustawienia/rejestr"), uri);
    MainWindow *w = st->otworzOkno();
    QElapsedTimer zegar;
    zegar.start();
    QVector<qint64> polls;
    QObject::connect(w->dawajGdake(), &CGdaka::rnijWLog, w, [&](const WpisRuchu &wpis) {
        if (wpis.rodzaj == RWWyslane && wpis.tekst.startsWith(QLatin1String("AT+CSQ")))
            polls << zegar.elapsed();
    });
    // How late a 10 ms timer fires: what the window's thread was kept from doing.
    qint64 ostatni = 0, najdluzej = 0;
    QTimer tykacz;
    QObject::connect(&tykacz, &QTimer::timeout, [&] {
        const qint64 teraz = zegar.elapsed();
        if (ostatni > 0)
            najdluzej = std::max(najdluzej, teraz - ostatni - 10);
        ostatni = teraz;
    });
    if (!st->polacz(QStringLiteral("tajne7"))) {
        std::fprintf(stderr, "could not connect\n");
        return 1;
    }
    tykacz.start(10);

    // The register answering: the window opened and searched as a baseline.
    w->pokazOknoRejestru();
    COknoRejestru *okno = w->dawajOknoRejestru();
    QTest::keyClicks(okno->dawajPoleSzukania(), QStringLiteral("ha"));
    czekaj(10000);
    pokazOdstepy("register answering", polls, 0);
    okno->close();
    std::printf("%-28s %lld ms\n", "longest stall, answering", static_cast<long long>(najdluzej));

    serwer.zatrzymaj();
    najdluzej = 0;
    const int od = polls.size();
    QElapsedTimer krok;
    krok.start();
    w->pokazOknoRejestru();
    std::printf("%-28s %lld ms\n", "opening Rejestr…, stopped", static_cast<long long>(krok.elapsed()));
    qint64 klawisz = 0;
    for (int s = 0; s < sekundy; ++s) {
        krok.restart();
        QTest::keyClick(okno->dawajPoleSzukania(), char('a' + s % 26));
        klawisz = std::max(klawisz, krok.elapsed());
        czekaj(1000);
    }
    pokazOdstepy("register stopped", polls, od);
    std::printf("%-28s %lld ms\n", "longest keystroke, stopped", static_cast<long long>(klawisz));
    std::printf("%-28s %lld ms\n", "longest stall, stopped", static_cast<long long>(najdluzej));
    std::fflush(stdout);

    tykacz.stop();
    st->rozlacz();
    krok.restart();
    st.reset();
    std::printf("%-28s %lld ms\n", "closing, query hung", static_cast<long long>(krok.elapsed()));
    serwer.wznow();
    return 0;
}
