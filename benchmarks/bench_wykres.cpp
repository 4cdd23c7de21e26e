// The signal graph over long polling: a day of polls every 3 s (28,800) and
// then two more days, drawn after every poll as the open graph window does.
// Prints the heap in use at each stage and the time one redraw takes, which
// is what each poll costs the tool while the graph is shown.
//
//   bench_wykres

#include "chistoriasygnalu.h"
#include "cwykressygnalu.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>

#include <malloc.h>

#include <cstdio>

namespace
{
double stertaKiB()
{
    malloc_trim(0);
    return double(mallinfo2().uordblks) / 1024.0;
}
} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    CHistoriaSygnalu historia;
    CWykresSygnalu wykres(&historia);
    wykres.show();
    QApplication::processEvents();
    const double start = stertaKiB();
    std::printf("graph window, no polls      heap %9.1f KiB\n", start);

    const qint64 t0 = QDateTime::currentMSecsSinceEpoch();
    const int dzien = CHistoriaSygnalu::kLimitPomiarow;
    QElapsedTimer zegar;
    qint64 nsRysowania = 0;
    for (int i = 1; i <= 3 * dzien; ++i) {
        const qint64 t = t0 + qint64(i) * 3000;
        // A level most of the time, now and then a poll without one.
        const QStringList w = i % 97 == 0 ? QStringList{} : QStringList{QString::number(5 + i % 20), "0"};
        historia.dodaj(CHistoriaSygnalu::pomiar(t, w));
        zegar.start();
        wykres.odswiez(t);
        nsRysowania += zegar.nsecsElapsed();
        if (i % 50 == 0)
            QApplication::processEvents(); // lets the chart repaint now and then
        if (i == 200 || i == dzien || i == 2 * dzien || i == 3 * dzien) {
            std::printf(
                "after %6d polls (%5.1f h)  heap %9.1f KiB  kept polls %6zu  redraw %7.1f us on average\n", i,
                i * 3.0 / 3600.0, stertaKiB(), historia.pomiary().size(), double(nsRysowania) / i / 1000.0);
            std::fflush(stdout);
        }
    }
    return 0;
}
