// The tool's memory while polling the signal for a long time: the whole tool
// (main window, traffic window, signal graph, connection log file) connected
// to the simulator, after 10 polls and after 10,000 (about 8 hours at one
// poll every 3 s), polled as fast as the link answers.
//
//   bench_pamiec_ruchu [polls]
//
// Prints the heap in use (glibc mallinfo2) and the resident set after each
// stage, and how many lines the traffic window holds.

#include "cgdaka.h"
#include "chistoriasygnalu.h"
#include "covermind.h"
#include "ctemplog.h"
#include "stanowisko.h"
#include "wspolne.h"

#include <QApplication>
#include <QFile>
#include <QTextDocument>
#include <QTextEdit>

#include <malloc.h>

#include <cstdio>

namespace
{
long rssKb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &l : f.readAll().split('\n')) {
        if (l.startsWith("VmRSS:"))
            return l.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

void pokaz(const char *etap, long polls, MainWindow *w)
{
    malloc_trim(0);
    const struct mallinfo2 m = mallinfo2();
    const QTextDocument *d = w->dawajTempLog()->tekst->document();
    std::printf(
        "%-22s polls %6ld  heap %8.1f KiB  rss %7ld KiB  window lines %5d  chars %8d  graph polls %5zu\n",
        etap, polls, double(m.uordblks) / 1024.0, rssKb(), d->blockCount(), d->characterCount(),
        w->dawajHistorieSygnalu()->pomiary().size());
    std::fflush(stdout);
}
} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const long cel = argc > 1 ? std::atol(argv[1]) : 10000;

    Stanowisko st;
    QString blad;
    if (!st.uruchomSymulator(QStringLiteral("tajne7"), &blad)) {
        std::fprintf(stderr, "simulator: %s\n", qPrintable(blad));
        return 1;
    }
    MainWindow *w = st.otworzOkno();
    if (!st.polacz(QStringLiteral("tajne7"))) {
        std::fprintf(stderr, "could not connect\n");
        return 1;
    }
    long odpowiedzi = 0;
    QObject::connect(w->dawajGdake(), &CGdaka::przetoczWynik, w, [&odpowiedzi] { ++odpowiedzi; });
    COvermind *overmind = w->dawajOverminda();
    const auto odpytuj = [&](long ile) {
        const long koniec = odpowiedzi + ile;
        while (odpowiedzi < koniec) {
            const long bylo = odpowiedzi;
            overmind->timerCSQtrigger();
            if (!krecAz([&] { return odpowiedzi > bylo; }))
                return false;
        }
        return true;
    };
    // The workbench notes every command sent for its tests; that list is the
    // bench's own memory, not the tool's.
    const auto zmierz = [&](const char *etap, long n) {
        st.wyslane.clear();
        pokaz(etap, n, w);
    };
    if (!odpytuj(10))
        return 1;
    zmierz("after 10 polls", 10);
    for (long n = 1000; n <= cel; n += 1000) {
        st.sim->setSignal(int(n / 1000) % 32, 0);
        if (!odpytuj(n == 1000 ? 990 : 1000))
            return 1;
        if (n % 5000 == 0 || n == cel)
            zmierz("after more polls", n);
    }
    return 0;
}
