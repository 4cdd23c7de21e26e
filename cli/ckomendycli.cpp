/*
 * Carries out the command-line tool's commands. wykonaj checks the arguments, runs the commands
 * that need no transmitter itself, and hands every other one, as a member looked up by its whole
 * command text, to wSesji. wSesji gathers the password, opens the trace and the session, connects,
 * runs the member and always disconnects. The members build commands, run them through uruchom or
 * potwierdz and read the results back by result code with wartosc. Messages go to the error stream
 * through blad and uwaga, which first erase any progress line postep left on the terminal; results
 * go to the output stream as text or JSON lines.
 */
#include "ckomendycli.h"
#include "powagakodu.h"

#include "c_wypisz_jezyki.h"
#include "cdawajkonfig.h"
#include "cjakoscsygnalu.h"
#include "csesjacli.h"
#include "csladcli.h"
#include "cwizytacli.h"
#include "haslocli.h"
#include "jsonlinia.h"
#include "kanalrodzicacli.h"
#include "kluczeustawien.h"
#include "kodwyjscia.h"
#include "kontrolaramki.h"
#include "nazwystaleportow.h"
#include "plikustawien.h"
#include "pomiarsygnalu.h"
#include "przerwaniecli.h"
#include "tekstruchu.h"
#include "trescraportu.h"
#include "zapamietanehaslocli.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSerialPortInfo>
#include <QSettings>

#include <unistd.h>

// Progress lines need someone to read them. They are written for a parent process, or when --quiet
// is not given and standard error is a terminal; a pipe or a file gets none.
CKomendyCli::CKomendyCli(const OpcjeCli &_opcje, QTextStream &wyjscie, QTextStream &bledy)
    : opcje(_opcje), out(wyjscie), err(bledy)
{
    // A worker of a run over several ports tells its parent every step.
    postepWidoczny = opcje.dlaRodzica || (!opcje.cicho && isatty(STDERR_FILENO));
}

CKomendyCli::~CKomendyCli() = default;

int CKomendyCli::blad(int kod, const QString &tekst)
{
    // Returning the code lets callers report and leave in one statement: return blad(kod, text).
    uwaga(tekst);
    return kod;
}

void CKomendyCli::uwaga(const QString &tekst)
{
    // The progress line is erased first, so the message starts at the beginning of a clean line
    // and is not appended to it.
    koniecPostepu();
    err << "vrm4-cli: " << tekst << Qt::endl;
}

void CKomendyCli::postep(const QString &tekst)
{
    if (!postepWidoczny)
        return;
    // For a parent each step is a whole line in the parent channel's form, never an overwritten
    // terminal line.
    if (opcje.dlaRodzica) {
        err << KanalRodzicaCli::postep(tekst) << Qt::endl;
        return;
    }
    // Carriage return plus erase-line makes each step overwrite the one before. Without a newline
    // the stream must be flushed, and postepNaEkranie records that the line still has to be
    // cleared.
    err << "\r\x1b[K" << tekst << Qt::flush;
    postepNaEkranie = true;
}

void CKomendyCli::koniecPostepu()
{
    if (postepNaEkranie)
        err << "\r\x1b[K" << Qt::flush;
    postepNaEkranie = false;
}

QString CKomendyCli::plikUstawienOkna()
{
    // The same settings file as the window, in a folder PlikUstawien picks from the program's own
    // directory.
    const QString katalog = PlikUstawien::wybierzKatalog(QCoreApplication::applicationDirPath());
    return QDir(katalog).filePath(QLatin1String(PlikUstawien::nazwaPliku));
}

QString CKomendyCli::stanSim(const CSesjaCli &sesja)
{
    return TrescRaportu::stanKartySim(sesja.stanSim());
}

RSInit CKomendyCli::parametryPortu() const
{
    RSInit init;
    init.nazwaPortu = opcje.port;
    // Without --port the window's last port is used. It may still be empty, which wSesji reports
    // as a usage error.
    if (init.nazwaPortu.isEmpty()) {
        // The window's own file; only read.
        const QSettings ustawienia(plikUstawienOkna(), QSettings::IniFormat);
        init.nazwaPortu = ustawienia.value(KluczUstawien::ostatniPort()).toString();
    }
    // A baud of zero or below, meaning none given, falls back to 9600.
    init.baudRate = opcje.baud > 0 ? opcje.baud : 9600;
    return init;
}

