#pragma once

#include <QString>

#include <memory>

class QTemporaryDir;

// A real PostgreSQL server of the test's own (Debian's postgresql package):
// a cluster made by initdb in a temporary folder, listening only on a Unix
// socket in that folder, no TCP port. PostgreSQL refuses to run as root, so
// a suite run as root starts it as the "postgres" user (else "nobody") with
// the folder handed to that user. Clients connect as the cluster's owner
// role "vrm4", trusted on the socket. Stopped and removed when destroyed.
//
//   SerwerPostgreSQL serwer;
//   QVERIFY2(serwer.start(), qPrintable(serwer.blad()));
//   const QString uri = serwer.nowaBaza(); // postgresql://vrm4@/bN?host=/tmp/...
class SerwerPostgreSQL
{
public:
    SerwerPostgreSQL();
    ~SerwerPostgreSQL();

    // False when the server binaries are missing or it would not start; blad() says why.
    bool start();
    void stop();
    QString blad() const { return powod; }

    // The server and every process of it frozen (SIGSTOP), as a database
    // server that stops answering: connections stay open and a new one is
    // accepted by the kernel, but nothing answers. wznow() lets it go on
    // (SIGCONT); stop() does so first. False when there is no server.
    bool zatrzymaj();
    bool wznow();

    QString folderGniazda() const; // the socket's folder
    // A new empty database on the server; its URI (empty on failure).
    QString nowaBaza();
    // Runs SQL in a database through psql; false (reason in blad()) on failure.
    bool sql(const QString &baza, const QString &polecenie);

    // The folder of the server's programs (the newest installed), empty when none.
    static QString folderProgramow();

private:
    bool uruchom(const QString &program, const QStringList &argumenty, int limitMs = 60000);
    bool sygnal(int numer);

    std::unique_ptr<QTemporaryDir> folder;
    QString programy;
    QString uzytkownik; // the system user the server runs as; empty: this process's
    QString powod;
    int licznikBaz = 0;
    bool dziala = false;
    bool zatrzymany = false;
};
