/*
 * Turns control lines typed by the operator into changes of the simulated device and its line, and
 * returns the text to show back. wykonaj() splits a line into a lower-cased first word and the
 * trimmed rest, and checks the rest for that command. Only a valid line changes anything.
 * Device-state edits go through the simulator's zmienStan(), which also saves the state file. Line
 * and reply behaviour goes through the simulator's own setters. A refused line changes nothing and
 * returns a usage hint.
 */
#include "csterowanie.h"

#include "csymulator.h"

#include <QDateTime>
#include <QRegularExpression>

QString CSterowanie::pomoc()
{
    return QStringLiteral(
        "Control lines:\n"
        "  sms NUMBER TEXT     a message arrives in the SIM card (e.g. sms +48600100200 Test)\n"
        "  signal N [BER]      signal quality: rssi 0..31, or 99 for unknown\n"
        "  sim ready|pin|puk|absent   SIM card state\n"
        "  password PW         set the access password (\"password\" alone clears it)\n"
        "  app on|off          start or stop the transmitter application\n"
        "  noise PREFIX        NUL and garbage bytes before and inside the replies to requests\n"
        "                      starting with PREFIX (\\r \\n \\xHH escapes); \"noise off\" stops it\n"
        "  latency MS          wait MS milliseconds before every reply from now on\n"
        "  unplug              close the line, as a pulled cable\n"
        "  plug                open a new line (the --link follows it)\n"
        "  state               show the device state\n"
        "  quit                stop the simulator\n"
        "  help                this text");
}

