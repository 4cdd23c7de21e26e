#pragma once

#include "wpisruchu.h"

#include <QObject>
#include <QString>
#include <QThread>

class CPisarzDziennika;

// Connection logs as files, for the maker's support: every traffic entry
// (already masked) goes to a file of its own for each connection, one line
// each in the format of TekstRuchu::liniaPliku, in the user's state folder. The files
// are written on a thread of their own; a file that cannot be written is
// reported once and the tool goes on.
class CDziennikPolaczen : public QObject
{
    Q_OBJECT
public:
    // Writes to folderDomyslny().
    explicit CDziennikPolaczen(QObject *parent = nullptr);
    CDziennikPolaczen(const QString &folder, QObject *parent);
    ~CDziennikPolaczen() override;

    // $XDG_STATE_HOME/vrm4/logs, else ~/.local/state/vrm4/logs.
    static QString folderDomyslny();
    QString folder() const { return sciezka; }

    // Waits until everything handed over so far is written (tests, closing).
    void czekajNaZapis();

public slots:
    // A port was opened: the lines that follow go to a new file.
    void nowePolaczenie(const QString &nazwaPortu);
    // Lines before the first connection have no file and are not kept.
    void zapisz(const WpisRuchu &wpis);

signals:
    // Translated, for the status log.
    void bladZapisu(QString komunikat);

private:
    QString sciezka;
    QThread watek;
    CPisarzDziennika *pisarz = nullptr;
    bool polaczono = false;
};
