#pragma once

#include <QDateTime>
#include <QFile>
#include <QObject>
#include <QString>

// Writes the connection log files. It lives on a thread of its own, so a slow
// or stuck disk never holds up the serial work; it gets finished lines only.
class CPisarzDziennika : public QObject
{
    Q_OBJECT
public:
    static constexpr int kZachowanePliki = 30;

    explicit CPisarzDziennika(const QString &folder);

    // Closes the current file and starts a new one named by poczatek; keeps
    // the kZachowanePliki most recently written log files of the folder, the
    // new one always among them.
    void otworz(const QDateTime &poczatek);
    void zapisz(const QString &linia);
    void zamknij();

    // "2026-12-13_09-05-07.log": the file name of a log started then.
    static QString nazwaPliku(const QDateTime &poczatek);
    // Whether a file name is one of ours: only those are ever removed.
    static bool czyNaszPlik(const QString &nazwa);

signals:
    // Once per file: the first write that failed, with the system's reason.
    void blad(QString powod);

private:
    void zglos(const QString &powod);
    void usunNadmiarowe(const QString &biezacy);

    QString folder;
    QFile plik;
    bool zgloszony = false;
};
