// vrm4-cli: the transmitter's configuration tool without a window, for
// scripts and for setting up many transmitters alike.
#include "ckomendycli.h"
#include "cwieleportow.h"
#include "kanalrodzicacli.h"
#include "kodwyjscia.h"
#include "opcjecli.h"
#include "przerwaniecli.h"
#include "rejestratorwizyt.h"

#include <QCoreApplication>
#include <QFileDevice>
#include <QTextStream>
#include <QTranslator>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace
{
// A standard descriptor the caller closed ("vrm4-cli read >&-") would be
// given to the first file or port the tool opens, and the profile would be
// written into the serial port or the trace. /dev/null opened for reading
// takes its place: every write to it fails, and the failure is reported.
void zajmijZamknieteDeskryptory()
{
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        if (::fcntl(fd, F_GETFD) < 0) {
            const int nowy = ::open("/dev/null", O_RDONLY);
            if (nowy >= 0 && nowy != fd) {
                ::dup2(nowy, fd);
                ::close(nowy);
            }
        }
    }
}

// Standard output written whole, or the reason it was not: a command that
// printed a profile into a full disk or a closed pipe has not done its work.
QString bladWyjscia(QTextStream &wyjscie)
{
    wyjscie.flush();
    const bool zle = wyjscie.status() != QTextStream::Ok;
    if (!zle && std::fflush(stdout) == 0 && !std::ferror(stdout))
        return QString();
    const auto *plik = qobject_cast<QFileDevice *>(wyjscie.device());
    return plik && plik->error() != QFileDevice::NoError ? plik->errorString()
                                                         : QStringLiteral("write failed");
}

int zakoncz(int kod, QTextStream &wyjscie, QTextStream &bledy)
{
    const QString powod = bladWyjscia(wyjscie);
    // A command that saw its output fail has said so already.
    if (!powod.isEmpty() && kod != KWWyjscie) {
        bledy << "vrm4-cli: standard output was not written whole: " << powod << "\n";
        if (kod == KWGotowe)
            kod = KWWyjscie;
    }
    bledy.flush();
    kod = PrzerwanieCli::sygnal() != 0 ? PrzerwanieCli::kodWyjscia() : kod;
    // A register that never answered keeps its thread inside the database's
    // call; the ordinary exit would tear the database's state down under it.
    // Everything said is flushed: the process ends here.
    if (RejestratorWizyt::pozostawionoWatek()) {
        std::fflush(nullptr);
        std::_Exit(kod);
    }
    return kod;
}
} // namespace

int main(int argc, char *argv[])
{
    zajmijZamknieteDeskryptory();
    PrzerwanieCli::zainstaluj();
    QCoreApplication aplikacja(argc, argv);
    // The shared command classes speak Polish in their status lines; a tool
    // meant for scripts reports in English.
    QTranslator angielski;
    if (angielski.load(QStringLiteral(":/tlumoczenia/rirerida2_en.qm")))
        QCoreApplication::installTranslator(&angielski);

    QTextStream wyjscie(stdout);
    QTextStream bledy(stderr);
    if (aplikacja.arguments().mid(1) == QStringList{QStringLiteral("--version")}) {
        wyjscie << "vrm4-cli " << VRM4_WERSJA << "\n";
        return zakoncz(KWGotowe, wyjscie, bledy);
    }
    OpcjeCli opcje;
    QString blad;
    if (!OpcjeCli::rozbierz(aplikacja.arguments().mid(1), &opcje, &blad)) {
        bledy << "vrm4-cli: " << blad << "\n" << OpcjeCli::pomocKomendy(opcje.komenda()) << Qt::flush;
        if (OpcjeCli::pomocKomendy(opcje.komenda()).isEmpty())
            bledy << "Try vrm4-cli --help.\n";
        return zakoncz(KWUzycie, wyjscie, bledy);
    }
    if (opcje.pomoc) {
        const QString pomoc = OpcjeCli::pomocKomendy(opcje.komenda());
        wyjscie << (pomoc.isEmpty() ? OpcjeCli::pomocOgolna() : pomoc);
        return zakoncz(KWGotowe, wyjscie, bledy);
    }
    if (opcje.komenda().isEmpty()) {
        bledy << OpcjeCli::pomocOgolna();
        return zakoncz(KWUzycie, wyjscie, bledy);
    }
    if (opcje.dlaRodzica) {
        if (!KanalRodzicaCli::przygotuj(&blad)) {
            bledy << "vrm4-cli: " << blad << "\n";
            return zakoncz(KWUzycie, wyjscie, bledy);
        }
    }
    PrzerwanieCli::instancja();
    if (opcje.wielePortow() && !opcje.dlaRodzica) {
        CWielePortow wiele(opcje, aplikacja.arguments().mid(1), wyjscie, bledy);
        return zakoncz(wiele.wykonaj(), wyjscie, bledy);
    }
    CKomendyCli komendy(opcje, wyjscie, bledy);
    return zakoncz(komendy.wykonaj(), wyjscie, bledy);
}
