#include "covermind.h"

#include "cdawajcpin.h"
#include "cdawajwersjeskryptu.h"
#include "cjakoscsygnalu.h"
#include "cpollat.h"

#include <QTimer>

namespace
{
const int kOkresCSQms = 3000;
}

COvermind::COvermind(QObject *parent) : QObject(parent)
{
    qRegisterMetaType<StanProgramu>("StanProgramu");
    qRegisterMetaType<WpisRuchu>("WpisRuchu");
    qRegisterMetaType<QSharedPointer<CAbsPolecenie>>("QSharedPointer<CAbsPolecenie>");

    timerCSQ = new QTimer(this);
    timerCSQ->setInterval(kOkresCSQms);
    timerCSQ->setSingleShot(false);
    connect(timerCSQ, &QTimer::timeout, this, &COvermind::timerCSQtrigger);
    odpytywacCSQ = false;
    aktivovatGuziki(false);
}

bool COvermind::czyTimerCSQAktywny() const
{
    return timerCSQ->isActive();
}

void COvermind::napedzStan(StanProgramu nastepnyStan, QString tekstlogu)
{
    stan = nastepnyStan;
    tekstStanu = tekstlogu;
    wejdzDoStanu();
}

// Entry actions of the state just stored. The status text goes out first, so
// that with nested transitions the label ends at the one started last.
void COvermind::wejdzDoStanu()
{
    emit rnijNowyStanWLabelOdEwidentnieStanu(tekstStanu);

    switch (stan) {
    case SPSprawdzAutokonekt:
        if (autokonekt)
            napedzStan(SPGotowy, tr("Maszyna jest gotowa"));
        else
            napedzStan(SPBezczynny, tr("Maszyna jest gotowa"));
        break;
    case SPGotowy:
        break;
    case SPOtwieraniePortu:
        // A network port takes seconds to open: the button calls it off.
        tekstyGuzikow(false);
        blokadaGuzikow(false);
        aktivovatGuziki(false);
        logujStan(QStringLiteral("Próba otwarcia portu"));
        emit cpnijWDobryLog(tr("Próba otwarcia portu szeregowego..."));
        emit laczGdake();
        break;
    case SPWysylanieAT: {
        tekstyGuzikow(false);
        blokadaGuzikow(false);
        aktivovatGuziki(false);
        auto *at = new CPollAT();
        logujStan(QStringLiteral("Otworzono port, wysyłanie komendy AT"));
        emit cpajPasekZaglady(1);
        wyslij(at);
        break;
    }
    case SPWpisywanieHasla:
        logujStan(QStringLiteral("Wpisywanie hasła..."));
        emit zapodajOdblokowanie();
        break;
    case SPLaczenie:
        napedzStan(SPOtwieraniePortu, tr("Wysyłanie AT"));
        break;
    case SPWysylanieWersji: {
        tekstyGuzikow(false);
        blokadaGuzikow(false);
        aktivovatGuziki(false);
        auto *wersja = new CDawajWersjeSkryptu(KRWersja);
        logujStan(QStringLiteral("Komenda AT OK, wysyłanie WERSJA"));
        wyslij(wersja);
        emit cpajPasekZaglady(1);
        break;
    }
    case SPWysylanieCPIN: {
        tekstyGuzikow(false);
        blokadaGuzikow(true);
        aktivovatGuziki(true);
        auto *cpin = new CDawajCPIN(QString(), QString(), false);
        logujStan(QStringLiteral("WERSJA zwrócnona, wysyłanie CPIN"));
        wyslij(cpin);
        emit cpajPasekZaglady(1);
        odpytywacCSQ = true;
        break;
    }
    case SPOdpytywanieCSQ:
        tekstyGuzikow(false);
        blokadaGuzikow(false);
        aktivovatGuziki(true);
        logujStan(QStringLiteral("CPIN odebrane prawidłowo, start CSQ"));
        timerCSQ->start();
        break;
    case SPBezczynny:
        emit cpnijWDobryLog(tr("Bezczynny"));
        tekstyGuzikow(true);
        blokadaGuzikow(false);
        aktivovatGuziki(false);
        timerCSQ->stop();
        logujStan(QStringLiteral("Bezczynny"));
        emit zamknijPortGdaki();
        break;
    default:
        // A value outside the enumeration: make the program safe to use
        // again, but leave the poll timer and the traffic log alone.
        aktivovatGuziki(false);
        tekstyGuzikow(true);
        blokadaGuzikow(false);
        emit zamknijPortGdaki();
        break;
    }
}

void COvermind::tekstyGuzikow(bool bezczynny)
{
    if (bezczynny) {
        emit rnijTekstNaGuzik(tr("Połącz"));
        emit rnijTekstNaGuzikUstawien(tr("Próbuj połączyć"));
    } else {
        emit rnijTekstNaGuzik(tr("Rozłącz"));
        emit rnijTekstNaGuzikUstawien(tr("Rozłącz"));
    }
}

void COvermind::blokadaGuzikow(bool blokuj)
{
    emit aktywacjaGuzikaGlownego(!blokuj);
    emit aktywacjaGuzikaUstawien(!blokuj);
}

void COvermind::logujStan(const QString &tekst)
{
    emit rnijLog(WpisRuchu::uwaga(tekst));
}

// The shared pointer alone owns the command (no QObject parent), so nothing
// can delete it while the worker or this controller still holds it.
void COvermind::wyslij(CAbsPolecenie *polecenie)
{
    emit rnijWGdakePolecenie(QSharedPointer<CAbsPolecenie>(polecenie));
}

void COvermind::timerCSQtrigger()
{
    // A tick that finds the worker busy is lost, not queued: the next free
    // tick polls again, so polls never pile up behind slow commands.
    if (!odpytywacCSQ || gdakaZajeta)
        return;
    const PolecenieWsk odpytanie(new CjakoscSygnalu());
    odpytanie->poRozstrzygnieciu(this, [this](const PolecenieWsk &p, Rozstrzygniecie jak) {
        if (jak == RPotwierdzone)
            emit zmierzonoSygnal(p->rozbierzOdpowiedz());
    });
    emit rnijWGdakePolecenie(odpytanie);
}

void COvermind::togglujOdpytywanieCSQBoWkurza()
{
    odpytywacCSQ = !odpytywacCSQ;
}

void COvermind::aktivovatGuziki(bool czy)
{
    emit aktivovatOgolneInfo(czy);
    emit aktivovatOperacjeSMS(czy);
    emit aktivovatInne(czy);
    emit aktivovatPolaTresciSMS(czy);
    emit aktivovatDostep(czy);
}

void COvermind::ustawAutokonekt(bool wlaczony)
{
    autokonekt = wlaczony;
}

void COvermind::zbierzZajetosc(bool str)
{
    gdakaZajeta = str;
}

void COvermind::wygasDostep(const QString &tekstStanu, const QString &tekstJakosci)
{
    odpytywacCSQ = false;
    emit rnijJakoscPasek(0);
    emit rnijNowyStanWLabelOdEwidentnieStanu(tekstStanu);
    emit rnijWWidzetString(tekstJakosci);
}

QString COvermind::tekstUtratyPortu(const QString &powod)
{
    return tr("Utracono połączenie z portem: %1").arg(powod);
}

void COvermind::utraconoPort(QString powod)
{
    emit cpnijWDobryLog(tekstUtratyPortu(powod));
    napedzStan(SPBezczynny, tr("Bezczynny - utracono port"));
}
