/*
 * Turns the register's site rows and visit entries into CSV text and JSON values. Each CSV
 * function writes a translated header row, then one EksportCsv::wiersz per item. Each JSON
 * function maps one item to an object with fixed English keys, and the list forms append those
 * objects in input order. czas and linia serve both forms, so times and writes read alike in
 * either.
 */
#include "eksportrejestru.h"

#include "eksportcsv.h"

#include <QJsonDocument>

QString EksportRejestru::czas(const QDateTime &utc)
{
    // toUTC comes first, so a time held in any zone comes out as UTC and is marked with Z. An
    // invalid time gives empty text, which becomes an empty CSV cell.
    return utc.isValid() ? utc.toUTC().toString(Qt::ISODate) : QString();
}

QString EksportRejestru::linia(const ZapisWizyty &z)
{
    // A result text always wins; only when it is empty does udany choose between "OK" and the
    // translated error word. Path "a", old "1", new "2", udany, empty wynik gives "a: 1 -> 2
    // (OK)".
    return QStringLiteral("%1: %2 -> %3 (%4)")
        .arg(z.sciezka, z.stara, z.nowa,
             z.wynik.isEmpty() ? (z.udany ? QStringLiteral("OK") : tr("błąd")) : z.wynik);
}

QString EksportRejestru::listaCsv(const QVector<WierszObiektu> &lista)
{
    QString t =
        EksportCsv::wiersz({tr("Obiekt"), tr("Adres"), tr("Numer seryjny"), tr("Ostatnia wizyta (UTC)"),
                            tr("Instalator"), tr("Konfiguracja zmieniona")});
    // The drift column holds the translated "yes" only for a site with drift, and stays empty
    // otherwise.
    for (const WierszObiektu &w : lista)
        t += EksportCsv::wiersz({w.obiekt, w.adres, w.numerSeryjny, czas(w.ostatniaWizyta),
                                 w.ostatniInstalator, w.dryf ? tr("tak") : QString()});
    return t;
}

QString EksportRejestru::historiaCsv(const QVector<WpisWizyty> &wizyty)
{
    QString t = EksportCsv::wiersz({tr("Wizyta"), tr("Czas (UTC)"), tr("Obiekt"), tr("Numer seryjny"),
                                    tr("Instalator"), tr("Wersja narzędzia"), tr("Port"),
                                    tr("Wersja aplikacji"), tr("Karta SIM"), tr("Sygnał"),
                                    tr("Odcisk konfiguracji"), tr("Zapisy"), tr("Raporty")});
    for (const WpisWizyty &w : wizyty) {
        QStringList zapisy;
        for (const ZapisWizyty &z : w.zapisy)
            zapisy << linia(z);
        QStringList raporty;
        for (const RaportWizyty &r : w.raporty)
            raporty << r.plik;
        // Several writes or reports share one cell, one per line. A missing signal is an empty
        // cell rather than 0.
        t += EksportCsv::wiersz({QString::number(w.id), czas(w.czas), w.obiekt, w.numerSeryjny, w.instalator,
                                 w.wersjaNarzedzia, w.port, w.wersjaAplikacji, w.stanSim,
                                 w.sygnal ? QString::number(*w.sygnal) : QString(), w.odcisk,
                                 zapisy.join(QLatin1Char('\n')), raporty.join(QLatin1Char('\n'))});
    }
    return t;
}

QJsonObject EksportRejestru::json(const WierszObiektu &w)
{
    // An invalid last visit becomes JSON null, not the empty text the CSV form uses.
    return QJsonObject{
        {"site", w.obiekt},
        {"address", w.adres},
        {"notes", w.uwagi},
        {"serial", w.numerSeryjny},
        {"lastVisit", w.ostatniaWizyta.isValid() ? QJsonValue(czas(w.ostatniaWizyta)) : QJsonValue()},
        {"lastInstaller", w.ostatniInstalator},
        {"drift", w.dryf}};
}

QJsonObject EksportRejestru::json(const WpisWizyty &w)
{
    QJsonArray zapisy;
    for (const ZapisWizyty &z : w.zapisy)
        zapisy.append(QJsonObject{
            {"field", z.sciezka}, {"old", z.stara}, {"new", z.nowa}, {"ok", z.udany}, {"result", z.wynik}});
    QJsonArray raporty;
    for (const RaportWizyty &r : w.raporty)
        raporty.append(QJsonObject{{"file", r.plik}, {"time", czas(r.czas)}});
    // The stored configuration bytes are parsed back into an object. Bytes that do not hold a JSON
    // object give an empty object {}.
    return QJsonObject{{"id", w.id},
                       {"time", czas(w.czas)},
                       {"site", w.obiekt},
                       {"serial", w.numerSeryjny},
                       {"installer", w.instalator},
                       {"toolVersion", w.wersjaNarzedzia},
                       {"port", w.port},
                       {"appVersion", w.wersjaAplikacji},
                       {"sim", w.stanSim},
                       {"signal", w.sygnal ? QJsonValue(*w.sygnal) : QJsonValue()},
                       {"fingerprint", w.odcisk},
                       {"drift", w.dryf},
                       {"configuration", QJsonDocument::fromJson(w.konfiguracja).object()},
                       {"writes", zapisy},
                       {"reports", raporty}};
}

QJsonArray EksportRejestru::listaJson(const QVector<WierszObiektu> &lista)
{
    QJsonArray a;
    for (const WierszObiektu &w : lista)
        a.append(json(w));
    return a;
}

QJsonArray EksportRejestru::historiaJson(const QVector<WpisWizyty> &wizyty)
{
    QJsonArray a;
    for (const WpisWizyty &w : wizyty)
        a.append(json(w));
    return a;
}
