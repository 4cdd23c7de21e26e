#include "c_operatorlogu.h"

#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QTime>

C_OperatorLogu::C_OperatorLogu(QObject *parent) : QObject(parent), etykieta(new QLabel)
{
    etykieta->setMinimumWidth(400);
    etykieta->setMaximumWidth(400);
    etykieta->setFont(QFont(QStringLiteral("Arial"), 8, QFont::Bold));
    // Messages carry modem replies: never let them be read as markup.
    etykieta->setTextFormat(Qt::PlainText);
    // The shortened text follows the label's width.
    etykieta->installEventFilter(this);
}

C_OperatorLogu::~C_OperatorLogu()
{
    if (etykieta && !etykieta->parent())
        delete etykieta;
}

void C_OperatorLogu::cpnijInformacje(QString str)
{
    const QString czas = QTime::currentTime().toString(QStringLiteral("hh:mm:ss"));
    // Every entry but the first starts with a line feed, so the tooltip,
    // which is the entries joined, shows one message per line.
    const QString wpis = historia.isEmpty() ? QStringLiteral("<%1>  %2") : QStringLiteral("\n<%1>  %2");
    historia.append(wpis.arg(czas, str));
    if (historia.size() > limitHistorii)
        historia.removeFirst();
    if (!przyczyna)
        pokaz(str);
    else if (etykieta)
        etykieta->setToolTip(historia.join(QString()));
    emit zapisano(str);
}

void C_OperatorLogu::cpnijPrzyczyne(QString str)
{
    cpnijInformacje(str);
    przytrzymaj(str);
}

void C_OperatorLogu::przytrzymaj(const QString &str)
{
    przyczyna = true;
    pokaz(str);
}

void C_OperatorLogu::zwolnijPrzyczyne()
{
    przyczyna = false;
}

void C_OperatorLogu::pokaz(const QString &str)
{
    pokazany = str;
    if (!etykieta)
        return;
    etykieta->setToolTip(historia.join(QString()));
    skroc();
}

void C_OperatorLogu::skroc()
{
    const QFontMetrics miara(etykieta->font());
    // A line break in a message would hide what follows it on a one-line label.
    QString jednaLinia = pokazany;
    jednaLinia.replace(QLatin1Char('\n'), QLatin1Char(' '));
    etykieta->setText(
        miara.elidedText(jednaLinia, Qt::ElideRight, qMax(0, etykieta->contentsRect().width())));
}

bool C_OperatorLogu::eventFilter(QObject *obiekt, QEvent *zdarzenie)
{
    // The event's type first: the label's last events come from its
    // destructor, when it can no longer be looked at as a QLabel.
    if (zdarzenie->type() == QEvent::Resize && obiekt == etykieta)
        skroc();
    return QObject::eventFilter(obiekt, zdarzenie);
}
