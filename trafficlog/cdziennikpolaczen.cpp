#include "cdziennikpolaczen.h"

#include "cformaterruchu.h"
#include "cpisarzdziennika.h"

#include <QDir>
#include <QMetaObject>

namespace
{
// The kind of a line, from its colour in the traffic window.
QString rodzaj(LogKolor kolor)
{
    switch (kolor) {
    case LKRozowy:
        return QStringLiteral("TX");
    case LKFioletowy:
        return QStringLiteral("RX");
    case LKCzerwony:
        return QStringLiteral("ERR");
    case LKNiebieski:
        return QStringLiteral("STAN");
    default:
        return QStringLiteral("INFO");
    }
}
} // namespace

CDziennikPolaczen::CDziennikPolaczen(QObject *parent) : CDziennikPolaczen(folderDomyslny(), parent)
{
}

CDziennikPolaczen::CDziennikPolaczen(const QString &folder, QObject *parent)
    : QObject(parent), sciezka(folder), pisarz(new CPisarzDziennika(folder))
{
    watek.setObjectName(QStringLiteral("dziennik"));
    pisarz->moveToThread(&watek);
    connect(pisarz, &CPisarzDziennika::blad, this, [this](const QString &powod) {
        emit bladZapisu(tr("Nie można zapisać logu połączenia: %1").arg(powod));
    });
    watek.start(QThread::LowPriority);
}

CDziennikPolaczen::~CDziennikPolaczen()
{
    CPisarzDziennika *p = pisarz;
    QMetaObject::invokeMethod(
        p, [p] { p->zamknij(); }, Qt::BlockingQueuedConnection);
    watek.quit();
    watek.wait();
    delete pisarz;
}

QString CDziennikPolaczen::folderDomyslny()
{
    // The XDG rule: a relative path in the variable is ignored.
    QString baza = qEnvironmentVariable("XDG_STATE_HOME");
    if (baza.isEmpty() || QDir::isRelativePath(baza))
        baza = QDir::homePath() + QStringLiteral("/.local/state");
    return QDir::cleanPath(baza + QStringLiteral("/vrm4/logs"));
}

QString CDziennikPolaczen::linia(const WpisRuchu &wpis)
{
    const QDateTime czas = wpis.czas.toOffsetFromUtc(wpis.czas.offsetFromUtc());
    QString tekst = wpis.tekst;
    if (wpis.czasOczekiwania != 0)
        tekst = CFormaterRuchu::naglowekCzasu(wpis.czasOczekiwania) + QLatin1Char('\n') + tekst;
    return czas.toString(Qt::ISODateWithMs) + QLatin1Char(' ') + rodzaj(wpis.kolor) + QLatin1Char(' ') +
           CFormaterRuchu::jednaLinia(tekst);
}

void CDziennikPolaczen::czekajNaZapis()
{
    QMetaObject::invokeMethod(
        pisarz, [] {}, Qt::BlockingQueuedConnection);
}

void CDziennikPolaczen::nowePolaczenie(const QString &nazwaPortu)
{
    polaczono = true;
    const QDateTime teraz = QDateTime::currentDateTime();
    CPisarzDziennika *p = pisarz;
    const QString pierwsza = linia({teraz, QStringLiteral("Port: ") + nazwaPortu, LKCzarny, 0});
    QMetaObject::invokeMethod(
        p,
        [p, teraz, pierwsza] {
            p->otworz(teraz);
            p->zapisz(pierwsza);
        },
        Qt::QueuedConnection);
}

void CDziennikPolaczen::zapisz(const WpisRuchu &wpis)
{
    if (!polaczono)
        return;
    CPisarzDziennika *p = pisarz;
    const QString l = linia(wpis);
    QMetaObject::invokeMethod(
        p, [p, l] { p->zapisz(l); }, Qt::QueuedConnection);
}
