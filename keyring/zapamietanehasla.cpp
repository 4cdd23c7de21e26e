#include "zapamietanehasla.h"

#include "kluczeszyfru.h"
#include "pekkluczy.h"
#include "plikwlasny.h"
#include "szyfrowaniehasla.h"

#include <QSettings>
#include <QTimer>

#include <QPointer>

namespace
{

// Where each password is kept in the file: scrambled bytes, plain length,
// scrambling key; and its keyring entry.
struct MiejsceHasla {
    const char *bajty;
    const char *dlugosc;
    KluczeSzyfru::Klucz klucz;
    const char *wpis;
};

const std::array<MiejsceHasla, ZapamietaneHasla::kLiczbaPol> kMiejsca = {{
    {"dane/GenialneHaslo2", "dane/StanOkna4", KluczeSzyfru::KluczDostepu, "haslo-dostepu"},
    {"dane/GenialneHaslo3", "dane/StanOkna5", KluczeSzyfru::KluczNowegoHasla, "nowe-haslo"},
    {"dane/GenialneHaslo4", "dane/StanOkna6", KluczeSzyfru::KluczStaregoHasla, "stare-haslo"},
    {"dane/GenialneHaslo", "dane/StanOknaUstt", KluczeSzyfru::KluczHasla, "haslo-rekordu"},
}};

const char *const kKluczPamietaj = "dane/wOgolePytajOHaslo";
// Set when the passwords were forgotten while no keyring answered: its
// entries are still there and go at the next start that reaches one.
const char *const kKluczDoUsuniecia = "dane/usunHaslaZPeku";

QStringList wszystkieWpisy()
{
    QStringList nazwy;
    for (int i = 0; i < ZapamietaneHasla::kLiczbaPol; ++i)
        nazwy << ZapamietaneHasla::nazwaWpisu(ZapamietaneHasla::Pole(i));
    return nazwy;
}

} // namespace

ZapamietaneHasla::ZapamietaneHasla(QSettings *ustawienia, PekKluczy *pek, QObject *parent)
    : QObject(parent), ustawienia(ustawienia), pek(pek)
{
    qRegisterMetaType<Hasla>();
}

QString ZapamietaneHasla::nazwaWpisu(Pole pole)
{
    return QLatin1String(kMiejsca[pole].wpis);
}

QByteArray ZapamietaneHasla::zPliku(const QSettings &u, Pole pole)
{
    const MiejsceHasla &m = kMiejsca[pole];
    const int dlugosc = u.value(QLatin1String(m.dlugosc), 0).toInt();
    const QByteArray bajty = u.value(QLatin1String(m.bajty)).toByteArray();
    return deszyfrujHaslo(bajty, KluczeSzyfru::klucz(m.klucz, &u), dlugosc);
}

void ZapamietaneHasla::doPliku(QSettings &u, Pole pole, const QByteArray &jawne)
{
    const MiejsceHasla &m = kMiejsca[pole];
    const QByteArray zaszyfrowane = szyfrujHaslo(jawne, KluczeSzyfru::klucz(m.klucz, &u));
    u.setValue(QLatin1String(m.bajty), zaszyfrowane);
    u.setValue(QLatin1String(m.dlugosc),
               zaszyfrowane.isEmpty() ? 0 : qMin(jawne.size(), zaszyfrowane.size()));
}

bool ZapamietaneHasla::czyZapamietywac(const QSettings &u)
{
    return u.value(QLatin1String(kKluczPamietaj), false).toBool();
}

void ZapamietaneHasla::zapiszWszystkieDoPliku(const Hasla &hasla)
{
    bool sekrety = false;
    for (int i = 0; i < kLiczbaPol; ++i) {
        doPliku(*ustawienia, Pole(i), hasla[i]);
        sekrety = sekrety || !hasla[i].isEmpty();
    }
    ustawienia->sync();
    // The scrambling hides nothing from whoever can read the file: a file of
    // an earlier version, made readable by everyone, becomes the user's alone.
    if (sekrety && PlikWlasny::zawez(ustawienia->fileName()))
        emit komunikat(tr("Plik ustawień %1 przechowuje hasła: odtąd może go czytać tylko jego właściciel.")
                           .arg(ustawienia->fileName()));
}

void ZapamietaneHasla::zglosBrakPeku(const QString &powod)
{
    gdzie = WPliku;
    if (brakZgloszony)
        return;
    brakZgloszony = true;
    emit komunikat(tr("Pęk kluczy pulpitu niedostępny (%1): zapamiętane hasła zostają w pliku ustawień, "
                      "zakodowane jak dotąd.")
                       .arg(powod));
}

void ZapamietaneHasla::zakonczWczytanie(const Hasla &hasla)
{
    gotoweHasla = true;
    emit gotowe(hasla);
}

void ZapamietaneHasla::usunZaleglePoStarcie()
{
    if (!ustawienia->value(QLatin1String(kKluczDoUsuniecia), false).toBool())
        return;
    // Queued before any read or move below, so it can never delete entries
    // this start writes.
    pek->usunWszystkie(
        wszystkieWpisy(), [this, zywy = QPointer<ZapamietaneHasla>(this)](bool ok, const QString &) {
            if (!zywy || !ok)
                return;
            ustawienia->remove(QLatin1String(kKluczDoUsuniecia));
            ustawienia->sync();
            emit komunikat(
                tr("Hasła zapomniane, gdy pęk kluczy pulpitu był niedostępny, usunięto z niego teraz."));
        });
}

