#include "cseriapolecen.h"

#include "cgdaka.h"

#include <QMetaObject>

CSeriaPolecen::CSeriaPolecen(CGdaka *gdaka, QObject *parent) : QObject(parent), gdaka(gdaka)
{
}

void CSeriaPolecen::uruchom(const QString &_nazwa, const QVector<PolecenieWsk> &polecenia)
{
    nazwa = _nazwa;
    liczba = polecenia.size();
    czekajace = liczba;
    // Each command tells its own outcome, once, by its place in the batch.
    for (int i = 0; i < polecenia.size(); ++i)
        polecenia.at(i)->poRozstrzygnieciu(
            this, [this, i](const PolecenieWsk &, Rozstrzygniecie jak) { rozstrzygnieto(i, jak); });
    if (polecenia.isEmpty()) {
        zakoncz();
        return;
    }
    // The worker may settle a command inside pognaj (a failed write, a closed port).
    for (const PolecenieWsk &p : polecenia)
        gdaka->pognaj(p);
}

void CSeriaPolecen::rozstrzygnieto(int pozycja, Rozstrzygniecie jak)
{
    if (zakonczona)
        return;
    --czekajace;
    ++ile[jak];
    if (jak == RPotwierdzone)
        emit potwierdzono(pozycja);
    emit postep(potwierdzone(), liczba);
    if (czekajace == 0)
        zakoncz();
}

void CSeriaPolecen::zakoncz()
{
    zakonczona = true;
    // Queued, so the outcome comes after the lines the last command's settling
    // writes (its result, or the reason a port was lost) and ends the log.
    QMetaObject::invokeMethod(
        this,
        [this] {
            const bool komplet = potwierdzone() == liczba;
            const QString linia =
                komplet ? tr("Zapis %1 zakończony: potwierdzono %2 z %3 poleceń.")
                              .arg(nazwa)
                              .arg(potwierdzone())
                              .arg(liczba)
                        : tr("Zapis %1 niepełny: potwierdzono %2 z %3 poleceń (odrzucone: %4, bez "
                             "odpowiedzi: %5, niewysłane: %6).")
                              .arg(nazwa)
                              .arg(potwierdzone())
                              .arg(liczba)
                              .arg(odrzucone())
                              .arg(bezOdpowiedzi())
                              .arg(niewyslane());
            emit zakonczono(linia, komplet);
        },
        Qt::QueuedConnection);
}
