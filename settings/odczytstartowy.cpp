/*
 * Runs the start-up read of the settings. A restart with arguments reloads the stored record. A
 * normal start computes the default window placements from the screen geometry and writes them
 * under "mainokno/"; the record then keeps its defaults. Either way, the file is synced
 * afterwards.
 */
#include "odczytstartowy.h"

#include "danewustawieniach.h"

#include <QSettings>

DomyslneUlozenie OdczytStartowy::policzUlozenie(const QRect &ekran, const QRect &pulpit, const QRect &okno,
                                                const QRect &ramka)
{
    DomyslneUlozenie u;
    // On a 1920x1080 screen with an 800x600 window: ((1920-800-100)/2, (1080-600-230)/2) = (510,
    // 125).
    u.movMAIN = QPoint((ekran.width() - okno.width() - 100) / 2, (ekran.height() - okno.height() - 230) / 2);
    // On a 1920x1080 desktop the centre is (959, 539). That puts movLOG at (1259, 139) and movUST
    // at (259, 239).
    const QPoint srodek((pulpit.width() - 1) / 2, (pulpit.height() - 1) / 2);
    u.movLOG = srodek + QPoint(300, -400);
    u.movUST = srodek + QPoint(300 - 1000, -400 + 100);
    u.frameMAIN = ramka;
    u.frameLOG = QRect(0, 0, 400, 700);
    return u;
}

void OdczytStartowy::zapiszUlozenie(QSettings &ustawienia, const DomyslneUlozenie &u)
{
    ustawienia.beginGroup(QStringLiteral("mainokno"));
    ustawienia.setValue(QStringLiteral("movMAIN"), u.movMAIN);
    ustawienia.setValue(QStringLiteral("movLOG"), u.movLOG);
    ustawienia.setValue(QStringLiteral("movUST"), u.movUST);
    ustawienia.setValue(QStringLiteral("frameMAIN"), u.frameMAIN);
    ustawienia.setValue(QStringLiteral("frameLOG"), u.frameLOG);
    ustawienia.setValue(QStringLiteral("czyOknoUST"), false);
    ustawienia.setValue(QStringLiteral("czyOknoLOG"), true);
    ustawienia.endGroup();
}

DaneKonfiguracji OdczytStartowy::wykonaj(QSettings &ustawienia, const QStringList &argumenty,
                                         const QRect &ekran, const QRect &pulpit, const QRect &okno,
                                         const QRect &ramka)
{
    // On a normal start the stored "dane/" keys are not read, so the record stays at its defaults.
    DaneKonfiguracji dane(&ustawienia);
    if (czyPrzywrocicDane(argumenty))
        DaneWUstawieniach::wczytaj(ustawienia, dane);
    else
        zapiszUlozenie(ustawienia, policzUlozenie(ekran, pulpit, okno, ramka));
    // Writes the default placements to the file at this point, rather than whenever QSettings next
    // flushes.
    ustawienia.sync();
    return dane;
}
