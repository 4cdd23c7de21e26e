/*
 * Switches one event on or off for one recipient and checks that the transmitter names the same
 * event code back. The last event of the filter also signals that a whole recipient write has
 * ended.
 */
#include "czapodajkodzdarzenia.h"

#include "transliteracja.h"
#include "wzorcewyniku.h"
#include "zdarzenie.h"

#include <QRegularExpression>

CZapodajKodZdarzenia::CZapodajKodZdarzenia(int adresat, int indeks, bool _flaga, QObject *parent)
    : QObject(parent), flaga(_flaga ? QStringLiteral("1") : QStringLiteral("0")), indeksZdarzenia(indeks),
      listaKodow(kodyZdarzen())
{
    // An index outside the code list sends an empty code rather than reading past the end of the
    // list.
    kodWyslany = indeks >= 0 && indeks < listaKodow.size() ? listaKodow.at(indeks) : QString();
    // For example, recipient 2, code "009", switched on, sends "TEL2,009,1;".
    rozkaz = Transliteracja::latin1(
        QStringLiteral("TEL%1,%2,%3;").arg(QString::number(adresat), kodWyslany, flaga));
    czasOczekiwania = 10000;
    podtrzymujDostep = true;
    // The confirmation must repeat the flag that was sent.
    kluczAkceptacji =
        QStringLiteral("Konfiguracja kodu [0|2][0-2][0-9] zmieniona na ") + flaga + QStringLiteral("\\r\\n");
    kluczBledu = WzorceWyniku::kBlad;
}

QStringList CZapodajKodZdarzenia::rozbierzOdpowiedz()
{
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("Konfiguracja kodu ([0|2][0-2][0-9]) zmieniona na ([0-1])"))
            .match(odpowiedz);
    if (m.hasMatch()) {
        return {m.captured(1), m.captured(2)};
    }
    return {};
}

QVector<WynikPolecenia> CZapodajKodZdarzenia::dawajWyniki(const QStringList &lista)
{
    // Only the code is compared here, because the flag was already required by the acceptance key.
    const bool tenSam = !lista.isEmpty() && lista.first() == kodWyslany;
    const QString komunikat =
        tenSam ? tr("Kod zdarzenia prawidłowo zmieniony.") : tr("Kod zdarzenia: ERROR.");
    // Each write gives KRZapisano, whether it succeeded or not.
    QVector<WynikPolecenia> wyniki{{QString(), KRZapisano, komunikat}};
    // The last event ends a whole recipient write: the write button comes back.
    if (indeksZdarzenia == ZPotwierdzenie) {
        wyniki.append({QString(), KRKodZdarzeniaZapisany, komunikat});
    }
    return wyniki;
}
