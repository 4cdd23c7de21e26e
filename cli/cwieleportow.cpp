/*
 * Runs one command over several ports by starting a copy of this same program for each port and
 * gathering what each one reports. wykonaj first calls przygotuj, which expands the port list,
 * checks the output and trace folders, gets the password once and reserves each port's files. It
 * then starts workers up to the parallel limit and waits in an event loop. Each worker's standard
 * output and standard error are read into its WynikPortu. zakonczono records each end, starts the
 * next worker and stops the loop after the last one. wyniki, procesy and bufory share one index
 * per port, and nastepny, trwa, skonczone and stop track the progress of the run.
 */
#include "cwieleportow.h"

#include "ckomendycli.h"
#include "haslocli.h"
#include "kanalrodzicacli.h"
#include "kodwyjscia.h"
#include "kontrolaramki.h"
#include "listaportowcli.h"
#include "plikwlasny.h"
#include "powagakodu.h"
#include "przerwaniecli.h"
#include "widokwieluportow.h"
#include "zapamietanehaslocli.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace
{
// Options this run settles for its workers: the port, the password, the
// files (one per port), the pacing; and the worker's own mark.
const QStringList kWlasne{
    "port", "max-parallel", "o", "trace", "password-file", "remembered-password", "batch-worker", "quiet"};

// Redraws of the live lines, at most this often: a worker's progress may
// change far faster than anyone can read.
constexpr int kOdswiezanieMs = 100;
} // namespace

CWielePortow::CWielePortow(const OpcjeCli &_opcje, const QStringList &_argumenty, QTextStream &wyjscie,
                           QTextStream &bledy, QObject *parent)
    : QObject(parent), opcje(_opcje), argumenty(_argumenty), out(wyjscie), err(bledy)
{
}

CWielePortow::~CWielePortow() = default;

// Copies the command line and drops every option the parent settles itself, along with that
// option's separate value, after putting the port's own options first. For example, "--output=dir"
// becomes the name "output", which maps to "o" and is dropped; because it carries "=", the next
// argument is not skipped.
QStringList CWielePortow::argumentyPracownika(const QStringList &argumenty, const QString &port,
                                              const QString &plikWyjscia, const QString &plikSladu)
{
    QStringList wynik{"--batch-worker", "--port", port};
    if (!plikWyjscia.isEmpty())
        wynik << "-o" << plikWyjscia;
    if (!plikSladu.isEmpty())
        wynik << "--trace" << plikSladu;
    bool tylkoSlowa = false;
    for (int i = 0; i < argumenty.size(); ++i) {
        const QString a = argumenty.at(i);
        // Plain words, a lone "-" and everything after "--" pass unchanged.
        if (tylkoSlowa || !a.startsWith(QLatin1Char('-')) || a == QLatin1String("-")) {
            wynik << a;
            continue;
        }
        // After "--" nothing is read as an option, so a later word spelled like "-o" is kept.
        if (a == QLatin1String("--")) {
            tylkoSlowa = true;
            wynik << a;
            continue;
        }
        // Strips one or two dashes and anything from '=' on.
        QString nazwa = a.mid(a.startsWith(QLatin1String("--")) ? 2 : 1);
        const bool zRownym = nazwa.contains(QLatin1Char('='));
        nazwa = nazwa.section(QLatin1Char('='), 0, 0);
        if (nazwa == QLatin1String("output"))
            nazwa = QStringLiteral("o");
        // The value sits in the next argument only when the option takes one and was not given as
        // name=value. A dropped option skips that value too, and a kept option copies it along.
        const bool wartoscDalej = OpcjeCli::bierzeWartosc(nazwa) && !zRownym;
        if (kWlasne.contains(nazwa)) {
            i += wartoscDalej ? 1 : 0;
            continue;
        }
        wynik << a;
        // A value-taking option given last is copied alone rather than reading past the end.
        if (wartoscDalej && i + 1 < argumenty.size())
            wynik << argumenty.at(++i);
    }
    return wynik;
}

