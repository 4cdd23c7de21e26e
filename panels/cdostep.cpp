#include "cdostep.h"

#include "zapamietanehasla.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QSettings>
#include <QToolTip>
#include <QVBoxLayout>

namespace
{

// At most 20 characters; none of the protocol separators ':', ';' and ',', no
// double quote (the password travels inside quotes in "AT#FILEPWD=") and no
// control character, any of which would break the frame it is sent in. Only
// Latin-1: a password goes out byte for byte and is never transliterated.
const char *const kWzorHasla = R"([^:;,"\p{Cc}\x{100}-\x{10FFFF}]{0,20})";

const int kSzerokoscPola = 150;

} // namespace

CDostep::CDostep(QSettings *ustawienia, QWidget *parent) : QWidget(parent), ustawienia(ustawienia)
{
    auto *walidator = new QRegularExpressionValidator(QRegularExpression(QLatin1String(kWzorHasla)), this);

    hasloDostepu = nowePoleHasla(tr("Hasło dostępu do funkcji konfiguracyjnych"));
    hasloDostepu->setValidator(walidator);
    guzikWpisz = new QPushButton(tr("Wpisz hasło dostępu"));
    guzikWpisz->setToolTip(tr("Wpisanie hasła włączającego dostęp do funkcji konfiguracyjnych modemu"));
    guzikOdlacz = new QPushButton(tr("Odłącz dostęp"));
    guzikOdlacz->setToolTip(tr("Wpisanie hasła wyłączającego dostęp do funkcji konfiguracyjnych modemu"));
    zapamietaj = new QCheckBox(tr("Zapamiętaj hasło"));

    auto *grupaDostep = new QGroupBox(tr("Dostęp"));
    auto *wiersz = new QHBoxLayout;
    wiersz->addWidget(hasloDostepu);
    wiersz->addWidget(guzikWpisz);
    wiersz->addWidget(guzikOdlacz);
    wiersz->addStretch();
    auto *ukladDostep = new QVBoxLayout(grupaDostep);
    ukladDostep->addLayout(wiersz);
    ukladDostep->addWidget(zapamietaj);

    // Two blank password fields look alike: each says in itself which one it is.
    stareHaslo = nowePoleHasla(tr("Stare hasło"));
    stareHaslo->setPlaceholderText(tr("Stare hasło"));
    stareHaslo->setValidator(walidator);
    noweHaslo = nowePoleHasla(tr("Nowe hasło"));
    noweHaslo->setPlaceholderText(tr("Nowe hasło"));
    noweHaslo->setValidator(walidator);
    guzikZmien = new QPushButton(tr("Zatwierdź nowe hasło"));
    guzikZmien->setToolTip(tr("Zmień stare hasło"));

    auto *grupaZmiana = new QGroupBox(tr("Zmiana hasła"));
    auto *ukladZmiana = new QGridLayout(grupaZmiana);
    ukladZmiana->addWidget(stareHaslo, 0, 0);
    ukladZmiana->addWidget(noweHaslo, 1, 0);
    ukladZmiana->addWidget(guzikZmien, 0, 1, 2, 1);
    ukladZmiana->setColumnStretch(2, 1);

    auto *uklad = new QVBoxLayout(this);
    uklad->addWidget(grupaDostep);
    uklad->addWidget(grupaZmiana);
    uklad->addStretch();

    connect(hasloDostepu, &QLineEdit::textChanged, this,
            [this](const QString &t) { zapamietaneHasla[PoleDostepu] = t.toLatin1(); });
    connect(noweHaslo, &QLineEdit::textChanged, this,
            [this](const QString &t) { zapamietaneHasla[PoleNowego] = t.toLatin1(); });
    connect(stareHaslo, &QLineEdit::textChanged, this,
            [this](const QString &t) { zapamietaneHasla[PoleStarego] = t.toLatin1(); });

    wczytajHasla();
}

QLineEdit *CDostep::nowePoleHasla(const QString &podpowiedz)
{
    auto *pole = new QLineEdit;
    pole->setToolTip(podpowiedz);
    pole->setMaximumWidth(kSzerokoscPola);
    pole->setEchoMode(QLineEdit::Password);
    // The validator drops a refused key silently; say why at the field.
    connect(pole, &QLineEdit::inputRejected, pole, [pole] {
        QToolTip::showText(pole->mapToGlobal(QPoint(0, pole->height())),
                           tr("Hasło może mieć najwyżej 20 znaków, tylko z alfabetu Latin-1 (bez liter "
                              "ą ć ę ł ń ś ź ż), bez znaków : ; , \" i znaków sterujących."),
                           pole);
    });
    return pole;
}

void CDostep::wczytajHasla()
{
    std::array<QByteArray, 3> wczytane;
    if (ustawienia && ZapamietaneHasla::czyZapamietywac(*ustawienia)) {
        for (size_t i = 0; i < wczytane.size(); ++i)
            wczytane[i] = ZapamietaneHasla::zPliku(*ustawienia, ZapamietaneHasla::Pole(i));
    }
    ustawZapamietane(wczytane);
}

void CDostep::ustawZapamietane(const std::array<QByteArray, 3> &hasla)
{
    QLineEdit *const pola[3] = {hasloDostepu, noweHaslo, stareHaslo};
    for (size_t i = 0; i < hasla.size(); ++i) {
        QByteArray bajty = hasla[i];
        const int zero = bajty.indexOf('\0');
        if (zero >= 0)
            bajty.truncate(zero);
        QString tekst = QString::fromLatin1(bajty);
        // A hand-edited file or keyring entry must not smuggle in what the
        // field itself refuses.
        int pozycja = 0;
        if (pola[i]->validator()->validate(tekst, pozycja) != QValidator::Acceptable)
            tekst.clear();
        pola[i]->setText(tekst);
        zapamietaneHasla[i] = tekst.toLatin1();
    }
}

void CDostep::zapiszHasla()
{
    if (!ustawienia)
        return;
    const bool pamietaj = zapamietaj->isChecked();
    for (size_t i = 0; i < zapamietaneHasla.size(); ++i)
        ZapamietaneHasla::doPliku(*ustawienia, ZapamietaneHasla::Pole(i),
                                  pamietaj ? zapamietaneHasla[i] : QByteArray());
}

void CDostep::aktuvovatWidzety(bool _czy)
{
    // The access field, its button and the remember box stay usable in every
    // state, so a new password can always be entered.
    guzikOdlacz->setEnabled(_czy);
    guzikZmien->setEnabled(_czy);
    stareHaslo->setEnabled(_czy);
    noweHaslo->setEnabled(_czy);
}
