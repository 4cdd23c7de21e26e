/*
 * Counts the commands of running writes: sledz() adds each unsettled command to the total and
 * hooks its settlement, which raises the settled count and the tally for how it ended. The two
 * texts report those counts. A batch added while another still runs joins the same totals.
 */
#include "czapiswtoku.h"

CZapisWToku::CZapisWToku(QObject *parent) : QObject(parent)
{
}

void CZapisWToku::sledz(const QVector<PolecenieWsk> &polecenia)
{
    // A new write after the last one ended counts from nothing.
    if (!trwa()) {
        wszystkie = 0;
        rozstrzygniete = 0;
        for (int &n : ile)
            n = 0;
    }
    for (const PolecenieWsk &p : polecenia) {
        // Skipped commands are never counted, so trwa() cannot wait for a settlement that will not
        // come.
        if (!p || p->czyRozstrzygniete())
            continue;
        ++wszystkie;
        p->poRozstrzygnieciu(this,
                             [this](const PolecenieWsk &, Rozstrzygniecie jak) { rozstrzygnieto(jak); });
    }
}

void CZapisWToku::rozstrzygnieto(Rozstrzygniecie jak)
{
    ++rozstrzygniete;
    ++ile[jak];
}

QString CZapisWToku::pytanie() const
{
    return tr("Trwa zapis do transmitera: potwierdzono %1 z %2 poleceń.")
        .arg(ilePotwierdzonych())
        .arg(wszystkie);
}

QString CZapisWToku::podsumowanie() const
{
    return tr("Program zamknięty w trakcie zapisu: potwierdzono %1 z %2 poleceń (odrzucone: %3, bez "
              "odpowiedzi: "
              "%4, niewysłane: %5).")
        .arg(ilePotwierdzonych())
        .arg(wszystkie)
        .arg(ile[ROdrzucone])
        .arg(ile[RBezOdpowiedzi])
        .arg(ile[RNiewyslane]);
}
