/*
 * Builds the network-port group box and turns its fields into a port name. nazwa composes a
 * URL-like text from the kind's item data, the host and the TCP port. With TLS on, it also adds
 * ssl, cafile and sha256 options. AdresSieciowy::z then checks that text. The error label shows
 * the reason on failure and is cleared on success. dodaj, reached from the button or Enter in the
 * host field, emits dodano only for a non-empty result.
 */
#include "cpolesieciowe.h"

#include "adressieciowy.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QUrl>

CPoleSieciowe::CPoleSieciowe(QWidget *parent)
    : QGroupBox(tr("Port sieciowy (serwer portu szeregowego)"), parent)
{
    auto *uklad = new QFormLayout(this);
    komboRodzaj = new QComboBox(this);
    // The item data, not the translated text, becomes the scheme before "://" in the name.
    komboRodzaj->addItem(tr("Telnet z ustawieniami portu (RFC 2217)"), QStringLiteral("rfc2217"));
    komboRodzaj->addItem(tr("Surowe bajty (TCP)"), QStringLiteral("socket"));
    poleHosta = new QLineEdit(this);
    poleHosta->setPlaceholderText(tr("nazwa, adres IPv4 lub IPv6"));
    polePortu = new QSpinBox(this);
    // Only valid TCP ports can be chosen; 0 is excluded.
    polePortu->setRange(1, 65535);
    polePortu->setValue(2000);
    czekBoxTls = new QCheckBox(tr("TLS (certyfikat sprawdzany)"), this);
    polePlikuCA = new QLineEdit(this);
    polePlikuCA->setPlaceholderText(tr("puste: urzędy certyfikacji systemu"));
    poleOdcisku = new QLineEdit(this);
    poleOdcisku->setPlaceholderText(tr("SHA-256 zaufanego certyfikatu (opcjonalnie)"));
    przyciskDodaj = new QPushButton(tr("Dodaj do listy"), this);
    etykietaBledu = new QLabel(this);
    etykietaBledu->setTextFormat(Qt::PlainText);
    etykietaBledu->setWordWrap(true);

    uklad->addRow(tr("Rodzaj"), komboRodzaj);
    uklad->addRow(tr("Host"), poleHosta);
    uklad->addRow(tr("Port TCP"), polePortu);
    uklad->addRow(QString(), czekBoxTls);
    uklad->addRow(tr("Plik CA"), polePlikuCA);
    uklad->addRow(tr("Odcisk"), poleOdcisku);
    uklad->addRow(etykietaBledu, przyciskDodaj);

    // The TLS details mean something only with TLS on.
    polePlikuCA->setEnabled(false);
    poleOdcisku->setEnabled(false);
    // toggled passes the checked state, so the CA and fingerprint fields are enabled exactly while
    // TLS is on.
    connect(czekBoxTls, &QCheckBox::toggled, polePlikuCA, &QLineEdit::setEnabled);
    connect(czekBoxTls, &QCheckBox::toggled, poleOdcisku, &QLineEdit::setEnabled);
    connect(przyciskDodaj, &QPushButton::clicked, this, &CPoleSieciowe::dodaj);
    connect(poleHosta, &QLineEdit::returnPressed, this, &CPoleSieciowe::dodaj);
}

QString CPoleSieciowe::nazwa()
{
    QString host = poleHosta->text().trimmed();
    if (host.contains(QLatin1Char(':')) && !host.startsWith(QLatin1Char('[')))
        host = QStringLiteral("[%1]").arg(host);
    QString tekst =
        QStringLiteral("%1://%2:%3").arg(komboRodzaj->currentData().toString(), host).arg(polePortu->value());
    if (czekBoxTls->isChecked()) {
        QStringList opcje{QStringLiteral("ssl")};
        const QString ca = polePlikuCA->text().trimmed();
        if (!ca.isEmpty())
            opcje << QStringLiteral("cafile=") + QString::fromUtf8(QUrl::toPercentEncoding(ca, "/"));
        const QString odcisk = poleOdcisku->text().trimmed();
        if (!odcisk.isEmpty())
            opcje << QStringLiteral("sha256=") + odcisk;
        tekst += QLatin1Char('?') + opcje.join(QLatin1Char('&'));
    }
    QString blad;
    const AdresSieciowy adres = AdresSieciowy::z(tekst, &blad);
    // Cleared on success, so an earlier reason does not stay beside a valid entry.
    etykietaBledu->setText(adres.poprawny() ? QString() : blad);
    return adres.nazwa();
}

void CPoleSieciowe::dodaj()
{
    const QString n = nazwa();
    // An empty name adds nothing; the reason is already on the label.
    if (!n.isEmpty())
        emit dodano(n);
}
