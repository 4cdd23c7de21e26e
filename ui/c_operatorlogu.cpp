#include "c_operatorlogu.h"

#include <QFont>
#include <QTime>

C_OperatorLogu::C_OperatorLogu(QObject *parent) : QObject(parent), etykieta(new QLabel)
{
    etykieta->setMinimumWidth(400);
    etykieta->setMaximumWidth(400);
    etykieta->setFont(QFont(QStringLiteral("Arial"), 8, QFont::Bold));
    // Messages carry modem replies: never let them be read as markup.
    etykieta->setTextFormat(Qt::PlainText);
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
    if (!etykieta)
        return;
    etykieta->setText(str);
    etykieta->setToolTip(historia.join(QString()));
}