int CKomendyCli::wykonaj()
{
    const QString k = opcje.komenda();
    if (const int kod = sprawdzArgumenty(); kod != KWGotowe)
        return kod;
    if (k == QLatin1String("ports"))
        return porty();
    if (k.startsWith(QLatin1String("register ")))
        return rejestr();
    // A report from a profile file needs no transmitter, so no port is opened.
    if (k == QLatin1String("report") && !opcje.plikProfilu.isEmpty())
        return raportZProfilu();
    using Praca = int (CKomendyCli::*)(CSesjaCli &);
    // The keys are whole command texts. Several keys share one member, as sms delete and sms
    // delete-all do, and the member tells them apart by opcje.komenda().
    static const QHash<QString, Praca> zSesja{
        {"info", &CKomendyCli::info},
        {"read", &CKomendyCli::odczyt},
        {"report", &CKomendyCli::raport},
        {"diff", &CKomendyCli::roznice},
        {"write", &CKomendyCli::zapis},
        {"signal", &CKomendyCli::sygnal},
        {"sms send", &CKomendyCli::smsWyslij},
        {"sms list", &CKomendyCli::smsLista},
        {"sms delete", &CKomendyCli::smsUsun},
        {"sms delete-all", &CKomendyCli::smsUsun},
        {"app start", &CKomendyCli::aplikacja},
        {"app stop", &CKomendyCli::aplikacja},
        {"app autostart", &CKomendyCli::aplikacja},
        {"language list", &CKomendyCli::jezyki},
        {"language set", &CKomendyCli::jezyk},
        {"password change", &CKomendyCli::zmianaHasla},
        {"factory-reset", &CKomendyCli::fabryczne},
    };
    // The profile is read before connecting, so a bad file fails without touching the port.
    if (k == QLatin1String("diff") || k == QLatin1String("write")) {
        if (const int kod = wczytajProfil(); kod != KWGotowe)
            return kod;
    }
    const Praca praca = zSesja.value(k);
    return wSesji([this, praca](CSesjaCli &sesja) { return (this->*praca)(sesja); });
}

int CKomendyCli::wSesji(const std::function<int(CSesjaCli &)> &praca)
{
    const RSInit init = parametryPortu();
    if (init.nazwaPortu.isEmpty())
        return blad(KWUzycie, QStringLiteral("no port: give --port PATH (the window has none remembered)"));
    QString powod;
    // A stored password and one given by file or prompt fail with different exit codes.
    if (opcje.zapamietaneHaslo) {
        if (!ZapamietaneHasloCli::wczytaj(plikUstawienOkna(), &haslo, &powod))
            return blad(KWBrakZapamietanego, powod);
    } else if (!HasloCli::dostepu(opcje.plikHasla, &haslo, &powod)) {
        return blad(KWUzycie, powod);
    }
    // sprawdzHaslo returns an empty text for an acceptable password, and otherwise the reason it
    // is refused.
    if (const QString zly = KontrolaRamki::sprawdzHaslo(haslo, QStringLiteral("Access password"));
        !zly.isEmpty())
        return blad(KWUzycie, zly);
    // The new password of a change is asked for before the port opens, so a
    // refused one never unlocks the transmitter for nothing.
    if (opcje.komenda() == QLatin1String("password change")) {
        if (!HasloCli::nowe(opcje.plikNowegoHasla, &noweHaslo, &powod))
            return blad(KWUzycie, powod);
        if (const QString zly = KontrolaRamki::sprawdzHaslo(noweHaslo, QStringLiteral("New password"));
            !zly.isEmpty())
            return blad(KWUzycie, zly);
    }

    // Interrupted at a prompt or while the keyring answered: nothing is opened.
    if (PrzerwanieCli::sygnal() != 0)
        return blad(KWPrzerwano, PrzerwanieCli::opis());
    CSladCli slad;
    if (!opcje.plikSladu.isEmpty() && !slad.otworz(opcje.plikSladu, &powod))
        return blad(KWUzycie, powod);
    // Without --trace the session gets no trace at all.
    CSesjaCli sesja(slad.czyOtwarty() ? &slad : nullptr);
    postep(QStringLiteral("connecting to %1").arg(init.nazwaPortu));
    const int polaczenie = sesja.polacz(init, haslo);
    // A stopped application is started by modem commands, which need no
    // configuration mode; every other command needs the application.
    const bool startZatrzymanej =
        polaczenie == KWAplikacjaZatrzymana && opcje.komenda() == QLatin1String("app start");
    // On a failed connection the port and the trace are closed before the error is reported, and
    // the connection's own code becomes the exit status.
    if (polaczenie != KWGotowe && !startZatrzymanej) {
        sesja.rozlacz();
        slad.zamknij();
        return blad(polaczenie, sesja.opisBledu());
    }
    // Erases the connecting line before the command writes anything.
    koniecPostepu();
    const QString k = opcje.komenda();
    if (k == QLatin1String("read") || k == QLatin1String("write") || k == QLatin1String("report")) {
        const QString okno = plikUstawienOkna();
        // An installer given on the command line wins even when empty; otherwise the window's
        // remembered one is used.
        const QString instalator =
            opcje.podane.contains(QStringLiteral("installer"))
                ? opcje.instalator
                : QSettings(okno, QSettings::IniFormat).value(KluczUstawien::instalatorRaportu()).toString();
        wizytaCli = std::make_unique<CWizytaCli>(opcje, init.nazwaPortu, instalator, okno, err);
    }
    int kod = praca(sesja);
    koniecPostepu();
    sesja.rozlacz();
    // The register's recorder finishes after the port is closed.
    if (wizytaCli)
        kod = PowagaKodu::powazniejszy(kod, wizytaCli->zakoncz());
    wizytaCli.reset();
    slad.uwaga(QStringLiteral("exit status %1").arg(kod));
    // The trace is part of the output a script asked for.
    if (const QString niecaly = slad.zamknij(); !niecaly.isEmpty()) {
        uwaga(niecaly);
        // A trace that could not be finished turns a success into an output error; a failure keeps
        // its own code.
        if (kod == KWGotowe)
            kod = KWWyjscie;
    }
    return kod;
}

