#pragma once

#include "cabspolecenie.h"
#include "cdialograportu.h"
#include "daneraportu.h"
#include "rozstrzygniecie.h"
#include "wynikpolecenia.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVector>

#include <functional>

class CGdaka;
class CHistoriaSygnalu;
class CObslugaProfilu;
class QSettings;
class QWidget;

// The window's "Raport…" button: makes sure the configuration of this
// connection has been read (reading it first when it has not), asks for the
// site and the installer, then saves the report as a PDF or prints it. The
// report's content comes from raport/; this class only gathers what the
// connection knows and chooses the output.
class CObslugaRaportu : public QObject
{
    Q_OBJECT

public:
    // How commands go out: announced to the progress bar and queued in order.
    using Wysylka = std::function<void(const QVector<PolecenieWsk> &)>;

    // jezyk: the report's language, "pl" or "en". okno: the parent of the dialogs.
    CObslugaRaportu(const CGdaka *gdaka, const CObslugaProfilu *profile, const CHistoriaSygnalu *historia,
                    QSettings *ustawienia, const QString &jezyk, Wysylka wysylka, QWidget *okno);

    // Where the PDF goes: a standard save dialog starting at `propozycja`;
    // empty when the user cancels. A test puts its own choice here.
    std::function<QString(const QString &propozycja)> wyborPliku;
    // Prints the report's HTML after the standard print dialog; false when
    // the user cancels. A test puts its own printer here.
    std::function<bool(const QString &html)> drukowanie;

    // The site named for this connection's transmitter (the "Obiekt" field
    // of "Inne"); empty when none is named.
    std::function<QString()> obiektPolaczenia;

    // The site and installer dialog while it is open (null otherwise).
    CDialogRaportu *dawajDialog() const { return dialog; }

    // Settings keys of the remembered site, installer and PDF folder.
    static QString kluczObiektu();
    static QString kluczInstalatora();
    static QString kluczFolderu();

    // What this connection has told so far: the application's version and
    // the SIM state as the report shows it (empty when not known).
    QString wersjaAplikacjiPolaczenia() const { return wersjaAplikacji; }
    QString stanSimPolaczenia() const { return stanSim; }
    QString numerSeryjnyPolaczenia() const { return numerSeryjny; }

public slots:
    // The button.
    void zacznij();
    // Every result item the controller delivers: the application's version,
    // the SIM state and the SMS language of this connection.
    void odebranoWynik(const WynikPolecenia &wynik);
    // The connection ended: what it told belongs to that transmitter only.
    void przerwij();

signals:
    void cpnijWDobryLog(QString str);
    // The attempt ended: true when a PDF was written or the report printed.
    void zakonczono(bool wykonano);
    // A report was produced: the PDF's path, or empty when it was printed.
    void utworzono(const QString &plik);

private:
    enum Etap { Bezczynny, Odczyt, Pytanie };

    // How one of the report's own two reads ended (`ostatni`: the second).
    void odczytano(quint64 odczyt, bool ostatni, const CAbsPolecenie &p, Rozstrzygniecie jak);
    void zapytaj();
    void zapytajPoNumerze();
    void odpowiedziano();
    QString sciezkaPdf();
    bool wykonaj(const QString &html, bool pdf, const QString &sciezka);
    void porazka(const QString &komunikat);
    void zakoncz(bool wykonano);

    const CGdaka *gdaka;
    const CObslugaProfilu *profile;
    const CHistoriaSygnalu *historia;
    QSettings *ustawienia;
    QString jezyk;
    Wysylka wysylka;
    QWidget *okno;

    Etap etap = Bezczynny;
    quint64 odczyt = 0; // counts the reads started, so a stale outcome is told apart
    QPointer<CDialogRaportu> dialog;
    DaneRaportu dane; // what the transmitter told, taken when the dialog opens

    // What this connection has told about the transmitter so far.
    QString wersjaAplikacji;
    QString stanSim;
    QString numerSeryjny;
    int jezykSms = -1;
};
