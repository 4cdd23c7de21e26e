// The signal graph over long polling: a day of polls every 3 s (28,800) and
// then two more days, drawn after every poll as the open graph window does.
// Prints the heap in use at each stage and what each poll costs the tool
// while the graph is shown: the update of the series (the mean over the
// polls of that stage alone, so a slow last day is not averaged away by a
// quick first hour) and the painting of the window with that many polls
// (the median of several paints of the whole window).
//
//   bench_wykres

#include "chistoriasygnalu.h"
#include "cwykressygnalu.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QPixmap>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace
{
double stertaKiB()
{
    malloc_trim(0);
    return double(mallinfo2().uordblks) / 1024.0;
}

// The whole window painted as it stands, in microseconds: the median of a
// few paints, since the first may pay for caches the others reuse.
double usMalowania(QWidget &okno)
{
    std::vector<double> proby;
    QElapsedTimer zegar;
    for (int i = 0; i < 5; ++i) {
        zegar.start();
        const QPixmap obraz = okno.grab();
        proby.push_back(double(zegar.nsecsElapsed()) / 1000.0);
        if (obraz.isNull())
            return -1;
    }
    std::nth_element(proby.begin(), proby.begin() + 2, proby.end());
    return proby.at(2);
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
    qint64 nsOdswiezania = 0;
    int odOstatniego = 0; // polls of the stage being measured
    for (int i = 1; i <= 3 * dzien; ++i) {
        const qint64 t = t0 + qint64(i) * 3000;
        // A level most of the time, now and then a poll without one.
        const QStringList w = i % 97 == 0 ? QStringList{} : QStringList{QString::number(5 + i % 20), "0"};
        historia.dodaj(CHistoriaSygnalu::pomiar(t, w));
        zegar.start();
        wykres.odswiez(t);
        nsOdswiezania += zegar.nsecsElapsed();
        ++odOstatniego;
        if (i % 50 == 0)
            QApplication::processEvents(); // lets the chart repaint now and then
        if (i == 200 || i == dzien || i == 2 * dzien || i == 3 * dzien) {
            std::printf("after %6d polls (%5.1f h)  heap %9.1f KiB  kept polls %6zu  update %7.1f us  paint "
                        "%8.1f us\n",
                        i, i * 3.0 / 3600.0, stertaKiB(), historia.pomiary().size(),
                        double(nsOdswiezania) / odOstatniego / 1000.0, usMalowania(wykres));
            std::fflush(stdout);
            nsOdswiezania = 0;
            odOstatniego = 0;
        }
    }
    return 0;
}