void ZapamietaneHasla::zapiszZalegleUsuniecie()
{
    ustawienia->setValue(QLatin1String(kKluczDoUsuniecia), true);
    ustawienia->sync();
}

void ZapamietaneHasla::wczytaj()
{
    usunZaleglePoStarcie();
    Hasla zPlikuHasla;
    bool plikMaHasla = false;
    for (int i = 0; i < kLiczbaPol; ++i) {
        zPlikuHasla[i] = zPliku(*ustawienia, Pole(i));
        plikMaHasla = plikMaHasla || !zPlikuHasla[i].isEmpty();
    }
    // Nothing remembered: no reason to wake the keyring (it may ask to be
    // unlocked), and nothing to wait for.
    if (!czyZapamietywac(*ustawienia)) {
        gotoweHasla = true;
        QTimer::singleShot(0, this, [this] { zakonczWczytanie(Hasla()); });
        return;
    }
    if (!plikMaHasla) {
        pek->wczytajWszystkie(wszystkieWpisy(),
                              [this, zywy = QPointer<ZapamietaneHasla>(this)](
                                  bool ok, const PekKluczy::Wpisy &wpisy, const QString &powod) {
                                  if (!zywy)
                                      return;
                                  Hasla hasla;
                                  if (ok) {
                                      gdzie = WPeku;
                                      for (int i = 0; i < kLiczbaPol; ++i)
                                          hasla[i] = wpisy.value(nazwaWpisu(Pole(i)));
                                  } else {
                                      zglosBrakPeku(powod);
                                  }
                                  zakonczWczytanie(hasla);
                              });
        return;
    }
    // The file's passwords are the newer: move them, then erase them.
    QList<QPair<QString, QByteArray>> wpisy;
    for (int i = 0; i < kLiczbaPol; ++i)
        wpisy << qMakePair(nazwaWpisu(Pole(i)), zPlikuHasla[i]);
    pek->zapiszWszystkie(
        wpisy, [this, zywy = QPointer<ZapamietaneHasla>(this), zPlikuHasla](bool ok, const QString &powod) {
            if (!zywy)
                return;
            if (ok) {
                gdzie = WPeku;
                zapiszWszystkieDoPliku(Hasla());
                emit komunikat(tr("Zapamiętane hasła przeniesiono z pliku ustawień do pęku kluczy pulpitu."));
            } else {
                zglosBrakPeku(powod);
            }
            zakonczWczytanie(zPlikuHasla);
        });
}

void ZapamietaneHasla::zakonczZapis()
{
    zajete = false;
    emit zapisano();
}

void ZapamietaneHasla::zapisz(const Hasla &hasla, bool pamietaj)
{
    zajete = true;
    // Not remembering: the file's keys go empty; the keyring's entries went
    // when the box was unchecked, so closing never wakes the keyring.
    if (!pamietaj) {
        zapiszWszystkieDoPliku(Hasla());
        QTimer::singleShot(0, this, [this] { zakonczZapis(); });
        return;
    }
    // A session that found no keyring at its start keeps to the file.
    if (gdzie == WPliku) {
        zapiszWszystkieDoPliku(hasla);
        QTimer::singleShot(0, this, [this] { zakonczZapis(); });
        return;
    }
    QList<QPair<QString, QByteArray>> wpisy;
    for (int i = 0; i < kLiczbaPol; ++i)
        wpisy << qMakePair(nazwaWpisu(Pole(i)), hasla[i]);
    pek->zapiszWszystkie(
        wpisy, [this, zywy = QPointer<ZapamietaneHasla>(this), hasla](bool ok, const QString &powod) {
            if (!zywy)
                return;
            if (ok) {
                gdzie = WPeku;
                // The entries are this save's now: nothing is left to delete.
                ustawienia->remove(QLatin1String(kKluczDoUsuniecia));
                zapiszWszystkieDoPliku(Hasla());
            } else {
                zglosBrakPeku(powod);
                zapiszWszystkieDoPliku(hasla);
            }
            zakonczZapis();
        });
}

void ZapamietaneHasla::zapomnij()
{
    zajete = true;
    zapiszWszystkieDoPliku(Hasla());
    // A start without a keyring cannot delete its entries now: the next
    // start that reaches one does.
    if (gdzie == WPliku) {
        zapiszZalegleUsuniecie();
        emit komunikat(tr("Hasła zostaną usunięte z pęku kluczy pulpitu przy następnym starcie, w którym "
                          "będzie on dostępny."));
        QTimer::singleShot(0, this, [this] { zakonczZapis(); });
        return;
    }
    pek->usunWszystkie(wszystkieWpisy(),
                       [this, zywy = QPointer<ZapamietaneHasla>(this)](bool ok, const QString &powod) {
                           if (!zywy)
                               return;
                           if (ok) {
                               ustawienia->remove(QLatin1String(kKluczDoUsuniecia));
                               ustawienia->sync();
                           } else {
                               zapiszZalegleUsuniecie();
                               emit komunikat(tr("Nie usunięto haseł z pęku kluczy pulpitu: %1. Zostaną "
                                                 "usunięte przy następnym starcie.")
                                                  .arg(powod));
                           }
                           zakonczZapis();
                       });
}
