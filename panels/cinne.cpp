#include "cinne.h"

#include "c_zmien_jezyk_sms.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace
{
constexpr int kMaksOzorow = 10;
} // namespace

CInne::CInne(QSettings *ustawienia, QWidget *parent) : QWidget(parent), ustawienia(ustawienia)
{
    // SIM and SMS language on the left, the application's control on the right:
    // the arrangement that fits the tab at the window's smallest.
    auto *uklad = new QGridLayout(this);
    uklad->setContentsMargins(4, 2, 4, 4);
    uklad->setHorizontalSpacing(4);
    uklad->addWidget(budujGrupePIN(), 0, 0);
    uklad->addWidget(budujGrupeJezyka(), 1, 0);
    uklad->addWidget(budujGrupeAplikacji(), 0, 1, 2, 1);
    uklad->setRowStretch(2, 1);
    uklad->setColumnStretch(0, 1);
    uklad->setColumnStretch(1, 1);

    inicjalizujKomboBoxOzorow(0);
}

QGroupBox *CInne::budujGrupePIN()
{
    auto *grupa = new QGroupBox(tr("Numery PIN/PUK"), this);
    auto *siatka = new QGridLayout(grupa);
    siatka->setContentsMargins(4, 4, 4, 4);
    siatka->setSpacing(4);

    labelPIN = new QLabel(tr("PIN:"), grupa);
    labelPUK = new QLabel(tr("PUK:"), grupa);
    polePIN = new QLineEdit(grupa);
    polePIN->setMaxLength(4);
    polePIN->setValidator(new QIntValidator(0, 9999, polePIN));
    polePIN->setAlignment(Qt::AlignRight);
    polePIN->setEchoMode(QLineEdit::Password);
    polePUK = new QLineEdit(grupa);
    polePUK->setMaxLength(8);
    polePUK->setValidator(new QIntValidator(0, 999999999, polePUK));
    polePUK->setAlignment(Qt::AlignRight);
    polePUK->setEchoMode(QLineEdit::Password);

    guzikWpiszPIN = new QPushButton(tr("Wpisz PIN do VRM-4"), grupa);
    guzikWpiszPIN->setToolTip(tr("Zapisanie PIN do odblokowania karty SIM przez aplikację transmitera"));
    guzikZmienPIN = new QPushButton(tr("Zmień PIN karty SIM"), grupa);
    guzikZmienPIN->setToolTip(tr("Zmiana numeru PIN karty SIM; wymaga numeru PUK"));

    labelKartySIM = new QLabel(tr("Stan karty SIM:"), grupa);
    // The modem's reply is shown as it came, never read as markup.
    labelStanuSIM = new QLabel(grupa);
    labelStanuSIM->setTextFormat(Qt::PlainText);
    labelStanuSIM->setText(tr("Nieodczytany"));
    labelStanuSIM->setToolTip(tr("Odpowiedź komendy \"AT+CPIN?\""));
    guzikSprawdzSIM = new QPushButton(tr("Sprawdź stan karty SIM"), grupa);
    guzikSprawdzSIM->setToolTip(tr("Sprawdzenie stanu karty SIM"));

    siatka->addWidget(labelPIN, 0, 0);
    siatka->addWidget(polePIN, 0, 1);
    siatka->addWidget(guzikWpiszPIN, 0, 2);
    siatka->addWidget(labelPUK, 1, 0);
    siatka->addWidget(polePUK, 1, 1);
    siatka->addWidget(guzikZmienPIN, 1, 2);
    siatka->addWidget(labelKartySIM, 2, 0, 1, 2);
    siatka->addWidget(labelStanuSIM, 2, 2);
    siatka->addWidget(guzikSprawdzSIM, 3, 2);
    // Room for eight digits; on a wide window the group grows to the right instead.
    const int szerokoscPola = polePUK->fontMetrics().horizontalAdvance(QStringLiteral("000000000")) + 16;
    polePIN->setMaximumWidth(szerokoscPola);
    polePUK->setMaximumWidth(szerokoscPola);
    siatka->setColumnStretch(1, 1);
    siatka->setColumnStretch(3, 1);
    siatka->setRowStretch(4, 1);
    return grupa;
}

