/*
 * Turns each signal of one COvermind into a tagged text entry through lambdas that a private
 * context object owns, so a test reads a transition as one ordered list. Command pointers go to
 * `polecenia` and the five panel signals go to `panele`. Tests clear all three lists after setting
 * up and before the step they check. CStalyWynik plays the other side: the dispatch receives it as
 * a delivered command, and its results come from its constructor and not from parsing a reply.
 */
#pragma once

#include "cabspolecenie.h"
#include "covermind.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

// Writes down everything the controller emits, in order, as short texts
// ("stan:Hasło OK", "polecenie:AT\r", "cfg:1"), so a test can compare the
// whole sequence of one transition. Commands are also kept, so a test can
// look at them or deliver them back.
class Rejestrator
{
public:
    // Ordered "prefix:value" texts, one per recorded emission, with every bool written as "1" or
    // "0" so the expected lists stay plain strings.
    QStringList zdarzenia;
    // Pointers as the controller emitted them, null ones included, so a test can check their
    // fields or compare two of them.
    QList<PolecenieWsk> polecenia;
    // aktivovatGuziki's five signals, each as its own entry.
    QStringList panele;

    // Takes `s` by value, so replace works on the copy. A command "AT\r" is stored as the visible
    // text `AT\r`, which keeps line endings readable when a comparison fails.
    static QString widoczne(QString s)
    {
        return s.replace(QLatin1Char('\r'), QLatin1String("\\r"))
            .replace(QLatin1Char('\n'), QLatin1String("\\n"));
    }