QString CSterowanie::wykonaj(const QString &linia)
{
    const QString t = linia.trimmed();
    // Only the command word is lower-cased and the rest keeps its case, so "APP on" is accepted
    // while "app ON" is refused.
    const QString slowo = t.section(QLatin1Char(' '), 0, 0).toLower();
    const QString reszta = t.section(QLatin1Char(' '), 1).trimmed();
    // A blank or all-space line gets an empty reply, not an error.
    if (slowo.isEmpty())
        return {};
    if (slowo == QLatin1String("help") || slowo == QLatin1String("?"))
        return pomoc();
    if (slowo == QLatin1String("sms"))
        return sms(reszta);
    if (slowo == QLatin1String("signal")) {
        const QStringList a = reszta.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        bool ok1 = false, ok2 = true;
        const int rssi = a.value(0).toInt(&ok1);
        // With one number the stored bit error rate is kept: "signal 15" after ber 3 gives rssi
        // 15, ber 3.
        const int ber = a.size() > 1 ? a.at(1).toInt(&ok2) : sym.stan().ber;
        // Each value must be in its range or exactly 99: rssi 31 and 99 pass, 32 and -1 fail, and
        // ber 7 passes while 8 fails. No words, or three or more, are refused too.
        if (a.isEmpty() || a.size() > 2 || !ok1 || !ok2 || !(rssi <= 31 || rssi == 99) || rssi < 0 ||
            !(ber <= 7 || ber == 99) || ber < 0)
            return QStringLiteral("signal: rssi 0..31 or 99, ber 0..7 or 99");
        sym.zmienStan([&](StanUrzadzenia &s) {
            s.rssi = rssi;
            s.ber = ber;
        });
        return QStringLiteral("Signal: rssi %1, ber %2").arg(rssi).arg(ber);
    }
    if (slowo == QLatin1String("sim")) {
        StanKartySim k;
        if (!StanUrzadzenia::stanKartyZNazwy(reszta.toLower(), &k))
            return QStringLiteral("sim: ready, pin, puk or absent");
        sym.zmienStan([&](StanUrzadzenia &s) {
            s.karta = k;
            // Setting the PIN state also gives the card three PIN attempts again.
            if (k == StanKartySim::CzekaNaPin)
                s.probyPin = 3;
        });
        return QStringLiteral("SIM card: %1").arg(StanUrzadzenia::nazwaStanuKarty(k));
    }
    if (slowo == QLatin1String("password")) {
        if (!StanUrzadzenia::hasloPoprawne(reszta))
            return QStringLiteral("password: at most 20 characters, none of : ; , \" or control characters");
        sym.zmienStan([&](StanUrzadzenia &s) { s.haslo = reszta; });
        return reszta.isEmpty() ? QStringLiteral("Access password cleared")
                                : QStringLiteral("Access password set");
    }
    if (slowo == QLatin1String("app")) {
        if (reszta != QLatin1String("on") && reszta != QLatin1String("off"))
            return QStringLiteral("app: on or off");
        sym.ustawAplikacje(reszta == QLatin1String("on"));
        return QStringLiteral("Application %1").arg(reszta == QLatin1String("on") ? "running" : "stopped");
    }
    if (slowo == QLatin1String("noise")) {
        if (reszta == QLatin1String("off")) {
            sym.ustawSzum({});
            return QStringLiteral("No noise");
        }
        bool ok = false;
        const QByteArray prefiks = OpcjeSymulatora::rozwinZnakiSterujace(reszta, &ok);
        if (!ok || prefiks.isEmpty())
            return QStringLiteral("noise: a request prefix (escapes \\r \\n \\xHH) or off");
        // Prefixes add up: each "noise" line appends to the current list, and only "noise off"
        // empties it. An empty prefix is refused above, since it would match every request.
        sym.ustawSzum(sym.opcje().zaszumiane + QList<QByteArray>{prefiks});
        return QStringLiteral("Noise in replies to %1").arg(CSymulator::czytelnie(prefiks));
    }
    if (slowo == QLatin1String("latency")) {
        bool ok = false;
        const int ms = reszta.toInt(&ok);
        // 0 turns the added wait off, and the upper bound is ten minutes.
        if (!ok || ms < 0 || ms > 600000)
            return QStringLiteral("latency: 0 to 600000 ms");
        sym.ustawOpoznienie(ms);
        return QStringLiteral("Latency %1 ms").arg(ms);
    }
    if (slowo == QLatin1String("unplug")) {
        sym.odlacz();
        return QStringLiteral("Unplugged");
    }
    if (slowo == QLatin1String("plug")) {
        QString blad;
        // When a line is already open this succeeds without opening anything, and the path shown
        // is the current line's.
        if (!sym.podlacz(&blad))
            return QStringLiteral("Cannot plug in: %1").arg(blad);
        return QStringLiteral("Plugged in: %1").arg(sym.sciezka());
    }
    if (slowo == QLatin1String("state")) {
        const StanUrzadzenia &s = sym.stan();
        QString w = QStringLiteral("Line: %1\nApplication: %2, configuration mode %3\n"
                                   "SIM: %4, signal rssi %5 ber %6, %7 SMS stored\n"
                                   "Limit: %8 per window %9, SMS language %10\n")
                        .arg(sym.podlaczony() ? sym.sciezka() : QStringLiteral("unplugged"),
                             s.aplikacjaDziala ? QStringLiteral("running") : QStringLiteral("stopped"),
                             sym.trybKonfiguracji() ? QStringLiteral("on") : QStringLiteral("off"),
                             StanUrzadzenia::nazwaStanuKarty(s.karta))
                        .arg(s.rssi)
                        .arg(s.ber)
                        .arg(s.sms.size())
                        .arg(s.ile)
                        .arg(s.okno)
                        .arg(s.jezyki.value(s.jezyk));
        // Five recipients are listed, each with a + shown before its stored number.
        for (int a = 0; a < 5; ++a) {
            const AdresatUrzadzenia &ad = s.adresaci[size_t(a)];
            w += QStringLiteral("Recipient %1: +%2 %3, events %4\n")
                     .arg(a + 1)
                     .arg(ad.tel, ad.aktywny ? QStringLiteral("active") : QStringLiteral("inactive"),
                          ad.zdarzenia);
        }
        return w.trimmed();
    }
    if (slowo == QLatin1String("quit") || slowo == QLatin1String("exit")) {
        // This only marks the end; whoever runs the lines reads koniec() and stops.
        zakonczono = true;
        return QStringLiteral("Bye");
    }
    return QStringLiteral("Unknown control line \"%1\"; type help").arg(slowo);
}

QString CSterowanie::sms(const QString &reszta)
{
    // A sender is an optional + and one to twenty digits. The text is everything after the first
    // space, so it may hold spaces or be empty.
    static const QRegularExpression numer(QStringLiteral("^\\+?[0-9]{1,20}$"));
    const QString nadawca = reszta.section(QLatin1Char(' '), 0, 0);
    const QString tekst = reszta.section(QLatin1Char(' '), 1);
    if (!numer.match(nadawca).hasMatch() || tekst.size() > StanUrzadzenia::maksDlugoscTekstu)
        return QStringLiteral("sms: NUMBER (digits, + allowed) and a text of at most 160 characters");
    int indeks = -1;
    sym.zmienStan(
        [&](StanUrzadzenia &st) { indeks = st.dodajSms(nadawca, tekst, QDateTime::currentDateTime()); });
    // dodajSms() gives a negative index when the store has no room, and nothing is announced then.
    if (indeks < 0)
        return QStringLiteral("The SIM card's message store is full; the message is lost");
    // Only a stored message is announced, with the index it was given.
    sym.nadeszloSms(indeks);
    return QStringLiteral("SMS stored at index %1").arg(indeks);
}
