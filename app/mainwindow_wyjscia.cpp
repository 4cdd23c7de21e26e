// What the window does after the transmitter application's switch-off or
// factory reset has deleted its configuration: the panels show it is gone
// and the status log says how to start the application again.
#include "mainwindow.h"

#include "c_operatorlogu.h"
#include "cgdaka.h"
#include "cogolneinfomk2.h"


namespace
{
bool usuwaKonfiguracje(const PolecenieWsk &p)
{
    return p->rozkaz == QByteArrayLiteral("AT#DSCRIPT=\"config.txt\"\r");
}
} // namespace

void MainWindow::polaczWyjscia()
{
    connect(gdaka, &CGdaka::rozstrzygnieto, gdaka,
            [this](PolecenieWsk p, Rozstrzygniecie jak) { rozstrzygnietoPolecenie(p, jak); });
}

void MainWindow::rozstrzygnietoPolecenie(const PolecenieWsk &p, Rozstrzygniecie jak)
{
    if (p == usuwanieKonfiguracji && jak == RPotwierdzone) {
        konfiguracjaUsunieta = true;
        // The panels show what the transmitter now holds, not the old
        // values greyed out.
        ogolneInfo->ustawDane(DaneKonfiguracji());
        ogolneInfo->zapomnijKonfiguracjeNadajnika();
    }
    if (p == koniecUsuwania) {
        usuwanieKonfiguracji.clear();
        koniecUsuwania.clear();
        if (konfiguracjaUsunieta)
            loguj(
                tr("Konfiguracja transmitera usunięta. Aplikacja transmitera jest zatrzymana i nie wysyła "
                   "SMSów; uruchom ją przyciskiem \"Uruchom aplikację\" na karcie \"Inne\" (nie wymaga hasła "
                   "dostępu)."));
        konfiguracjaUsunieta = false;
    }
}

void MainWindow::sledzUsuwanieKonfiguracji(const QVector<PolecenieWsk> &polecenia)
{
    usuwanieKonfiguracji.clear();
    koniecUsuwania.clear();
    konfiguracjaUsunieta = false;
    for (const PolecenieWsk &p : polecenia)
        if (usuwaKonfiguracje(p))
            usuwanieKonfiguracji = p;
    if (usuwanieKonfiguracji)
        koniecUsuwania = polecenia.last();
}