    // Every connection uses `kontekst` as its context object, so Qt drops all of them when the
    // recorder is destroyed and later emissions never reach a dead `this`.
    explicit Rejestrator(COvermind *o)
    {
        // Every slot below reaches `zdarzenia` through a copy of this lambda, which holds `this`.
        auto z = [this](const QString &s) { zdarzenia << s; };
        auto b = [](bool v) { return QString::number(v ? 1 : 0); };
        QObject *k = &kontekst;
        QObject::connect(o, &COvermind::rnijWWidzetString, k, [=](QString s) { z("jakosc:" + s); });
        QObject::connect(o, &COvermind::cpajPasekZaglady, k,
                         [=](int u) { z("pasek:" + QString::number(u)); });
        QObject::connect(o, &COvermind::rnijNumer1, k, [=](QString s) { z("numer1:" + s); });
        QObject::connect(o, &COvermind::rnijNumer2, k, [=](QString s) { z("numer2:" + s); });
        QObject::connect(o, &COvermind::rnijNumer3, k, [=](QString s) { z("numer3:" + s); });
        QObject::connect(o, &COvermind::rnijNumer4, k, [=](QString s) { z("numer4:" + s); });
        QObject::connect(o, &COvermind::rnijNumer5, k, [=](QString s) { z("numer5:" + s); });
        QObject::connect(o, &COvermind::rnijBoxAktywnosci1, k, [=](bool v) { z("aktywny1:" + b(v)); });
        QObject::connect(o, &COvermind::rnijBoxAktywnosci2, k, [=](bool v) { z("aktywny2:" + b(v)); });
        QObject::connect(o, &COvermind::rnijBoxAktywnosci3, k, [=](bool v) { z("aktywny3:" + b(v)); });
        QObject::connect(o, &COvermind::rnijBoxAktywnosci4, k, [=](bool v) { z("aktywny4:" + b(v)); });
        QObject::connect(o, &COvermind::rnijBoxAktywnosci5, k, [=](bool v) { z("aktywny5:" + b(v)); });
        // Builds one slot per filter menu number, so signal 3 with tab "x" and number 7 is
        // recorded as "filtr3:x,7".
        auto filtr = [=](int n) {
            return [=](QString tab, int nrtel) {
                z(QStringLiteral("filtr%1:%2,%3").arg(n).arg(tab).arg(nrtel));
            };
        };
        QObject::connect(o, &COvermind::rnijMenuFiltraZdarzen1, k, filtr(1));
        QObject::connect(o, &COvermind::rnijMenuFiltraZdarzen2, k, filtr(2));
        QObject::connect(o, &COvermind::rnijMenuFiltraZdarzen3, k, filtr(3));
        QObject::connect(o, &COvermind::rnijMenuFiltraZdarzen4, k, filtr(4));
        QObject::connect(o, &COvermind::rnijMenuFiltraZdarzen5, k, filtr(5));
        QObject::connect(o, &COvermind::rnijIO_Checkbox, k,
                         [=](int i, QString s) { z(QStringLiteral("io:%1,%2").arg(i).arg(s)); });
        QObject::connect(o, &COvermind::rnijLineeditIle, k, [=](QString s) { z("ile:" + s); });
        QObject::connect(o, &COvermind::rnijKomboBoxOkno, k, [=](int n) { z("okno:" + QString::number(n)); });
        QObject::connect(o, &COvermind::rnijWersjaLabel, k, [=](QString s) { z("wersjaLabel:" + s); });
        QObject::connect(o, &COvermind::rnijJakoscPasek, k,
                         [=](int n) { z("jakoscPasek:" + QString::number(n)); });
        // The pointer is kept before the text is built. A null pointer is still appended to
        // `polecenia` and is logged as "<null>" instead of being dereferenced.
        QObject::connect(o, &COvermind::rnijWGdakePolecenie, k, [=](PolecenieWsk p) {
            polecenia << p;
            z("polecenie:" + (p ? widoczne(QString::fromLatin1(p->rozkaz)) : QStringLiteral("<null>")));
        });
        QObject::connect(o, &COvermind::laczGdake, k, [=] { z("laczGdake"); });
        QObject::connect(o, &COvermind::rnijWLabelPolaczenie, k, [=](QString s) { z("polaczenie:" + s); });
        QObject::connect(o, &COvermind::rnijNowyStanWLabelOdEwidentnieStanu, k,
                         [=](QString s) { z("stan:" + s); });
        QObject::connect(o, &COvermind::rnijTekstNaGuzik, k, [=](QString s) { z("guzik:" + s); });
        QObject::connect(o, &COvermind::rnijTekstNaGuzikUstawien, k, [=](QString s) { z("guzikUst:" + s); });
        QObject::connect(o, &COvermind::aktywacjaGuzikaGlownego, k, [=](bool v) { z("glowny:" + b(v)); });
        QObject::connect(o, &COvermind::aktywacjaGuzikaUstawien, k, [=](bool v) { z("ustawien:" + b(v)); });
        QObject::connect(o, &COvermind::zamknijPortGdaki, k, [=] { z("zamknij"); });
        QObject::connect(o, &COvermind::rnijLog, k, [=](const WpisRuchu &w) {
            // The controller's entries are state notes; any other kind shows up.
            if (w.rodzaj == RWUwaga)
                z("log:" + widoczne(w.tekst));
            else
                z(QStringLiteral("log(%1):").arg(int(w.rodzaj)) + widoczne(w.tekst));
        });
        QObject::connect(o, &COvermind::cpnijWDobryLog, k, [=](QString s) { z("dobry:" + s); });
        QObject::connect(o, &COvermind::odpalF2CMGS, k, [=] { z("f2cmgs"); });
        QObject::connect(o, &COvermind::rnijTrescOdebranegoSMSa, k, [=](QString s) { z("sms:" + s); });
        QObject::connect(o, &COvermind::rnijWersjaLabeLInne, k, [=](QString s) { z("wersja:" + s); });
        QObject::connect(o, &COvermind::aktywujGuzikWpiszTenNr, k, [=](bool v) { z("guzikTenNr:" + b(v)); });
        QObject::connect(o, &COvermind::aktywujGuzikILEOKNO, k, [=](bool v) { z("guzikIleOkno:" + b(v)); });
        QObject::connect(o, &COvermind::aktualiozujGuzikZapodawaniaSMS, k,
                         [=](bool v) { z("guzikWysylaj:" + b(v)); });
        QObject::connect(o, &COvermind::aktualiozujGuzikSprawdzneniaSMS, k,
                         [=](bool v) { z("guzikOdczytaj:" + b(v)); });
        QObject::connect(o, &COvermind::zapodajRawCPIN, k, [=](QString s) { z("cpin:" + s); });
        QObject::connect(o, &COvermind::zapodajZmienionyKolorPaskaCSQ, k,
                         [=](bool jasny) { z(jasny ? "odcien:jasny" : "odcien:ciemny"); });
        // The five panel signals are always emitted together by aktivovatGuziki;
        // the sequence keeps one entry for them and `panele` keeps all five.
        QObject::connect(o, &COvermind::aktivovatOgolneInfo, k, [=](bool v) {
            z("panele:" + b(v));
            panele << "ogolne:" + b(v);
        });
        QObject::connect(o, &COvermind::aktivovatOperacjeSMS, k, [=](bool v) { panele << "sms:" + b(v); });
        QObject::connect(o, &COvermind::aktivovatInne, k, [=](bool v) { panele << "inne:" + b(v); });
        QObject::connect(o, &COvermind::aktivovatPolaTresciSMS, k,
                         [=](bool v) { panele << "tresci:" + b(v); });
        QObject::connect(o, &COvermind::aktivovatDostep, k, [=](bool v) { panele << "dostep:" + b(v); });
        QObject::connect(o, &COvermind::zapodajOperujSkryptem, k, [=](QString s) { z("skrypt:" + s); });
        QObject::connect(o, &COvermind::zapodajExecscr, k, [=](QString s) { z("execscr:" + s); });
        QObject::connect(o, &COvermind::zapodajTekstySMS, k, [=](QString s) { z("teksty:" + widoczne(s)); });
        QObject::connect(o, &COvermind::zapodajOdblokowanie, k, [=] { z("odblokowanie"); });
        QObject::connect(o, &COvermind::zmienStanCfg, k, [=](bool v) { z("cfg:" + b(v)); });
        QObject::connect(o, &COvermind::zmienJezykSMSRKV, k,
                         [=](int n) { z("jezyk:" + QString::number(n)); });
        QObject::connect(o, &COvermind::zapodawajKomboBoxSMS, k,
                         [=](int n) { z("jezyki:" + QString::number(n)); });
    }