int CKomendyCli::uruchom(CSesjaCli &sesja, const QVector<PolecenieWsk> &polecenia, const QString &etykieta)
{
    const int n = polecenia.size();
    // The callback reports progress such as "reading the languages: 1/2"; an empty label shows
    // none.
    const int kod = sesja.wykonaj(polecenia, [&](int zrobione) {
        if (!etykieta.isEmpty())
            postep(QStringLiteral("%1: %2/%3").arg(etykieta).arg(zrobione).arg(n));
    });
    if (kod != KWGotowe)
        return blad(kod, sesja.opisBledu());
    return kod;
}

QString CKomendyCli::wartosc(const CSesjaCli &sesja, KodWyniku kod, bool *jest)
{
    // Takes the first result with the code. jest tells a missing result from an empty value, and a
    // null jest is allowed.
    for (const WynikPolecenia &w : sesja.wyniki()) {
        if (w.kod == kod) {
            if (jest)
                *jest = true;
            return w.wartosc;
        }
    }
    if (jest)
        *jest = false;
    return QString();
}

int CKomendyCli::potwierdz(CSesjaCli &sesja, const PolecenieWsk &p, KodWyniku kodWyniku,
                           const QString &odmowa, const QString &wartoscWyniku)
{
    // Results are cleared first, so a result left by an earlier command cannot confirm this one.
    sesja.wyczyscWyniki();
    const int kod = sesja.wykonaj({p});
    // Refused: what did not happen, in the device's words.
    if (kod == KWOdmowa)
        return blad(kod, QStringLiteral("%1 (refused: %2)").arg(odmowa, sesja.odmowaUrzadzenia()));
    if (kod != KWGotowe)
        return blad(kod, sesja.opisBledu());
    bool jest = false;
    const QString w = wartosc(sesja, kodWyniku, &jest);
    // A null expected value accepts any value; otherwise the value must match exactly. A success
    // without the expected result is still reported as a refusal.
    return jest && (wartoscWyniku.isNull() || w == wartoscWyniku) ? KWGotowe : blad(KWOdmowa, odmowa);
}

int CKomendyCli::sygnalTeraz(CSesjaCli &sesja, int *rssi)
{
    sesja.wyczyscWyniki();
    const int kod = uruchom(sesja, {PolecenieWsk(new CjakoscSygnalu)}, QString());
    *rssi = kod == KWGotowe ? wartosc(sesja, KRJakoscSurowa).toInt() : 0;
    return kod;
}

QJsonObject CKomendyCli::poziomJson(int rssi)
{
    const int dbm = PomiarSygnalu::poziomDbm(rssi);
    // A reading with no level gives a JSON null for dbm; the raw rssi is kept.
    return {{"rssi", rssi}, {"dbm", dbm == PomiarSygnalu::kBrakPoziomu ? QJsonValue() : QJsonValue(dbm)}};
}

int CKomendyCli::porty()
{
    QJsonArray lista;
    for (const QSerialPortInfo &p : QSerialPortInfo::availablePorts()) {
        lista.append(QJsonObject{{"path", p.systemLocation()},
                                 {"byId", NazwyStalePortow::dla(p.systemLocation())},
                                 {"description", p.description()}});
    }
    // As the window's port dialog: extra paths (pseudo-terminals) after the system's.
    const QStringList dodatkowe =
        qEnvironmentVariable("VRM4_EXTRA_PORTS").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    // Empty parts are skipped: "/dev/pts/3::/dev/pts/5" adds two paths, with no id or description.
    for (const QString &sciezka : dodatkowe)
        lista.append(QJsonObject{{"path", sciezka}, {"byId", QString()}, {"description", QString()}});
    if (opcje.json) {
        out << QString::fromUtf8(QJsonDocument(lista).toJson(QJsonDocument::Indented));
        return KWGotowe;
    }
    for (const QJsonValue &v : qAsConst(lista)) {
        const QJsonObject o = v.toObject();
        out << o.value("path").toString() << '\t' << o.value("byId").toString() << '\t'
            << o.value("description").toString() << '\n';
    }
    return KWGotowe;
}

