// A write cut short leaves the transmitter partly written. What it holds is
// told command by command, so the installer knows what to write again
// rather than guessing from a progress line.
#include "ckomendycli.h"
#include "csesjacli.h"
#include "kanalrodzicacli.h"
#include "kodwyjscia.h"
#include "maskowanie.h"
#include "tekstruchu.h"

#include <QJsonArray>

void CKomendyCli::opiszPrzerwanyZapis(const CSesjaCli &sesja, const QVector<PolecenieWsk> &polecenia, int kod)
{
    const int n = polecenia.size();
    // The worker sends one command at a time and waits for its answer. A
    // lost port or a signal leaves the first unanswered command in doubt (it
    // may have been on the wire) and drops the rest unsent; after a time-out
    // the worker may still have sent what followed before the port closed.
    const int pewne = sesja.ilePierwszychOdpowiedzianych(polecenia);
    const bool tylkoJeden = kod == KWPrzerwano || sesja.portZgubiony();
    const int watpliweDo = tylkoJeden ? qMin(pewne + 1, n) : n;
    QJsonArray zapisane, watpliwe, niewyslane;
    for (int i = 0; i < n; ++i) {
        const QString rozkaz =
            TekstRuchu::jednaLinia(zamaskujSekrety(QString::fromLatin1(polecenia.at(i)->rozkaz)));
        (i < pewne ? zapisane : i < watpliweDo ? watpliwe : niewyslane).append(rozkaz);
    }
    blad(kod, QStringLiteral("%1; the write was cut: %2 of %3 commands answered, %4 in doubt, %5 not sent")
                  .arg(sesja.opisBledu())
                  .arg(pewne)
                  .arg(n)
                  .arg(watpliwe.size())
                  .arg(niewyslane.size()));
    if (opcje.dlaRodzica) {
        err << KanalRodzicaCli::przerwanyZapis(
                   QJsonObject{{"written", zapisane}, {"in_doubt", watpliwe}, {"not_written", niewyslane}})
            << Qt::endl;
        return;
    }
    const auto wypisz = [this](const char *naglowek, const QJsonArray &lista) {
        for (const QJsonValue &r : lista)
            err << "  " << naglowek << ": " << r.toString() << '\n';
    };
    wypisz("written", zapisane);
    wypisz("in doubt", watpliwe);
    wypisz("not written", niewyslane);
    err.flush();
}
