#pragma once

#include "cabspolecenie.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QVector>

class DaneAdresata;

// Builds the commands that write one recipient to the transmitter: its
// telephone, activity and input flags, its five input SMS texts, then its
// seventeen event flags. Every user text is checked first; a text that would
// break its wire frame stops the whole write, so nothing half-written is sent.
class CZapisAdresata
{
    Q_DECLARE_TR_FUNCTIONS(CZapisAdresata)

public:
    static constexpr int kLiczbaPolecen = 23; // 1 + 5 + 17

    // `nrAdresata` 1..5. On a refusal the list is empty and `powod` (when given)
    // holds the status-log line naming the field and the reason. Otherwise
    // `zamiany` (when given) holds one status-log line for each input text
    // that goes out changed (characters outside Latin-1), to be shown before
    // anything is sent.
    static QVector<PolecenieWsk> zbuduj(const DaneAdresata &adresat, int nrAdresata, QString *powod = nullptr,
                                        QStringList *zamiany = nullptr);

    // The check zbuduj runs first: empty when every text fits its frame,
    // otherwise the status-log line naming the field and the reason.
    static QString sprawdz(const DaneAdresata &adresat, int nrAdresata);
    // One status-log line for each input text that goes out changed.
    static QStringList opisZamian(const DaneAdresata &adresat, int nrAdresata);
    // Makes each input text what will be sent (the one character rule of
    // every text the tool sends), so a panel shows that and not the text it
    // was given; the lines of opisZamian, for the status log.
    static QStringList dostosujTeksty(DaneAdresata &adresat, int nrAdresata);

    // What the command at `pozycja` (0-based) of zbuduj's list wrote, once
    // the transmitter confirmed it: copied from `zapisany` into `nadajnik`,
    // the transmitter's copy of the recipient, as the transmitter stores it.
    static void przeniesPotwierdzone(const DaneAdresata &zapisany, int pozycja, DaneAdresata &nadajnik);

    // Single commands of the write, for writing only what changed. They send
    // what they are given: run sprawdz first.
    // Telephone, activity and the five input flags (they travel together).
    static PolecenieWsk zapisTelefonu(const DaneAdresata &adresat, int nrAdresata);
    // The SMS text of input `wejscie` 1..5.
    static PolecenieWsk zapisTekstu(const DaneAdresata &adresat, int nrAdresata, int wejscie);
    // One event of the filter, `zdarzenie` a Zdarzenie value 0..16.
    static PolecenieWsk zapisZdarzenia(const DaneAdresata &adresat, int nrAdresata, int zdarzenie);
};