QGroupBox *CInne::budujGrupeAplikacji()
{
    auto *grupa = new QGroupBox(tr("Aplikacja transmitera VRM-4"), this);
    auto *siatka = new QGridLayout(grupa);
    siatka->setContentsMargins(4, 4, 4, 4);
    siatka->setHorizontalSpacing(4);

    labelWersji = new QLabel(tr("Wersja aplikacji: nieodczytana"), grupa);
    // These three show what the transmitter answered: a reply holding "<b>"
    // must not be rendered as markup.
    labelWersji->setTextFormat(Qt::PlainText);
    guzikOdczytajWersje = new QPushButton(tr("Odczytaj wersję"), grupa);
    guzikOdczytajWersje->setToolTip(tr("Odczytanie wersji aplikacji transmitera"));
    guzikLog = new QPushButton(tr("Log"), grupa);

    guzikUruchom = new QPushButton(tr("Uruchom aplikację"), grupa);
    guzikUruchom->setToolTip(tr("Uruchomienie aplikacji transmitera"));
    guzikWylacz = new QPushButton(tr("Wyłącz aplikację"), grupa);
    guzikWylacz->setToolTip(tr("Wyłączenie aktualnie uruchomionej aplikacji"));
    labelOperujSkryptem = new QLabel(grupa);
    labelOperujSkryptem->setTextFormat(Qt::PlainText);
    labelOperujSkryptem->setEnabled(false);
    labelOperujSkryptem->setWordWrap(true);

    guzikAktywuj = new QPushButton(tr("Aktywuj aplikację"), grupa);
    guzikAktywuj->setToolTip(tr("Ustawienie automatycznego startu aplikacji po zasileniu transmitera"));
    guzikAktywuj->setEnabled(false);
    guzikDezaktywuj = new QPushButton(tr("Dezaktywuj aplikację"), grupa);
    guzikDezaktywuj->setToolTip(tr("Wyłączenie automatycznego startu aplikacji po zasileniu transmitera"));
    guzikDezaktywuj->setEnabled(false);
    labelExecscr = new QLabel(grupa);
    labelExecscr->setTextFormat(Qt::PlainText);
    labelExecscr->setEnabled(false);
    labelExecscr->setWordWrap(true);

    // The report talks to the transmitter (it may read the configuration
    // first), so it follows the panel's enabled state like the other
    // transmitter buttons: disabled while there is no connection.
    guzikRaport = new QPushButton(tr("Raport…"), grupa);
    guzikRaport->setObjectName(QStringLiteral("guzikRaport"));
    guzikRaport->setToolTip(tr("Raport konfiguracji transmitera do dokumentacji obiektu: PDF lub wydruk"));

    siatka->addWidget(labelWersji, 0, 0, 1, 2);
    siatka->addWidget(guzikOdczytajWersje, 1, 0);
    siatka->addWidget(guzikLog, 1, 1);
    siatka->addWidget(guzikUruchom, 2, 0);
    siatka->addWidget(guzikWylacz, 2, 1);
    siatka->addWidget(labelOperujSkryptem, 3, 0, 1, 2);
    siatka->addWidget(guzikAktywuj, 4, 0);
    siatka->addWidget(guzikDezaktywuj, 4, 1);
    siatka->addWidget(labelExecscr, 5, 0, 1, 2);
    siatka->setRowStretch(6, 1);
    // Typing here never waits for anything: the visit takes the name when
    // the user has given one. One row with the serial number beside it, and
    // the drift button beside the report's, so the tab keeps its height.
    labelObiektu = new QLabel(tr("Obiekt:"), grupa);
    poleObiektu = new QLineEdit(grupa);
    poleObiektu->setObjectName(QStringLiteral("poleObiektu"));
    poleObiektu->setPlaceholderText(tr("nazwa obiektu"));
    poleObiektu->setToolTip(tr("Obiekt, pod którym rejestr zapisuje wizytę u tego transmitera"));
    labelObiektu->setBuddy(poleObiektu);
    labelNumeruSeryjnego = new QLabel(grupa);
    labelNumeruSeryjnego->setObjectName(QStringLiteral("labelNumeruSeryjnego"));
    labelNumeruSeryjnego->setTextFormat(Qt::PlainText);
    labelNumeruSeryjnego->setToolTip(tr("Numer seryjny modemu (IMEI), odczytany po konfiguracji"));
    guzikDryfu = new QPushButton(tr("Zmiany od ostatniej wizyty…"), grupa);
    guzikDryfu->setObjectName(QStringLiteral("guzikDryfu"));
    guzikDryfu->setVisible(false);
    auto *wierszObiektu = new QHBoxLayout;
    wierszObiektu->addWidget(labelObiektu);
    wierszObiektu->addWidget(poleObiektu, 1);
    wierszObiektu->addWidget(labelNumeruSeryjnego);
    siatka->addWidget(guzikRaport, 7, 0);
    siatka->addWidget(guzikDryfu, 7, 1);
    siatka->addLayout(wierszObiektu, 8, 0, 1, 2);
    return grupa;
}

