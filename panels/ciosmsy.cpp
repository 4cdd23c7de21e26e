#include "ciosmsy.h"

#include "c_at_cmgd.h"
#include "c_at_cmgl.h"
#include "c_at_cmgs.h"
#include "cpotwierdzenie.h"
#include "kluczeustawien.h"
#include "kontrolaramki.h"
#include "maceratormyszy.h"
#include "poletekstusms.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSpinBox>
#include <QVBoxLayout>

namespace
{
const QChar kKoniecPola(0x15);
// Longer than any line the modem sends: a line end that never comes does
// not grow the kept rest without bound.
constexpr int kMaksResztyLinii = 512;

// The service centre's time stamp "yy/MM/dd,hh:mm:ss±zz" (zz in quarters of
// an hour) as a person reads it; anything else as it came.
QString czytelnyCzas(const QString &znacznik)
{
    static const QRegularExpression wzor(
        QStringLiteral("^(\\d\\d)/(\\d\\d)/(\\d\\d),(\\d\\d:\\d\\d:\\d\\d)(?:([+-])(\\d\\d?))?$"));
    const QRegularExpressionMatch m = wzor.match(znacznik);
    if (!m.hasMatch())
        return znacznik;
    QString czas =
        QStringLiteral("20%1-%2-%3 %4").arg(m.captured(1), m.captured(2), m.captured(3), m.captured(4));
    if (m.capturedLength(5) > 0) {
        const int kwadranse = m.captured(6).toInt();
        czas += QStringLiteral(" %1%2:%3")
                    .arg(m.captured(5))
                    .arg(kwadranse / 4, 2, 10, QLatin1Char('0'))
                    .arg(kwadranse % 4 * 15, 2, 10, QLatin1Char('0'));
    }
    return czas;
}
} // namespace

CIOsmsy::Naglowek CIOsmsy::rozbierzWpis(const QString &wpis)
{
    // "+CMGL: index,"stat","sender","alpha","time"" CR LF, then the text and CR LF.
    static const QRegularExpression wzor(
        QStringLiteral("^\\+CMGL: [0-9]*,\"[^\"]*\",\"([^\"]*)\",\"[^\"]*\",\"([^\"]*)\"\r\n(.*?)(?:\r\n)?$"),
        QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch m = wzor.match(wpis);
    if (!m.hasMatch())
        return {false, QString(), QString(), wpis};
    return {true, m.captured(1), czytelnyCzas(m.captured(2)), m.captured(3)};
}

CIOsmsy::CIOsmsy(QSettings *ustawienia, QWidget *parent) : QWidget(parent)
{
    ukladGlowny = new QVBoxLayout(this);
    ukladGlowny->setContentsMargins(4, 2, 4, 4);
    budujNadawanie();
    budujOdbieranie();
    ukladGlowny->addWidget(grupaNadawania);
    ukladGlowny->addWidget(grupaOdbierania, 1);

    if (ustawienia != nullptr) {
        poleNumeru->setText(ustawienia->value(KluczUstawien::numerSms()).toString());
        trescWysylana->setPlainText(ustawienia->value(KluczUstawien::trescSms()).toString());
    }

    connect(guzikOdczytaj, &QPushButton::clicked, this, &CIOsmsy::flushuj);
    connect(this, &CIOsmsy::cpajNowyLicznik, licznik, &QLabel::setText);
    connect(spinBox, qOverload<int>(&QSpinBox::valueChanged), this, &CIOsmsy::przerzucSpinBox);
    connect(guzikUsunZaznaczony, &QPushButton::clicked, this, &CIOsmsy::likwidujZaznaczonegoSMSa);
    connect(guzikUsunWszystkie, &QPushButton::clicked, this, &CIOsmsy::zapytajIUsunWszystkie);
    odswiezGuzikiUsuwania();
}

void CIOsmsy::budujNadawanie()
{
    grupaNadawania = new QGroupBox(tr("Nadawanie SMS"), this);
    grupaNadawania->setMinimumHeight(110);
    grupaNadawania->setMaximumHeight(110);
    siatkaNadawania = new QGridLayout(grupaNadawania);
    siatkaNadawania->setContentsMargins(6, 4, 6, 4);
    siatkaNadawania->setVerticalSpacing(4);

    labelNumeru = new QLabel(tr("Nr telefonu adresata:"), grupaNadawania);
    labelTresci = new QLabel(tr("Treść SMSa:"), grupaNadawania);
    poleNumeru = new QLineEdit(grupaNadawania);
    poleNumeru->setInputMask(MaceratorMyszy::maska());
    // At least the width the mask needs in the tool's font, so no digit is cut off.
    poleNumeru->setMaximumWidth(
        qMax(90, poleNumeru->fontMetrics().horizontalAdvance(QStringLiteral("+99 999 999 9990")) + 12));
    poleNumeru->setMinimumWidth(poleNumeru->maximumWidth());
    poleNumeru->installEventFilter(new MaceratorMyszy(poleNumeru, this));
    trescWysylana = new PoleTekstuSms(grupaNadawania);
    guzikWysylaj = new QPushButton(tr("Wysyłaj SMS"), grupaNadawania);
    guzikWysylaj->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);

    siatkaNadawania->addWidget(labelNumeru, 0, 0);
    siatkaNadawania->addWidget(poleNumeru, 0, 1, Qt::AlignLeft);
    siatkaNadawania->addWidget(guzikWysylaj, 0, 2, 2, 1);
    siatkaNadawania->addWidget(labelTresci, 1, 0, Qt::AlignTop);
    siatkaNadawania->addWidget(trescWysylana, 1, 1);
    siatkaNadawania->addWidget(trescWysylana->dawajUwage(), 2, 1);
    siatkaNadawania->setColumnStretch(1, 1);
}

