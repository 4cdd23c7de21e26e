/*
 * Turns a register setting into an AdresRejestru, and an AdresRejestru back into text for
 * messages. zTekstu sorts the text into the default file, a cleaned file path or a PostgreSQL URI.
 * QUrl splits a URI into host, port, user and database. Its query items then either override those
 * fields or, for the libpq options in dozwoloneOpcje, are checked and gathered into
 * opcjePolaczenia as "key=value" joined by ';'. opis rebuilds a URI from those fields, so it shows
 * what will be used.
 */
#include "adresrejestru.h"

#include <QDir>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>
#include <QUrlQuery>

namespace
{
// The libpq parameters a URI may pass through. Their values go into the
// driver's connection text unquoted, so they are held to a safe alphabet: a
// space or quote could otherwise add a parameter the user never wrote.
const QStringList &dozwoloneOpcje()
{
    static const QStringList opcje{
        QStringLiteral("sslmode"),          QStringLiteral("sslrootcert"),
        QStringLiteral("sslcert"),          QStringLiteral("sslkey"),
        QStringLiteral("sslcrl"),           QStringLiteral("connect_timeout"),
        QStringLiteral("application_name"), QStringLiteral("target_session_attrs")};
    return opcje;
}

bool bezpiecznaWartosc(const QString &wartosc)
{
    // Only letters, digits and _ . : / ~ + - are allowed. With no space, quote, '=' or ';', a
    // value cannot end its key=value pair or start another in the joined option text.
    static const QRegularExpression wzor(QStringLiteral("^[A-Za-z0-9_.:/~+-]+$"));
    return wzor.match(wartosc).hasMatch();
}
} // namespace

QString AdresRejestru::domyslnaSciezka()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/vrm4/rejestr.sqlite");
}

AdresRejestru AdresRejestru::domyslny()
{
    return plik(domyslnaSciezka());
}

AdresRejestru AdresRejestru::plik(const QString &sciezka)
{
    AdresRejestru a;
    a.rodzajAdresu = SQLite;
    a.sciezkaPliku = sciezka;
    return a;
}

bool AdresRejestru::zTekstu(const QString &tekst, AdresRejestru *adres, QString *blad)
{
    // Surrounding whitespace is ignored, so a blank setting also gives the default file.
    const QString t = tekst.trimmed();
    if (t.isEmpty()) {
        *adres = domyslny();
        return true;
    }
    if (!t.startsWith(QLatin1String("postgresql://")) && !t.startsWith(QLatin1String("postgres://"))) {
        if (t.contains(QLatin1String("://"))) {
            *blad = tr("nieznany rodzaj rejestru: %1 (plik SQLite albo postgresql://…)").arg(t);
            return false;
        }
        *adres = plik(QDir::cleanPath(t));
        return true;
    }
    const QUrl url(t, QUrl::StrictMode);
    if (!url.isValid()) {
        *blad = tr("niepoprawny adres rejestru: %1").arg(url.errorString());
        return false;
    }
    // A password written into the URI would end up in the settings file and
    // in the process list; libpq's password file holds it.
    if (!url.password().isEmpty()) {
        *blad = tr("adres rejestru nie może zawierać hasła: zapisz je w pliku haseł PostgreSQL "
                   "(~/.pgpass albo plik wskazany przez PGPASSFILE)");
        return false;
    }
    AdresRejestru a;
    a.rodzajAdresu = PostgreSQL;
    a.hostBazy = url.host();
    // This is -1 when the URI names no port. opis then leaves the port out, and the connection
    // keeps libpq's default.
    a.portBazy = url.port(-1);
    a.uzytkownikBazy = url.userName();
    // The path loses its leading slash: "/rejestr" gives "rejestr", and a URI with no path gives
    // an empty name.
    a.nazwaBazy = url.path().mid(1);
    QStringList opcje;
    // Values are decoded, so "%2F" in ?host= becomes '/' and a socket folder can be given. Items
    // apply in order, so a host, port, user or dbname item overrides the URI's own part, and a
    // repeated one keeps its last value.
    const auto pary = QUrlQuery(url).queryItems(QUrl::FullyDecoded);
    for (const auto &para : pary) {
        const QString &klucz = para.first;
        const QString &wartosc = para.second;
        if (klucz == QLatin1String("host")) {
            a.hostBazy = wartosc;
        } else if (klucz == QLatin1String("port")) {
            bool ok = false;
            a.portBazy = wartosc.toInt(&ok);
            // "5433" passes, while "0", "70000" or "x" refuse the whole URI.
            if (!ok || a.portBazy <= 0 || a.portBazy > 65535) {
                *blad = tr("niepoprawny port w adresie rejestru: %1").arg(wartosc);
                return false;
            }
        } else if (klucz == QLatin1String("user")) {
            a.uzytkownikBazy = wartosc;
        } else if (klucz == QLatin1String("dbname")) {
            a.nazwaBazy = wartosc;
        } else if (klucz == QLatin1String("password")) {
            *blad = tr("adres rejestru nie może zawierać hasła: zapisz je w pliku haseł PostgreSQL "
                       "(~/.pgpass albo plik wskazany przez PGPASSFILE)");
            return false;
        } else if (klucz == QLatin1String("connect_timeout")) {
            // libpq waits for ever on 0 (and on what it cannot read as a
            // number): a register server that never answers would then hold
            // its users for good.
            bool ok = false;
            const int s = wartosc.toInt(&ok);
            if (!ok) {
                *blad = tr("niepoprawny czas połączenia w adresie rejestru: %1").arg(wartosc);
                return false;
            }
            // 0 or -5 give kCzasPolaczeniaS, 20 stays 20, and 120 is cut to
            // kNajdluzszyCzasPolaczeniaS.
            opcje << klucz + QLatin1Char('=') +
                         QString::number(s <= 0 ? kCzasPolaczeniaS : qMin(s, kNajdluzszyCzasPolaczeniaS));
        } else if (dozwoloneOpcje().contains(klucz) && bezpiecznaWartosc(wartosc)) {
            opcje << klucz + QLatin1Char('=') + wartosc;
        } else {
            *blad = tr("nieobsługiwany parametr adresu rejestru: %1").arg(klucz);
            return false;
        }
    }
    if (a.nazwaBazy.isEmpty() && !a.uzytkownikBazy.isEmpty())
        a.nazwaBazy = a.uzytkownikBazy; // libpq's own default
    a.opcjePolaczenia = opcje.join(QLatin1Char(';'));
    *adres = a;
    return true;
}

QString AdresRejestru::opis() const
{
    if (rodzajAdresu == SQLite)
        return sciezkaPliku;
    QString s = QStringLiteral("postgresql://");
    if (!uzytkownikBazy.isEmpty())
        s += uzytkownikBazy + QLatin1Char('@');
    if (!hostBazy.startsWith(QLatin1Char('/')))
        s += hostBazy;
    if (portBazy > 0)
        s += QLatin1Char(':') + QString::number(portBazy);
    s += QLatin1Char('/') + nazwaBazy;
    QStringList q;
    if (hostBazy.startsWith(QLatin1Char('/')))
        q << QStringLiteral("host=") + hostBazy;
    for (const QString &o : opcjePolaczenia.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        q << o;
    if (!q.isEmpty())
        s += QLatin1Char('?') + q.join(QLatin1Char('&'));
    return s;
}
