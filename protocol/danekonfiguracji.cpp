/*
 * Keeps the access password only in scrambled form: ustawHaslo scrambles it with the key chosen at
 * construction, and dawajHaslo unscrambles it using the stored plain length.
 */
#include "danekonfiguracji.h"

#include "kluczeszyfru.h"
#include "szyfrowaniehasla.h"

#include <algorithm>

DaneKonfiguracji::DaneKonfiguracji() : DaneKonfiguracji(nullptr)
{
}

DaneKonfiguracji::DaneKonfiguracji(const QSettings *ustawienia)
    : kluczHasla(KluczeSzyfru::klucz(KluczeSzyfru::KluczHasla, ustawienia))
{
}

void DaneKonfiguracji::ustawHaslo(const QString &haslo)
{
    const QByteArray jawne = haslo.toLatin1().left(KluczeSzyfru::kDlugoscKlucza);
    genialneHaslo = szyfrujHaslo(jawne, kluczHasla);
    // When scrambling yields nothing, the recorded length is zero.
    dlugoscHasla = genialneHaslo.isEmpty() ? 0 : jawne.size();
}

QByteArray DaneKonfiguracji::dawajHaslo() const
{
    return deszyfrujHaslo(genialneHaslo, kluczHasla, dlugoscHasla);
}
