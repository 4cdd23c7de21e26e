/*
 * Passes connection-log lines to a CPisarzDziennika on its own low-priority thread by queuing
 * lambdas to it, so file work stays off the caller's thread and lines keep their order.
 * nowePolaczenie must come first: it sets the flag without which zapisz drops entries, and it
 * queues a new file whose first line names the port.
 */
#include "cdziennikpolaczen.h"

#include "cpisarzdziennika.h"
#include "tekstruchu.h"

#include <QDir>
#include <QMetaObject>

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
    // Blocking until zamknij has run on the writer's thread closes the file there before the
    // thread stops and the writer is deleted.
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

void CDziennikPolaczen::czekajNaZapis()
{
    // Queued calls run in order, so this empty call returns only after the writer has run
    // everything queued before it.
    QMetaObject::invokeMethod(
        pisarz, [] {}, Qt::BlockingQueuedConnection);
}

void CDziennikPolaczen::nowePolaczenie(const QString &nazwaPortu)
{
    polaczono = true;
    // The time is taken now, when the port opens, not when the writer thread gets to the call;
    // otworz names the file from it.
    const QDateTime teraz = QDateTime::currentDateTime();
    CPisarzDziennika *p = pisarz;
    const QString pierwsza = TekstRuchu::liniaPliku(WpisRuchu::uwaga(QStringLiteral("Port: ") + nazwaPortu));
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
    const QString l = TekstRuchu::liniaPliku(wpis);
    QMetaObject::invokeMethod(
        p, [p, l] { p->zapisz(l); }, Qt::QueuedConnection);
}