// Tries nazwa, nazwa-2 and so on up to nazwa-999. O_EXCL makes a taken name fail with EEXIST, so
// the loop moves on instead of reusing that file, and O_NOFOLLOW refuses a link in the last
// component. For example, when x.json exists the result is x-2.json. Any error other than EEXIST
// stops the search at once.
QString CWielePortow::nowyPlik(const QString &katalog, const QString &nazwa, const QString &rozszerzenie,
                               QString *blad)
{
    for (int n = 1; n < 1000; ++n) {
        const QString sciezka = QDir(katalog).filePath(
            nazwa + (n == 1 ? QString() : QStringLiteral("-%1").arg(n)) + rozszerzenie);
        const int fd = ::open(QFile::encodeName(sciezka).constData(),
                              O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        // Only the empty 0600 file is left behind, and the worker later writes it by this path.
        if (fd >= 0) {
            ::close(fd);
            return sciezka;
        }
        if (errno != EEXIST) {
            *blad = QStringLiteral("cannot create %1: %2")
                        .arg(sciezka, QString::fromLocal8Bit(std::strerror(errno)));
            return QString();
        }
    }
    *blad = QStringLiteral("no free file name for %1 in %2").arg(nazwa, katalog);
    return QString();
}

// Returns KWGotowe, or the exit code of the first check that fails. Nothing is started here, and
// on failure no reserved file is left.
int CWielePortow::przygotuj()
{
    QStringList porty;
    QString powod;
    if (!ListaPortowCli::rozwin(opcje.porty, &porty, &powod)) {
        err << "vrm4-cli: " << powod << Qt::endl;
        return KWUzycie;
    }
    const QString k = opcje.komenda();
    if (k == QLatin1String("report") && !opcje.plikProfilu.isEmpty()) {
        err << "vrm4-cli: report --profile reads no transmitter: give one --port, or none" << Qt::endl;
        return KWUzycie;
    }
    // Files, one per port: -o and --trace name a folder.
    const bool plikiWyjscia = (k == QLatin1String("read") && !opcje.odcisk) || k == QLatin1String("report");
    const QString katalogWyjscia = opcje.plikWyjscia.isEmpty() ? QStringLiteral(".") : opcje.plikWyjscia;
    // Checks the output folder (empty, and so skipped, when no files are written) and then the
    // trace folder.
    for (const QString &katalog : {plikiWyjscia ? katalogWyjscia : QString(), opcje.plikSladu}) {
        if (!katalog.isEmpty() && !QFileInfo(katalog).isDir()) {
            err << "vrm4-cli: with several ports, -o and --trace name a folder (one file per port inside): "
                << katalog << " is none" << Qt::endl;
            return KWUzycie;
        }
        // Each worker writes the file reserved here by its name later on:
        // nobody else may be able to swap it in between.
        if (!katalog.isEmpty() && !PlikWlasny::folderWyjscia(katalog, &powod)) {
            err << "vrm4-cli: " << powod << Qt::endl;
            return KWUzycie;
        }
    }

    // One password for every port, from the sources of a single run; asked once.
    if (opcje.zapamietaneHaslo) {
        if (!ZapamietaneHasloCli::wczytaj(CKomendyCli::plikUstawienOkna(), &haslo, &powod)) {
            err << "vrm4-cli: " << powod << Qt::endl;
            return KWBrakZapamietanego;
        }
    } else if (!HasloCli::dostepu(opcje.plikHasla, &haslo, &powod)) {
        err << "vrm4-cli: " << powod << Qt::endl;
        // When the prompt was cut by a signal, the run ends with that signal's exit status rather
        // than as a usage error.
        return PrzerwanieCli::sygnal() != 0 ? PrzerwanieCli::kodWyjscia() : KWUzycie;
    }
    // Checked once here, so a bad password fails the run before any worker starts.
    if (const QString zly = KontrolaRamki::sprawdzHaslo(haslo, QStringLiteral("Access password"));
        !zly.isEmpty()) {
        err << "vrm4-cli: " << zly << Qt::endl;
        return KWUzycie;
    }

    // Reserves each port's output file (.json for read, .html for report) and then its trace file.
    for (const QString &port : qAsConst(porty)) {
        WynikPortu w;
        w.port = port;
        const QString nazwa = ListaPortowCli::nazwaPliku(port);
        if (plikiWyjscia) {
            w.plik = nowyPlik(katalogWyjscia, nazwa,
                              k == QLatin1String("read") ? QStringLiteral(".json") : QStringLiteral(".html"),
                              &powod);
        }
        // When the output file could not be reserved, no trace file is tried, so the failure check
        // below runs with one reason only.
        if (!opcje.plikSladu.isEmpty() && (!plikiWyjscia || !w.plik.isEmpty()))
            w.plikSladu = nowyPlik(opcje.plikSladu, nazwa, QStringLiteral(".trace"), &powod);
        // The port is appended before the check, so the cleanup also removes the file it did
        // reserve.
        wyniki << w;
        if ((plikiWyjscia && w.plik.isEmpty()) || (!opcje.plikSladu.isEmpty() && w.plikSladu.isEmpty())) {
            // Nothing runs: the files reserved so far go again.
            for (const WynikPortu &z : qAsConst(wyniki)) {
                for (const QString &f : {z.plik, z.plikSladu}) {
                    if (!f.isEmpty())
                        QFile::remove(f);
                }
            }
            wyniki.clear();
            err << "vrm4-cli: " << powod << Qt::endl;
            return KWWyjscie;
        }
    }
    return KWGotowe;
}

int CWielePortow::wykonaj()
{
    if (const int kod = przygotuj(); kod != KWGotowe)
        return kod;
    // JSON Lines on the same terminal would break the redrawn lines apart.
    const bool naZywo = !opcje.cicho && isatty(STDERR_FILENO) && !(opcje.json && isatty(STDOUT_FILENO));
    widok = std::make_unique<WidokWieluPortow>(opcje.komenda(), opcje.json, naZywo, out, err, wyniki);
    // procesy and bufory get one slot per entry of wyniki, and every index below refers to the
    // same port in all three.
    procesy.fill(nullptr, wyniki.size());
    bufory.resize(wyniki.size());
    if (PrzerwanieCli *p = PrzerwanieCli::instancja())
        connect(p, &PrzerwanieCli::przerwano, this, &CWielePortow::przerwano);
    // A signal that came before the connection above, for example during the password prompt, is
    // handled now. Every port still unstarted is then marked ended.
    if (PrzerwanieCli::sygnal() != 0)
        przerwano(PrzerwanieCli::sygnal());

    QEventLoop petla;
    QTimer odswiezanie;
    connect(&odswiezanie, &QTimer::timeout, this, [this] { widok->odswiez(); });
    if (naZywo)
        odswiezanie.start(kOdswiezanieMs);
    widok->odswiez();
    uruchomKolejne();
    // The last worker to end stops the loop (zakonczono).
    if (skonczone < wyniki.size()) {
        czekanie = &petla;
        petla.exec();
        czekanie = nullptr;
    }
    odswiezanie.stop();

    // Folds the ports' exit statuses one by one, starting from KWGotowe.
    int kod = KWGotowe;
    for (const WynikPortu &w : qAsConst(wyniki))
        kod = PowagaKodu::powazniejszy(kod, w.kod);
    widok->podsumowanie(kod);
    return kod;
}

void CWielePortow::uruchomKolejne()
{
    // A limit of 0 or less starts every port at once. With 5 ports and a limit of 2, two start
    // here and each end starts one more.
    const int limit = opcje.naRaz > 0 ? opcje.naRaz : wyniki.size();
    while (!stop && trwa < limit && nastepny < wyniki.size())
        uruchom(nastepny++);
}

void CWielePortow::uruchom(int i)
{
    // Parented to this object, and released with deleteLater in zakonczono.
    auto *proces = new QProcess(this);
    procesy[i] = proces;
    ++trwa;
    wyniki[i].stan = WynikPortu::Trwa;
    widok->zmiana(i);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The password goes through the pipe alone.
    env.remove(QStringLiteral("VRM4_PASSWORD"));
    env.remove(QStringLiteral("VRM4_NEW_PASSWORD"));
    proces->setProcessEnvironment(env);
    // Keeps all of the output. For example, "a\nb\nc" shows "b" as progress, and the unfinished
    // "c" waits for its line end.
    connect(proces, &QProcess::readyReadStandardOutput, this, [this, i, proces] {
        const QByteArray nowe = proces->readAllStandardOutput();
        WynikPortu &w = wyniki[i];
        w.wyjscie += nowe;
        // The latest whole line of output (a signal --watch poll) stands in its live line.
        const QByteArray linie = w.wyjscie.left(w.wyjscie.lastIndexOf('\n'));
        if (!linie.isEmpty()) {
            w.postep = QString::fromUtf8(linie.mid(linie.lastIndexOf('\n') + 1));
            widok->zmiana(i);
        }
        widok->wyjscieCzesc(i);
    });
    connect(proces, &QProcess::readyReadStandardError, this, [this, i] { czytajBledy(i); });
    // A signal that came while this worker was being started reaches it now.
    connect(proces, &QProcess::started, this, [this, proces] {
        if (stop)
            ::kill(static_cast<pid_t>(proces->processId()), SIGTERM);
    });
    // A normal exit passes on the worker's own exit status. A crash counts as a worker that
    // failed.
    connect(proces, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), this,
            [this, i](int kod, QProcess::ExitStatus jak) {
                if (jak == QProcess::NormalExit)
                    zakonczono(i, kod, QString());
                else
                    bezPracownika(i, QStringLiteral("the worker for this port crashed"));
            });
    // Only a failed start is handled here, because a crash is also followed by finished, handled
    // above.
    connect(proces, &QProcess::errorOccurred, this, [this, i, proces](QProcess::ProcessError e) {
        if (e == QProcess::FailedToStart)
            bezPracownika(i, QStringLiteral("no worker started: ") + proces->errorString());
    });
    proces->start(
        QCoreApplication::applicationFilePath(),
        argumentyPracownika(argumenty, wyniki.at(i).port, wyniki.at(i).plik, wyniki.at(i).plikSladu));
    // One line, then end of input, which is what KanalRodzicaCli::przygotuj reads in the worker.
    proces->write(haslo.toUtf8() + '\n');
    proces->closeWriteChannel();
}