void CIOsmsy::budujOdbieranie()
{
    ramkaLewa = new QFrame(this);
    ramkaPrawa = new QFrame(this);
    grupaOdbierania = new QGroupBox(tr("Odbieranie SMS"), this);

    siatkaOdbierania = new QGridLayout(ramkaLewa);
    siatkaOdbierania->setContentsMargins(0, 0, 0, 0);
    kolumnaGuzikow = new QVBoxLayout(ramkaPrawa);
    kolumnaGuzikow->setContentsMargins(0, 0, 0, 0);
    rzadRamek = new QHBoxLayout(grupaOdbierania);
    rzadRamek->setContentsMargins(6, 4, 6, 4);

    labelOdebranych = new QLabel(tr("Treść odebranych SMSów:"), ramkaLewa);
    licznik = new QLabel(QStringLiteral("SMS: -/0"), ramkaLewa);
    etykietaNowych = new QLabel(ramkaLewa);
    etykietaNowych->setStyleSheet(QStringLiteral("color: #006600; font-weight: bold;"));
    etykietaNowych->setToolTip(tr("Modem zgłosił nowe SMSy; odczytaj je przyciskiem obok"));
    etykietaNowych->hide();
    // Sender and time come from outside: plain text only.
    naglowekWiadomosci = new QLabel(ramkaLewa);
    naglowekWiadomosci->setTextFormat(Qt::PlainText);
    naglowekWiadomosci->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // One field a line; never wider than the tab at the window's smallest.
    naglowekWiadomosci->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    guzikOdczytaj = new QPushButton(tr("Odczytaj odebrane SMSy"), ramkaPrawa);
    guzikOdczytaj->setToolTip(tr("Odczytanie treści przychodzących SMSów zapisanych w pamięci karty SIM"));
    guzikUsunZaznaczony = new QPushButton(tr("Usuń zanzaczonego SMSa"), ramkaPrawa);
    guzikUsunZaznaczony->setToolTip(tr("Usunięcie treści wybranego SMSa z pamięci karty SIM"));
    guzikUsunWszystkie = new QPushButton(tr("Usuń wszystkie SMSy"), ramkaPrawa);
    guzikUsunWszystkie->setToolTip(tr("Usuń wszystkie przychodządze SMSy z pamięci karty SIM"));
    trescOdebrana = new QPlainTextEdit(ramkaLewa);
    trescOdebrana->setReadOnly(true);
    // Two lines at least: with the sender and time above it, the tab must
    // still fit the window at its smallest.
    trescOdebrana->setMinimumHeight(2 * trescOdebrana->fontMetrics().lineSpacing() + 12);
    spinBox = new QSpinBox(ramkaLewa);
    spinBox->setRange(0, 0);
    spinBox->setEnabled(false);
    spinBox->setMinimumWidth(60);

    siatkaOdbierania->addWidget(labelOdebranych, 0, 0);
    siatkaOdbierania->addWidget(etykietaNowych, 0, 1);
    siatkaOdbierania->addWidget(licznik, 0, 2, Qt::AlignRight);
    siatkaOdbierania->addWidget(spinBox, 0, 3);
    siatkaOdbierania->addWidget(naglowekWiadomosci, 1, 0, 1, 4);
    siatkaOdbierania->addWidget(trescOdebrana, 2, 0, 2, 4);
    siatkaOdbierania->setColumnStretch(1, 1);

    kolumnaGuzikow->addWidget(guzikOdczytaj);
    kolumnaGuzikow->addWidget(guzikUsunZaznaczony);
    kolumnaGuzikow->addWidget(guzikUsunWszystkie);
    // About 100 pixels below the buttons, but elastic: at the window's smallest
    // the tab has no room for a fixed gap.
    kolumnaGuzikow->addSpacerItem(new QSpacerItem(0, 100, QSizePolicy::Minimum, QSizePolicy::Expanding));

    rzadRamek->addWidget(ramkaLewa, 1);
    rzadRamek->addWidget(ramkaPrawa);
}

