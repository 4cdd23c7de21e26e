#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QMetaType>
#include <QObject>
#include <QPair>
#include <QQueue>
#include <QStringList>

#include <functional>

class QTimer;

// The desktop keyring (the Secret Service of the session) seen as a few named
// entries of Latin-1 bytes under one service name of the tool's own. Every call answers later
// through a signal, never by blocking: a keyring may have to be unlocked, may
// refuse, or may not answer at all, and the window must not wait for it.
//
// One operation runs at a time; a call made while another runs waits its turn.
// An operation that hears nothing within limitCzasuMs counts as failed, and
// whatever the keyring says about it later is ignored.
class PekKluczy : public QObject
{
    Q_OBJECT
public:
    static constexpr const char *kUsluga = "vrm4-config";

    explicit PekKluczy(QObject *parent = nullptr, const QString &usluga = QLatin1String(kUsluga));

    using Wpisy = QMap<QString, QByteArray>;
    using PoOdczycie = std::function<void(bool ok, const Wpisy &wpisy, const QString &powod)>;
    using PoZmianie = std::function<void(bool ok, const QString &powod)>;

    // Each call answers with its signal; the optional function is called just
    // before, with the same values, for a caller that wants this one answer.
    //
    // Reads every named entry; an entry the keyring does not hold reads as empty.
    void wczytajWszystkie(const QStringList &nazwy, PoOdczycie poOdczycie = {});
    // Writes the entries in order; stops at the first one the keyring refuses.
    void zapiszWszystkie(const QList<QPair<QString, QByteArray>> &wpisy, PoZmianie poZapisie = {});
    // Deletes the named entries; one that is already missing counts as deleted.
    void usunWszystkie(const QStringList &nazwy, PoZmianie poUsunieciu = {});

    QString usluga() const { return nazwaUslugi; }

    int limitCzasuMs = 5000;
    // Test hook: when not negative, a write operation fails after this many
    // entries were confirmed, as a keyring locked half-way would.
    int awariaPoWpisach = -1;

signals:
    void wczytano(bool ok, const PekKluczy::Wpisy &wpisy, const QString &powod);
    void zapisano(bool ok, const QString &powod);
    void usunieto(bool ok, const QString &powod);

private:
    void zakolejkuj(std::function<void()> operacja);
    void zakonczOperacje();
    void przedluzLimit(std::function<void()> poLimicie);

    void zakonczOdczyt(bool ok, const QString &powod);
    void zakonczZapis(bool ok, const QString &powod);
    void zakonczUsuwanie(bool ok, const QString &powod);

    void wczytajOd(int i, int numer);
    void zapiszOd(int i, int numer);
    void usunOd(int i, int numer);

    QString nazwaUslugi;
    QTimer *limit = nullptr;
    QQueue<std::function<void()>> kolejka;
    bool trwa = false;
    int numerOperacji = 0; // answers carrying an older number are stale

    QStringList nazwy;
    QList<QPair<QString, QByteArray>> wpisy;
    Wpisy odczytane;
    PoOdczycie poOdczycie;
    PoZmianie poZmianie;
};

Q_DECLARE_METATYPE(PekKluczy::Wpisy)
