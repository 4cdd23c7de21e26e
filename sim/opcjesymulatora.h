#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The simulator's command line. The same options drive the in-process
// simulator of the tests, so a test can ask for exactly what a user can.
struct OpcjeSymulatora {
    QString plikStanu;  // --state: empty keeps the state in memory only
    QString dowiazanie; // --link: symbolic link kept pointing at the pty's slave
    QString urzadzenie; // --device: a real serial device instead of a pty
    int predkosc = 115200;
    bool podanoHaslo = false; // --password given (it may be empty)
    QString haslo;

    bool echo = false;
    int opoznienieMs = 0;
    int porcja = 0; // bytes per write, 0: whole replies
    int przerwaPorcjiMs = 2;
    int niezamawianeCoS = 0; // seconds between unsolicited lines, 0: none
    QByteArray tekstNiezamawiany = QByteArrayLiteral("\r\n+CREG: 1\r\n");
    QList<QByteArray> pomijane;   // replies to requests starting with these are lost
    QList<QByteArray> zaszumiane; // replies to requests starting with these carry NUL and garbage bytes
    // Requests starting with these are refused with odpowiedzOdmowy and take no effect.
    QList<QByteArray> odmawiane;
    QByteArray odpowiedzOdmowy = QByteArrayLiteral("\r\nERROR\r\n");
    bool odwrocFlageKodu = false;
    // --line real: echo on, replies in random pieces with pauses, unsolicited
    // lines at random moments; the default "polite" line sends replies whole.
    bool liniaRzeczywista = false;
    bool podanoZiarno = false;
    int ziarno = 0;        // --seed: the same seed repeats a run exactly
    int predkoscLinii = 0; // --wire-baud: bits per second on the wire, 0: as fast as the pty takes
    int ciszaMs = 300;     // silence after which an incomplete request is garbage
    int ciszaSmsMs = 5000; // silence after which the modem leaves its "> " prompt
    bool slad = false;     // --trace: traffic on standard error
    // --imei: the modem's serial number for AT+CGSN; --no-imei leaves it
    // empty and the modem refuses AT+CGSN. The default is a valid IMEI
    // (its last digit is the Luhn check digit).
    QString imei = kDomyslnyImei;
    static inline const QString kDomyslnyImei = QStringLiteral("352099001761481");

    // `argumenty` includes the program name first, as QCoreApplication::arguments().
    // False with *blad set on a bad option; *pomoc set when --help was asked for.
    static bool zArgumentow(const QStringList &argumenty, OpcjeSymulatora *opcje, QString *blad,
                            bool *pomoc = nullptr);
    static QString tekstPomocy();
    // "\r", "\n", "\t", "\\" and "\xHH" as the bytes they stand for.
    static QByteArray rozwinZnakiSterujace(const QString &tekst, bool *ok);
};
