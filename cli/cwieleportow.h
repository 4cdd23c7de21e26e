#pragma once

#include "opcjecli.h"
#include "wynikportu.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <QVector>

#include <memory>

class QEventLoop;
class QProcess;
class WidokWieluPortow;

// A command over several ports at once. Each port gets a worker of its own:
// this same program with the same command and options, one --port and
// --batch-worker, so each has its own connection, session, password and
// trace, and one port that hangs or is pulled out never holds up the others.
// The access password is found once as a single run finds it and handed to
// each worker through a pipe. A signal is passed on to the workers, each of
// which then leaves configuration mode as a single run does.
class CWielePortow : public QObject
{
    Q_OBJECT
public:
    // `argumenty`: the command line as given, without the program's name.
    CWielePortow(const OpcjeCli &opcje, const QStringList &argumenty, QTextStream &wyjscie,
                 QTextStream &bledy, QObject *parent = nullptr);
    ~CWielePortow() override;

    // Runs the command on every port; the most serious of their exit statuses.
    int wykonaj();

    // The worker's arguments for one port: the command line without the
    // options this run handles itself, then the port's own.
    static QStringList argumentyPracownika(const QStringList &argumenty, const QString &port,
                                           const QString &plikWyjscia, const QString &plikSladu);
    // A new file in `katalog` named `nazwa` + `rozszerzenie`, or with "-2",
    // "-3", ... when that exists: created empty, owner-only, never over
    // another file or through a link. Its path, or empty with *blad.
    static QString nowyPlik(const QString &katalog, const QString &nazwa, const QString &rozszerzenie,
                            QString *blad);

private:
    int przygotuj();
    void uruchomKolejne();
    void uruchom(int i);
    void czytajBledy(int i);
    void zakonczono(int i, int kod, const QString &powod);
    void bezPracownika(int i, const QString &powod);
    void przerwano(int sygnal);

    const OpcjeCli &opcje;
    const QStringList argumenty;
    QTextStream &out;
    QTextStream &err;
    QString haslo;
    QVector<WynikPortu> wyniki;
    QVector<QProcess *> procesy;
    QVector<QByteArray> bufory; // standard error not yet split into lines
    std::unique_ptr<WidokWieluPortow> widok;
    QEventLoop *czekanie = nullptr; // while wykonaj waits for the workers
    int nastepny = 0;
    int trwa = 0;
    int skonczone = 0;
    bool stop = false;
};
