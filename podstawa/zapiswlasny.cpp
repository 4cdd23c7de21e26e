#include "zapiswlasny.h"

#include "plikwlasny.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

ZapisWlasny::ZapisWlasny(const QString &_sciezka) : sciezka(_sciezka)
{
}

ZapisWlasny::~ZapisWlasny()
{
    porzuc();
}

bool ZapisWlasny::otworz(QString *blad)
{
    porzuc();
    // Judged first so that a refused path leaves no temporary file behind;
    // judged again at the rename, which is what counts.
    if (PlikWlasny::mozeZastapic(sciezka, blad) &&
        PlikWlasny::utworzObok(tymczasowy, sciezka, &sciezkaTymczasowa, blad))
        return true;
    bezSciezki(blad);
    return false;
}

bool ZapisWlasny::zatwierdz(QString *blad)
{
    if (!tymczasowy.isOpen()) {
        *blad = tr("plik nie został otwarty");
        return false;
    }
    // The data on the disk before the name points at it: a crash right after
    // the rename must not leave an empty profile where the old one was.
    QString powod;
    if (tymczasowy.error() != QFileDevice::NoError || !tymczasowy.flush())
        powod = tymczasowy.errorString();
    else if (::fsync(tymczasowy.handle()) != 0)
        powod = QString::fromLocal8Bit(std::strerror(errno));
    tymczasowy.close();
    if (powod.isEmpty() && tymczasowy.error() != QFileDevice::NoError)
        powod = tymczasowy.errorString();
    if (!powod.isEmpty()) {
        *blad = powod;
        porzuc();
        return false;
    }
    const bool przeniesiony = PlikWlasny::przeniesNa(sciezkaTymczasowa, sciezka, blad);
    if (!przeniesiony)
        bezSciezki(blad);
    sciezkaTymczasowa.clear();
    return przeniesiony;
}

QString ZapisWlasny::zapisz(const QString &sciezka, const QByteArray &tresc)
{
    ZapisWlasny zapis(sciezka);
    QString blad;
    if (!zapis.otworz(&blad))
        return blad;
    if (zapis.plik().write(tresc) != tresc.size())
        return zapis.plik().errorString();
    return zapis.zatwierdz(&blad) ? QString() : blad;
}

void ZapisWlasny::bezSciezki(QString *blad) const
{
    // The callers name the path they were given; the temporary file's name
    // means nothing to the user.
    for (const QString &nazwa : {sciezka, sciezkaTymczasowa}) {
        const QString przedrostek = nazwa + QStringLiteral(": ");
        if (!nazwa.isEmpty() && blad->startsWith(przedrostek)) {
            blad->remove(0, przedrostek.size());
            return;
        }
    }
}

void ZapisWlasny::porzuc()
{
    tymczasowy.close();
    if (!sciezkaTymczasowa.isEmpty())
        QFile::remove(sciezkaTymczasowa);
    sciezkaTymczasowa.clear();
}
