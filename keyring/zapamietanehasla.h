#pragma once

#include <QByteArray>
#include <QMetaType>
#include <QObject>
#include <QString>

#include <array>

class PekKluczy;
class QSettings;

// Where the remembered passwords live: the three fields of the access panel
// and the configuration record's copy of the access password.
//
// While a desktop keyring answers they are kept there, one entry each, and
// the settings file holds none of them (its keys written empty, length 0).
// Where none answers they stay scrambled in the file, as every earlier
// version kept them; the choice is made again at every start. Passwords
// found in the file at a start with a keyring (an earlier version's file, or
// a session that had to fall back) are the newer ones: they are moved into
// the keyring and erased from the file, but only once the keyring confirmed
// every entry, so a failure half-way loses nothing.
class ZapamietaneHasla : public QObject
{
    Q_OBJECT
public:
    enum Pole { PoleDostepu = 0, PoleNowego = 1, PoleStarego = 2, PoleRekordu = 3 };
    static constexpr int kLiczbaPol = 4;
    using Hasla = std::array<QByteArray, kLiczbaPol>; // Latin-1 bytes, indexed by Pole

    // Whether the passwords went to the keyring or to the file.
    enum Miejsce { Nieznane, WPeku, WPliku };

    ZapamietaneHasla(QSettings *ustawienia, PekKluczy *pek, QObject *parent = nullptr);

    // The keyring entry of one field.
    static QString nazwaWpisu(Pole pole);

    // The file's own copy of one field (unscrambled), whatever "remember" says,
    // and the write of it: scrambled with its length, or empty with length 0.
    static QByteArray zPliku(const QSettings &ustawienia, Pole pole);
    static void doPliku(QSettings &ustawienia, Pole pole, const QByteArray &jawne);
    static bool czyZapamietywac(const QSettings &ustawienia);

    // Start-up: answers with gotowe() once the passwords are known, from the
    // keyring, from the file, or none when nothing is remembered (then
    // czyGotowe() is true at once: there is nothing to wait for).
    void wczytaj();
    // Save: keyring first, file when the keyring fails; answers with zapisano().
    void zapisz(const Hasla &hasla, bool pamietaj);
    // The user stopped remembering: the file's copies and the keyring's
    // entries go; answers with zapisano(). Entries that cannot be deleted now
    // (no keyring this session, or it refused) are deleted by the next
    // wczytaj() that reaches a keyring.
    void zapomnij();

    bool czyGotowe() const { return gotoweHasla; }
    bool czyZajete() const { return zajete; }
    Miejsce miejsce() const { return gdzie; }

signals:
    void gotowe(const ZapamietaneHasla::Hasla &hasla);
    void zapisano();
    void komunikat(const QString &tekst); // one line for the status log

private:
    void zapiszWszystkieDoPliku(const Hasla &hasla);
    void usunZaleglePoStarcie();
    void zapiszZalegleUsuniecie();
    void zglosBrakPeku(const QString &powod);
    void zakonczWczytanie(const Hasla &hasla);
    void zakonczZapis();

    QSettings *ustawienia = nullptr;
    PekKluczy *pek = nullptr;
    Miejsce gdzie = Nieznane;
    bool gotoweHasla = false;
    bool zajete = false;
    bool brakZgloszony = false;
};

Q_DECLARE_METATYPE(ZapamietaneHasla::Hasla)