int CKomendyCli::info(CSesjaCli &sesja)
{
    int rssi = 0;
    const int kod = sygnalTeraz(sesja, &rssi);
    // A failed poll has already printed its error; only the code is passed on.
    if (kod != KWGotowe)
        return kod;
    const int dbm = PomiarSygnalu::poziomDbm(rssi);
    const QString sim = stanSim(sesja);
    if (opcje.json) {
        out << jsonLinia({{"modem", sesja.modemOdpowiada()},
                          {"sim", sim},
                          {"version", sesja.wersja()},
                          {"signal", poziomJson(rssi)}})
            << '\n';
        return KWGotowe;
    }
    // The SIM state and the version are the device's words: shown as text.
    out << "modem: " << (sesja.modemOdpowiada() ? "answers" : "no answer to AT") << '\n'
        << "SIM: " << TekstRuchu::jednaLinia(sim) << '\n'
        << "application version: "
        << (sesja.wersja().isEmpty() ? QStringLiteral("unknown") : TekstRuchu::jednaLinia(sesja.wersja()))
        << '\n'
        << "signal: rssi " << rssi;
    if (dbm != PomiarSygnalu::kBrakPoziomu)
        out << " (" << dbm << " dBm)";
    out << '\n';
    return KWGotowe;
}

int CKomendyCli::sygnal(CSesjaCli &sesja)
{
    // With --watch and a count of 0 polling goes on until a poll fails or the output closes.
    // Without --watch there is one poll.
    const int razy = opcje.obserwuj ? opcje.ile : 1;
    for (int i = 0; razy == 0 || i < razy; ++i) {
        // The wait comes only between polls, in milliseconds: an interval of 2.5 s waits 2500 ms.
        if (i > 0)
            sesja.odczekaj(int(opcje.odstepS * 1000));
        int rssi = 0;
        const int kod = sygnalTeraz(sesja, &rssi);
        if (kod != KWGotowe)
            return kod;
        const int dbm = PomiarSygnalu::poziomDbm(rssi);
        const QString czas = QDateTime::currentDateTime().toString(Qt::ISODate);
        if (opcje.json) {
            QJsonObject linia = poziomJson(rssi);
            linia.insert(QStringLiteral("time"), czas);
            // Qt::endl flushes each line, so a reader sees it at once and a closed output shows in
            // the status checked below.
            out << jsonLinia(linia) << Qt::endl;
        } else {
            out << czas << "  rssi " << rssi;
            if (dbm != PomiarSygnalu::kBrakPoziomu)
                out << "  " << dbm << " dBm";
            out << Qt::endl;
        }
        // Nobody reads on ("signal --watch | head -1"): stop, and leave
        // configuration mode as at any other end.
        if (out.status() != QTextStream::Ok)
            return blad(KWWyjscie, QStringLiteral("standard output was closed: stopping"));
    }
    return KWGotowe;
}

int CKomendyCli::jezyki(CSesjaCli &sesja)
{
    sesja.wyczyscWyniki();
    // The configuration is read with the listing because it carries the language in use.
    const int kod = uruchom(sesja, {PolecenieWsk(new C_Wypisz_Jezyki), PolecenieWsk(new CdawajKonfig)},
                            QStringLiteral("reading the languages"));
    if (kod != KWGotowe)
        return kod;
    bool jest = false;
    const int ile = wartosc(sesja, KRLiczbaJezykow, &jest).toInt();
    // A missing count is a refusal. A missing current language only leaves it null in JSON and
    // unmarked in text.
    if (!jest)
        return blad(KWOdmowa, QStringLiteral("the transmitter did not list its languages"));
    bool znany = false;
    const int biezacy = wartosc(sesja, KRJezykSms, &znany).toInt();
    if (opcje.json) {
        out << jsonLinia({{"count", ile}, {"current", znany ? QJsonValue(biezacy) : QJsonValue()}}) << '\n';
        return KWGotowe;
    }
    // Languages are numbered from 0 to count minus 1.
    for (int i = 0; i < ile; ++i)
        out << i << (znany && i == biezacy ? "  (in use)" : "") << '\n';
    return KWGotowe;
}

QString CKomendyCli::kolumna(const QString &tekst)
{
    return TekstRuchu::jednaLinia(tekst);
}