QGroupBox *CInne::budujGrupeJezyka()
{
    auto *grupa = new QGroupBox(tr("Jezyk automatycznych SMSów"), this);
    auto *siatka = new QGridLayout(grupa);
    siatka->setContentsMargins(4, 4, 4, 4);
    siatka->setSpacing(4);

    labelJezykaSMS = new QLabel(tr("Język SMSów:"), grupa);
    komboBoxOzorow = new QComboBox(grupa);
    komboBoxOzorow->setToolTip(tr("Lista języków SMS generowanych z RKV"));
    guzikZmienJezyk = new QPushButton(tr("Zmień język SMS"), grupa);
    guzikZmienJezyk->setToolTip(tr("Zmień język SMSów generowanych z monitoringu RKV"));
    guzikSprawdzJezyki = new QPushButton(tr("Sprawdź dostępne języki..."), grupa);
    guzikSprawdzJezyki->setToolTip(
        tr("Odpytanie transmitera o dostępne języki dla SMSów generowanych z monitoringu RKV"));

    siatka->addWidget(labelJezykaSMS, 0, 0);
    siatka->addWidget(komboBoxOzorow, 0, 1);
    siatka->addWidget(guzikZmienJezyk, 1, 0, 1, 2);
    siatka->addWidget(guzikSprawdzJezyki, 2, 0, 1, 2);
    siatka->setColumnStretch(1, 1);
    return grupa;
}

void CInne::aktuvovatWidzety(bool _czy)
{
    labelPIN->setEnabled(_czy);
    labelPUK->setEnabled(_czy);
    polePIN->setEnabled(_czy);
    polePUK->setEnabled(_czy);
    guzikWpiszPIN->setEnabled(_czy);
    guzikZmienPIN->setEnabled(_czy);
    labelStanuSIM->setEnabled(_czy);
    labelKartySIM->setEnabled(_czy);
    guzikSprawdzSIM->setEnabled(_czy);
    labelWersji->setEnabled(_czy);
    guzikOdczytajWersje->setEnabled(_czy);
    // A selector without a language list stays disabled until the next fill;
    // its own flag counts, not whether an ancestor happens to be disabled.
    if (komboBoxOzorow->isEnabledTo(this))
        komboBoxOzorow->setEnabled(_czy);
    panelAktywny = _czy;
    odswiezGuzikJezyka();
    labelJezykaSMS->setEnabled(_czy);
    guzikSprawdzJezyki->setEnabled(_czy);
    guzikRaport->setEnabled(_czy);
}

void CInne::inicjalizujKomboBoxOzorow(int i)
{
    listaJezykow = i > 0;
    if (i == 0) {
        komboBoxOzorow->setEnabled(false);
        komboBoxOzorow->addItem(tr("Brak danych"));
    } else {
        komboBoxOzorow->clear();
        for (int indeks = 0; indeks < qMin(i, kMaksOzorow); ++indeks)
            komboBoxOzorow->addItem(C_Zmien_Jezyk_SMS::nazwaJezyka(indeks));
        komboBoxOzorow->setEnabled(true);
    }
    odswiezGuzikJezyka();
}

bool CInne::czyJezykZListy() const
{
    return listaJezykow && komboBoxOzorow->currentIndex() >= 0;
}

void CInne::odswiezGuzikJezyka()
{
    // "Brak danych" is no language: sent, it would be language 0.
    guzikZmienJezyk->setEnabled(panelAktywny && czyJezykZListy());
}

void CInne::pokazOperacjeSkryptu(const QString &stan)
{
    // The two labels tell one state: the latest report replaces the other's.
    labelOperujSkryptem->setText(stan);
    labelExecscr->clear();
}

void CInne::pokazStartSkryptu(const QString &stan)
{
    labelExecscr->setText(stan);
    labelOperujSkryptem->clear();
}

void CInne::pokazStanSIM(const QString &odpowiedz)
{
    // Only the label's own first text is markup; the modem's answer is not.
    labelStanuSIM->setTextFormat(Qt::PlainText);
    labelStanuSIM->setText(odpowiedz);
}