PolecenieWsk CIOsmsy::zbudujWysylanieSMS(int faza)
{
    const QString numer = poleNumeru->text();
    const QString tresc = trescWysylana->toPlainText();
    // Phase 1 also checks the text, so a message that cannot be finished is never started.
    QString powod = faza == 1 ? KontrolaRamki::sprawdzNumerSms(numer, tr("Nr telefonu adresata")) : QString();
    if (powod.isEmpty())
        powod = KontrolaRamki::sprawdzTrescSms(tresc, tr("Treść SMSa"));
    // A text longer than one message is refused by the modem only after the
    // number went out: said before anything is sent.
    if (powod.isEmpty())
        powod = KontrolaRamki::sprawdzDlugoscSms(tresc, tr("Treść SMSa"));
    if (!powod.isEmpty()) {
        emit cpnijWDobryLog(tr("Nie wysłano SMSa. %1").arg(powod));
        return {};
    }
    // Said once, before the number goes out, as the text is checked then too.
    if (faza == 1) {
        const QString zamiany = KontrolaRamki::zamienioneZnaki(tresc, tr("Treść SMSa"));
        if (!zamiany.isEmpty())
            emit cpnijWDobryLog(zamiany);
    }
    return PolecenieWsk(new C_AT_CMGS(numer, tresc, faza));
}

void CIOsmsy::wlaczListe(bool czy)
{
    listaWlaczona = czy;
    spinBox->setEnabled(czy);
    guzikOdczytaj->setEnabled(czy);
    odswiezGuzikiUsuwania();
}

bool CIOsmsy::czyPokazanaWiadomosc() const
{
    return spinBox->value() >= 1 && spinBox->value() <= wiadomosci.size();
}

void CIOsmsy::odswiezGuzikiUsuwania()
{
    // With no message on screen there is nothing the user chose to delete.
    const bool mozna = panelAktywny && listaWlaczona && czyPokazanaWiadomosc();
    guzikUsunZaznaczony->setEnabled(mozna);
    guzikUsunWszystkie->setEnabled(mozna);
}

void CIOsmsy::odebranoZLinii(const QString &tekst)
{
    // The modem announces each message stored on the SIM with "+CMTI:" on a
    // line of its own, at any time; the line may arrive in pieces.
    static const QRegularExpression zgloszenie(QStringLiteral("^\\+CMTI: *\"[^\"]*\", *[0-9]+$"));
    resztaLinii += tekst;
    const QStringList linie = resztaLinii.split(QLatin1Char('\n'));
    resztaLinii = linie.last().right(kMaksResztyLinii);
    int ile = 0;
    for (int i = 0; i + 1 < linie.size(); ++i) {
        QString linia = linie.at(i);
        if (linia.endsWith(QLatin1Char('\r')))
            linia.chop(1);
        if (zgloszenie.match(linia).hasMatch())
            ++ile;
    }
    if (ile == 0)
        return;
    noweSms += ile;
    etykietaNowych->setText(tr("Nowy SMS (%1)").arg(noweSms));
    etykietaNowych->show();
}

void CIOsmsy::zbierzOdebraneSmsy(QString str)
{
    ostatni = str;
    const QStringList czesci = str.split(kKoniecPola, Qt::SkipEmptyParts);
    if (czesci.size() != 3)
        return;
    ++licznosc;
    Wiadomosc wpis;
    wpis.indeks = czesci.at(0).toInt();
    wpis.czyOK = czesci.at(2).toInt() != 0;
    wpis.tresc = czesci.at(1);
    wiadomosci.append(wpis);
    wlaczListe(true);
    spinBox->setRange(1, licznosc);
    przerzucSpinBox(spinBox->value());
}

