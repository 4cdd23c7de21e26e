// vrm4-cli: the transmitter's configuration tool without a window, for
// scripts and for setting up many transmitters alike.
#include "ckomendycli.h"
#include "kodwyjscia.h"
#include "opcjecli.h"

#include <QCoreApplication>
#include <QTextStream>
#include <QTranslator>

#include <cstdio>

int main(int argc, char *argv[])
{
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
        return KWGotowe;
    }
    OpcjeCli opcje;
    QString blad;
    if (!OpcjeCli::rozbierz(aplikacja.arguments().mid(1), &opcje, &blad)) {
        bledy << "vrm4-cli: " << blad << "\n" << OpcjeCli::pomocKomendy(opcje.komenda()) << Qt::flush;
        if (OpcjeCli::pomocKomendy(opcje.komenda()).isEmpty())
            bledy << "Try vrm4-cli --help.\n";
        return KWUzycie;
    }
    if (opcje.pomoc) {
        const QString pomoc = OpcjeCli::pomocKomendy(opcje.komenda());
        wyjscie << (pomoc.isEmpty() ? OpcjeCli::pomocOgolna() : pomoc);
        return KWGotowe;
    }
    if (opcje.komenda().isEmpty()) {
        bledy << OpcjeCli::pomocOgolna();
        return KWUzycie;
    }
    CKomendyCli komendy(opcje, wyjscie, bledy);
    const int kod = komendy.wykonaj();
    wyjscie.flush();
    bledy.flush();
    return kod;
}
