// The start-up read of "temp.ini" with arbitrary content, in both kinds of
// start (byte 0: a normal start or the restart after a language switch). It
// must not crash, and every value the record takes from the file must lie in
// its range, so no panel or write command starts from an impossible one.

#include "kawalki.h"

#include "danekonfiguracji.h"
#include "kluczeszyfru.h"
#include "odczytstartowy.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dane, size_t rozmiar)
{
    if (rozmiar < 1)
        return 0;
    static QTemporaryDir katalog;
    static int numer = 0;
    // A fresh name each time: QSettings caches a file it has read by its name.
    const QString sciezka = katalog.filePath(QStringLiteral("temp%1.ini").arg(numer++));
    zapiszPlik(sciezka, resztaWejscia(dane, rozmiar, 1));
    {
        QSettings ustawienia(sciezka, QSettings::IniFormat);
        const QStringList argumenty = (dane[0] & 1)
                                          ? QStringList{QStringLiteral("vrm4-config"), QStringLiteral("1")}
                                          : QStringList{QStringLiteral("vrm4-config")};
        const DaneKonfiguracji d =
            OdczytStartowy::wykonaj(ustawienia, argumenty, QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1080),
                                    QRect(0, 0, 400, 300), QRect(0, 0, 402, 330));
        wymagaj(d.ile >= 0);
        wymagaj(d.okno >= 1 && d.okno <= 6);
        wymagaj(d.listaNR >= 0 && d.listaNR < DaneKonfiguracji::kLiczbaAdresatow);
        wymagaj(d.dlugoscHasla >= 0 && d.dlugoscHasla <= KluczeSzyfru::kDlugoscKlucza);
        wymagaj(d.dawajHaslo().size() <= KluczeSzyfru::kDlugoscKlucza);
        for (const DaneAdresata &a : d.adresaci) {
            wymagaj(a.indeksListyIO >= 0 && a.indeksListyIO < DaneAdresata::kLiczbaWejsc);
            wymagaj(a.czyIOaktywny.size() == DaneAdresata::kLiczbaWejsc);
            wymagaj(a.trescIOsmsa.size() == DaneAdresata::kLiczbaWejsc);
        }
        for (const auto ktory : {KluczeSzyfru::KluczHasla, KluczeSzyfru::KluczDostepu,
                                 KluczeSzyfru::KluczNowegoHasla, KluczeSzyfru::KluczStaregoHasla})
            wymagaj(KluczeSzyfru::klucz(ktory, &ustawienia).size() == KluczeSzyfru::kDlugoscKlucza);
    }
    QFile::remove(sciezka);
    return 0;
}