    // Empties the lists but keeps the connections, so recording goes on from an empty start.
    void wyczysc()
    {
        zdarzenia.clear();
        polecenia.clear();
        panele.clear();
    }

private:
    // Declared after the lists, so it is destroyed before them and its connections are gone before
    // any list could be touched by a late slot.
    QObject kontekst;
};

// A delivered command whose results are fixed in advance: lets the dispatch
// be driven with any code, including those no real command produces.
class CStalyWynik : public CAbsPolecenie
{
public:
    // `zniszczony` is optional. When it is given, the destructor sets it to true, so a test can
    // see that the controller released the command. The fixed `rozkaz` and keys only give the
    // command ordinary-looking fields.
    explicit CStalyWynik(QVector<WynikPolecenia> w, bool *zniszczony = nullptr)
        : wyniki(std::move(w)), flagaZniszczenia(zniszczony)
    {
        rozkaz = "TEST";
        kluczAkceptacji = QStringLiteral("OK");
        kluczBledu = QStringLiteral("ERROR");
    }
    ~CStalyWynik() override
    {
        if (flagaZniszczenia)
            *flagaZniszczenia = true;
    }
    // Parsing yields nothing and `dawajWyniki` ignores its argument, so the outcome depends only
    // on the vector passed to the constructor.
    QStringList rozbierzOdpowiedz() override { return {}; }
    QVector<WynikPolecenia> dawajWyniki(const QStringList &) override { return wyniki; }

    // Shorthand for a command with no destruction flag.
    static PolecenieWsk z(QVector<WynikPolecenia> w) { return PolecenieWsk(new CStalyWynik(std::move(w))); }

private:
    QVector<WynikPolecenia> wyniki;
    // Not owned: the bool it points to must outlive the command.
    bool *flagaZniszczenia;
};