// Splits the worker's standard error into lines and keeps an unfinished tail in bufory[i] for the
// next call. Blank lines are skipped. For example, "vrm4-cli: verify failed" followed by "  field
// x" gives blad "verify failed; field x".
void CWielePortow::czytajBledy(int i)
{
    QProcess *proces = procesy.at(i);
    bufory[i] += proces->readAllStandardError();
    WynikPortu &w = wyniki[i];
    int koniec;
    while ((koniec = bufory[i].indexOf('\n')) >= 0) {
        const QByteArray linia = bufory[i].left(koniec);
        bufory[i].remove(0, koniec + 1);
        if (linia.trimmed().isEmpty())
            continue;
        // rozbierz returns an empty object for anything that is not a one-key channel line, so
        // such a line falls through to plain text.
        const QJsonObject kanal = KanalRodzicaCli::rozbierz(linia);
        if (kanal.contains(QLatin1String("progress"))) {
            w.postep = kanal.value(QLatin1String("progress")).toString();
            widok->zmiana(i);
        } else if (kanal.contains(QLatin1String("serial"))) {
            w.numerSeryjny = kanal.value(QLatin1String("serial")).toString();
        } else if (kanal.contains(QLatin1String("cut"))) {
            w.przerwany = kanal.value(QLatin1String("cut")).toObject();
        } else {
            const QString tekst = QString::fromUtf8(linia);
            w.komunikaty << tekst;
            // The error is the last "vrm4-cli:" message with what follows it
            // (a failed verification lists the differing fields below it).
            if (tekst.startsWith(QLatin1String("vrm4-cli: ")))
                w.blad = tekst.mid(10);
            else if (!w.blad.isEmpty())
                w.blad += QStringLiteral("; ") + tekst.trimmed();
        }
    }
}