void CIOsmsy::przerzucSpinBox(int _curr)
{
    // While the list is being cleared the spin box can name a message that is
    // gone: nothing is read and the shown text is emptied.
    if (_curr < 1 || _curr > wiadomosci.size()) {
        naglowekWiadomosci->clear();
        trescOdebrana->clear();
        odswiezGuzikiUsuwania();
        return;
    }
    const Naglowek wpis = rozbierzWpis(wiadomosci.at(_curr - 1).tresc);
    QStringList pola;
    if (wpis.czytelny) {
        pola << tr("Od: %1").arg(wpis.nadawca);
        if (!wpis.czas.isEmpty())
            pola << tr("Czas: %1").arg(wpis.czas);
    }
    naglowekWiadomosci->setText(pola.join(QLatin1Char('\n')));
    trescOdebrana->setPlainText(wpis.tekst);
    odswiezGuzikiUsuwania();
    emit cpajNowyLicznik(tr("SMS: ") + QString::number(_curr) + QLatin1Char('/') +
                         QString::number(spinBox->maximum()));
}

void CIOsmsy::flushuj()
{
    spinBox->setEnabled(false);
    wiadomosci.clear();
    spinBox->setValue(0);
    licznosc = 0;
    // The listing that follows shows every message, the announced ones too.
    noweSms = 0;
    etykietaNowych->clear();
    etykietaNowych->hide();
    odswiezGuzikiUsuwania();
}

void CIOsmsy::likwidujZaznaczonegoSMSa()
{
    if (wiadomosci.isEmpty())
        return;
    const int pozycja = spinBox->value();
    if (pozycja < 1 || pozycja > wiadomosci.size())
        return;
    const Wiadomosc &wybrana = wiadomosci.at(pozycja - 1);
    if (!wybrana.czyOK) {
        // An entry the listing could not read has no known storage index;
        // deleting a guessed one could remove another message.
        emit cpnijWDobryLog(
            tr("Nie usunięto SMSa %1: jego numer w pamięci karty SIM jest nieznany.").arg(pozycja));
        return;
    }
    wlaczListe(false);
    usunIWypisz(PolecenieWsk(new C_AT_CMGD(wybrana.indeks, false)), false);
}

// The listing that follows shows what is left; until then, and for good when
// the deleted message was the only one, nothing deleted stays shown. Once it
// is in, the status log says what the deletion left, after the listing's own
// line.
void CIOsmsy::usunIWypisz(const PolecenieWsk &usuniecie, bool wszystkie)
{
    emit rnijPolecenieGdakowe(usuniecie);
    flushuj();
    wyczyscWidok();
    const PolecenieWsk lista(new C_AT_CMGL);
    lista->poRozstrzygnieciu(this, [this, usuniecie, wszystkie](const PolecenieWsk &, Rozstrzygniecie jak) {
        if (jak != RPotwierdzone || !usuniecie->czyRozstrzygniete() ||
            usuniecie->jakRozstrzygniete() != RPotwierdzone)
            return;
        const QString ile = QString::number(wiadomosci.size());
        emit cpnijWDobryLog(
            wszystkie ? tr("Usunięto wszystkie SMSy; na karcie SIM zostało wiadomości: %1.").arg(ile)
                      : tr("Usunięto SMS; na karcie SIM zostało wiadomości: %1.").arg(ile));
    });
    emit rnijPolecenieGdakowe(lista);
    emit cpajPasekZaglady(2);
}

// One click must not empty the SIM card: the messages are gone for good,
// also those the panel has not listed yet.
void CIOsmsy::zapytajIUsunWszystkie()
{
    const QString tresc = tr("Usunąć wszystkie SMSy z pamięci karty SIM transmitera?\n\n"
                             "Znikną wszystkie zapisane wiadomości, także te jeszcze nieodczytane w "
                             "programie. Tej operacji nie można cofnąć.");
    if (CPotwierdzenie::zapytaj(this, tr("Usuń wszystkie SMSy"), tresc, tr("Usuń wszystkie")))
        holokaustSMSow();
}

void CIOsmsy::holokaustSMSow()
{
    usunIWypisz(PolecenieWsk(new C_AT_CMGD(1, true)), true);
}

void CIOsmsy::wyczyscWidok()
{
    spinBox->setRange(0, 0);
    emit cpajNowyLicznik(tr("SMS: -/0"));
    naglowekWiadomosci->clear();
    trescOdebrana->clear();
    odswiezGuzikiUsuwania();
}

void CIOsmsy::aktuvovatWidzety(bool _czy)
{
    labelNumeru->setEnabled(_czy);
    poleNumeru->setEnabled(_czy);
    trescWysylana->setEnabled(_czy);
    guzikWysylaj->setEnabled(_czy);
    labelOdebranych->setEnabled(_czy);
    licznik->setEnabled(_czy);
    guzikOdczytaj->setEnabled(_czy);
    panelAktywny = _czy;
    listaWlaczona = _czy;
    odswiezGuzikiUsuwania();
    trescOdebrana->setEnabled(_czy);
    spinBox->setEnabled(_czy);
}
