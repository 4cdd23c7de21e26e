#include "csladcli.h"

#include "plikwlasny.h"
#include "znakisterujace.h"

#include <QDateTime>

bool CSladCli::otworz(const QString &sciezka, QString *blad)
{
    // Owner-only from its first byte, even masked the traffic is the site's
    // configuration: an earlier trace of the user's own is replaced, never a
    // symbolic link followed or someone else's file written into.
    QString powod;
    if (!PlikWlasny::zastap(plik, sciezka, &powod)) {
        *blad = QStringLiteral("cannot write the trace file %1").arg(powod);
        return false;
    }
    return true;
}

QString CSladCli::czytelnie(const QString &tekst)
{
    QString wynik;
    wynik.reserve(tekst.size());
    for (const QChar z : tekst) {
        if (z == QLatin1Char('\r'))
            wynik += QStringLiteral("\\r");
        else if (z == QLatin1Char('\n'))
            wynik += QStringLiteral("\\n");
        else if (z == QLatin1Char('\\'))
            wynik += QStringLiteral("\\\\");
        else if (ZnakiSterujace::czySterujacy(z))
            wynik += QStringLiteral("\\x%1").arg(z.unicode(), 2, 16, QLatin1Char('0'));
        else
            wynik += z;
    }
    return wynik;
}

void CSladCli::zapisz(const QString &tekst, LogKolor kolor, float czas)
{
    if (!plik.isOpen())
        return;
    switch (kolor) {
    case LKFioletowy: {
        // Received text comes in pieces: a secret may run on into the next one.
        const QString widoczne = zamaskujSekrety(tekst, &stanOdbioru);
        if (!widoczne.isEmpty())
            linia("recv", czytelnie(widoczne));
        break;
    }
    case LKRozowy: {
        QString rozkaz = zamaskujSekrety(tekst);
        rozkaz.remove(QStringLiteral("\n<ROZKAZ> "));
        rozkaz.remove(QStringLiteral("\n<ODPOWIEDŹ>\n"));
        linia("send", czytelnie(rozkaz));
        break;
    }
    case LKNiebieski:
        linia("state", zamaskujSekrety(tekst).trimmed().remove(QStringLiteral("<STAN> ")));
        break;
    default: {
        QString t = czytelnie(zamaskujSekrety(tekst));
        if (czas != 0)
            t += QStringLiteral(" (after %1 ms)").arg(double(czas), 0, 'f', 1);
        linia(kolor == LKCzerwony ? "fail" : "info", t);
        break;
    }
    }
}

void CSladCli::uwaga(const QString &tekst)
{
    if (plik.isOpen())
        linia("note", zamaskujSekrety(tekst));
}

void CSladCli::linia(const char *rodzaj, const QString &tekst)
{
    const QString stempel = QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
    const QByteArray bajty =
        (stempel + QLatin1Char(' ') + QLatin1String(rodzaj) + QLatin1Char(' ') + tekst + QLatin1Char('\n'))
            .toUtf8();
    if (plik.write(bajty) != bajty.size() || !plik.flush())
        zapisanyCaly = false;
}

QString CSladCli::zamknij()
{
    if (!plik.isOpen())
        return QString();
    const QString sciezka = plik.fileName();
    plik.close();
    if (zapisanyCaly && plik.error() == QFileDevice::NoError)
        return QString();
    return QStringLiteral("the trace file %1 was not written whole: %2").arg(sciezka, plik.errorString());
}
