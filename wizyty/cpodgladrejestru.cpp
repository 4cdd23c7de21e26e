/*
 * Queues each question on the register's thread; the task there looks up the site, the drift and
 * the names, then passes closures to odpowiedz, and those closures emit the answering signals.
 */
#include "cpodgladrejestru.h"

#include "rejestr.h"
#include "watekrejestru.h"

CPodgladRejestru::CPodgladRejestru(WatekRejestru *_watek, QObject *parent) : QObject(parent), watek(_watek)
{
    // Registered so that DryfKonfiguracji can travel through queued signal connections.
    qRegisterMetaType<DryfKonfiguracji>();
}

void CPodgladRejestru::zapytaj(const QString &numer, const QByteArray &konfiguracja)
{
    watek->zlec(this, [this, numer, konfiguracja](Rejestr *r, const QString &blad,
                                                  const WatekRejestru::Odpowiedz &odpowiedz) {
        if (!r) {
            // Without a register, the error is followed by an empty answer, so every question
            // still gets one odpowiedziano.
            odpowiedz([this, numer, blad] {
                emit this->blad(blad);
                emit odpowiedziano(numer, QString(), QStringList(), DryfKonfiguracji());
            });
            return;
        }
        if (r->tylkoDoOdczytu())
            odpowiedz([this, uwaga = r->uwaga()] { emit tylkoDoOdczytu(uwaga); });
        const QString obiekt = numer.isEmpty() ? QString() : r->obiektNadajnika(numer);
        const DryfKonfiguracji dryf =
            konfiguracja.isEmpty() ? DryfKonfiguracji() : r->dryf(numer, konfiguracja);
        const QStringList nazwy = r->nazwyObiektow();
        odpowiedz([this, numer, obiekt, nazwy, dryf] { emit odpowiedziano(numer, obiekt, nazwy, dryf); });
    });
}