// Scripts read a port whose worker failed as one that did not answer (4): a
// write may have been cut there. The port's result says what happened.
void CWielePortow::bezPracownika(int i, const QString &powod)
{
    // The port ends with KWBrakOdpowiedzi, and bezPracownika is set to tell this case apart.
    wyniki[i].bezPracownika = true;
    zakonczono(i, KWBrakOdpowiedzi, powod);
}

void CWielePortow::zakonczono(int i, int kod, const QString &powod)
{
    WynikPortu &w = wyniki[i];
    // A port can be ended more than once, for example by a failed start and by przerwano. This
    // guard keeps skonczone and trwa counted once per port.
    if (w.stan == WynikPortu::Koniec)
        return;
    if (QProcess *proces = procesy.at(i)) {
        // Drains what is left. The added '\n' makes czytajBledy parse a last line the worker left
        // without a line end.
        w.wyjscie += proces->readAllStandardOutput();
        bufory[i] += '\n';
        czytajBledy(i);
        proces->deleteLater();
        procesy[i] = nullptr;
        // Only a started worker was counted in trwa. Ports ended by przerwano have no process.
        --trwa;
    }
    w.stan = WynikPortu::Koniec;
    w.kod = kod;
    if (!powod.isEmpty())
        w.blad = powod;
    // A file reserved for a port that wrote nothing into it is no result.
    if (!w.plik.isEmpty() && kod != KWGotowe && QFileInfo(w.plik).size() == 0) {
        QFile::remove(w.plik);
        w.plik.clear();
    }
    ++skonczone;
    widok->koniec(i);
    // Fills the slot this worker freed. It starts nothing once stop is set.
    uruchomKolejne();
    if (skonczone == wyniki.size() && czekanie)
        czekanie->quit();
}

// Sets stop, sends SIGTERM to each running worker, and ends every unstarted port with the signal's
// exit status.
void CWielePortow::przerwano(int)
{
    stop = true;
    // Each worker leaves configuration mode, as a single run does on a signal.
    for (QProcess *proces : qAsConst(procesy)) {
        // A worker still starting has no process id yet. The started handler sends it SIGTERM once
        // it has one.
        if (proces && proces->processId() > 0)
            ::kill(static_cast<pid_t>(proces->processId()), SIGTERM);
    }
    for (int i = nastepny; i < wyniki.size(); ++i) {
        wyniki[i].blad = QStringLiteral("not started: ") + PrzerwanieCli::opis();
        // With no process, zakonczono skips the draining and leaves trwa as it is.
        procesy[i] = nullptr;
        zakonczono(i, PrzerwanieCli::kodWyjscia(), QString());
    }
    // Nothing further is started, and a second signal finds no unstarted port to mark again.
    nastepny = wyniki.size();
}
