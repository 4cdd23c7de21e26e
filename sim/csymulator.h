#pragma once

#include "cliniarzeczywista.h"
#include "cmodelurzadzenia.h"
#include "cnadawanie.h"
#include "opcjesymulatora.h"

#include <QList>
#include <QObject>
#include <QPair>
#include <QTimer>
#include <QVector>

#include <functional>

class CLacze;

// The simulator: the device model on a serial line, with the line's
// behaviour (framing of requests, echo, latency, chunked replies, lost
// replies, unsolicited lines) and the state file that outlives it.
class CSymulator : public QObject
{
    Q_OBJECT
public:
    CSymulator(const OpcjeSymulatora &opcje, const StanUrzadzenia &stan, QObject *parent = nullptr);
    ~CSymulator() override;

    // Loads (or creates) the state file of the options, builds and starts the
    // simulator. Null with *blad set when the file or the line fails; the
    // state file is then left as it was.
    static CSymulator *utworz(const OpcjeSymulatora &opcje, QString *blad, QObject *parent = nullptr);

    // Every change of the device state is written to this file from now on.
    void ustawPlikStanu(const QString &sciezka) { plikStanu = sciezka; }
    // Opens the line the options name: a new pseudo-terminal (and its link) or the device.
    bool uruchom(QString *blad);
    QString sciezka() const;
    bool podlaczony() const { return lacze != nullptr; }

    // "Unplugs" the device: the line closes and the program on the other end
    // loses it. podlacz() plugs it in again on a new pseudo-terminal (same link).
    void odlacz();
    bool podlacz(QString *blad);

    const StanUrzadzenia &stan() const { return model.stan(); }
    // Changes the device state from outside (control line, test) and saves it.
    void zmienStan(const std::function<void(StanUrzadzenia &)> &zmiana);
    void ustawAplikacje(bool dziala);
    bool trybKonfiguracji() const { return model.aplikacja().trybKonfiguracji(); }
    QVector<QPair<QString, QString>> wyslaneSms() { return model.modem().wyslane; }
    const OpcjeSymulatora &opcje() const { return opt; }
    // The seed of this run's random choices (given or drawn at start).
    quint32 ziarno() const { return ziarnoLosowania; }
    // A message has just arrived in the SIM card at `indeks`: a real line says so.
    void nadeszloSms(int indeks);
    // Changed from outside while running (control line, test).
    void ustawOpoznienie(int ms) { opt.opoznienieMs = ms; }
    void ustawSzum(const QList<QByteArray> &prefiksy) { opt.zaszumiane = prefiksy; }

    // Request or reply text for people: line ends and control bytes made
    // visible, passwords and PINs replaced by ***.
    static QString czytelnie(const QByteArray &bajty);

signals:
    void komunikat(const QString &tekst); // for the operator: errors, notices
    void slad(const QString &tekst);      // traffic, with --trace

private:
    bool otworzLacze(QString *blad);
    void odebrano(const QByteArray &bajty);
    void przetwarzaj();
    void obsluzZadanie(const QByteArray &zadanie);
    void cisza();
    void ciszaSms();
    void wyslij(const QByteArray &bajty, bool modemowa = true);
    void wyslijOdpowiedz(const Reakcja &r, bool modemowa, bool zaszumiona, bool pominieta);
    void niezamawiane();
    void niezamawianeLosowe();
    bool liniaBezczynna() const;
    void zapiszStan();
    void polaczono();
    void rozlaczono();
    bool ustawDowiazanie(QString *blad);
    void usunDowiazanie();

    OpcjeSymulatora opt;
    CModelUrzadzenia model;
    QString plikStanu;
    CLacze *lacze = nullptr;
    QByteArray bufor;
    bool smiec = false;      // garbage seen, its ERROR not sent yet
    bool odrzucanie = false; // flood: input dropped until the line is quiet
    QTimer zegarCiszy;
    QTimer zegarSms;
    QTimer zegarNiezamawianych;
    QTimer zegarLosowychNiezamawianych;
    CNadawanie nadawanie;
    quint32 ziarnoLosowania;
    CLiniaRzeczywista linia;
};
