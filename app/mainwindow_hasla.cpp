// Remembered passwords seen from the window: asked for once the window is up
// (a keyring may take seconds to answer, or to refuse), handed to the access
// panel and the record when they arrive, and saved with the other settings.
#include "mainwindow.h"

#include "cdostep.h"
#include "cogolneinfomk2.h"
#include "covermind.h"
#include "odczytstartowy.h"
#include "pekkluczy.h"
#include "zapamietanehasla.h"

#include <QCheckBox>
#include <QEventLoop>
#include <QLineEdit>
#include <QSettings>
#include <QTimer>

namespace
{

// Waits, with the event loop running, until `gotowe` is true or `sygnal`
// fires, but never longer than the keyring's own limit and a margin.
template <typename Sygnal>
void czekajNa(ZapamietaneHasla *z, Sygnal sygnal, const std::function<bool()> &gotowe, int limitMs)
{
    if (gotowe())
        return;
    QEventLoop petla;
    QObject::connect(z, sygnal, &petla, &QEventLoop::quit);
    QTimer::singleShot(limitMs, &petla, &QEventLoop::quit);
    petla.exec();
}

} // namespace

void MainWindow::uruchomZapamietaneHasla()
{
    pekKluczy = new PekKluczy(this);
    zapamietane = new ZapamietaneHasla(ustawienia.get(), pekKluczy, this);
    connect(zapamietane, &ZapamietaneHasla::komunikat, zapamietane, [this](const QString &t) { loguj(t); });
    connect(zapamietane, &ZapamietaneHasla::gotowe, zapamietane,
            [this](const ZapamietaneHasla::Hasla &h) { przyjmijZapamietane(h); });
    QCheckBox *zapamietaj = dostep->boxZapamietajHaslo();
    connect(zapamietaj, &QCheckBox::toggled, zapamietaj, [this](bool b) { zapomnijHasla(b); });
    zapamietane->wczytaj();
}

void MainWindow::przyjmijZapamietane(const std::array<QByteArray, 4> &hasla)
{
    // Fields the user typed into meanwhile keep what was typed.
    if (dostep->poleHasla()->text().isEmpty() && dostep->poleNowegoHasla()->text().isEmpty() &&
        dostep->poleStaregoHasla()->text().isEmpty())
        dostep->ustawZapamietane({hasla[ZapamietaneHasla::PoleDostepu], hasla[ZapamietaneHasla::PoleNowego],
                                  hasla[ZapamietaneHasla::PoleStarego]});
    // The record's copy comes back only where the record itself is restored.
    if (OdczytStartowy::czyPrzywrocicDane(argumenty) && !hasla[ZapamietaneHasla::PoleRekordu].isEmpty())
        ogolneInfo->daneKonfiguracji().ustawHaslo(QString::fromLatin1(hasla[ZapamietaneHasla::PoleRekordu]));
    if (hasloCzeka) {
        hasloCzeka = false;
        if (overmind->dawajStan() == SPWpisywanieHasla)
            rnijHasloDeotepu(true);
    }
}

// Auto-connect at start can reach the password step before the keyring has
// answered: the password is then sent when it arrives.
void MainWindow::wpiszHasloPoWczytaniu()
{
    if (zapamietane && !zapamietane->czyGotowe()) {
        hasloCzeka = true;
        return;
    }
    rnijHasloDeotepu(true);
}

void MainWindow::zapomnijHasla(bool pamietaj)
{
    if (!pamietaj)
        zapamietane->zapomnij();
}

// Closing and the language switch need the passwords stored before the
// program ends, so this one step waits for the keyring.
void MainWindow::zapiszZapamietaneHasla()
{
    const int limitMs = 2 * pekKluczy->limitCzasuMs + 1000;
    // Not known yet: saving now would store empty fields over them.
    czekajNa(
        zapamietane, &ZapamietaneHasla::gotowe, [this] { return zapamietane->czyGotowe(); }, limitMs);
    if (!zapamietane->czyGotowe())
        return;
    czekajNa(
        zapamietane, &ZapamietaneHasla::zapisano, [this] { return !zapamietane->czyZajete(); }, limitMs);
    ZapamietaneHasla::Hasla hasla;
    for (int i = 0; i < 3; ++i)
        hasla[i] = dostep->zapamietaneHaslo(CDostep::Pole(i));
    hasla[ZapamietaneHasla::PoleRekordu] = ogolneInfo->daneKonfiguracji().dawajHaslo();
    zapamietane->zapisz(hasla, dostep->boxZapamietajHaslo()->isChecked());
    czekajNa(
        zapamietane, &ZapamietaneHasla::zapisano, [this] { return !zapamietane->czyZajete(); }, limitMs);
}
