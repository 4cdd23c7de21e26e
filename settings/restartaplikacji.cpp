/*
 * Restarts the program with a language number as its only argument: the new process is started
 * first, and this one quits only when that start succeeded.
 */
#include "restartaplikacji.h"

#include <QCoreApplication>
#include <QProcess>

RestartAplikacji::RestartAplikacji()
    : uruchom([](const QString &program, const QStringList &argumenty) {
          return QProcess::startDetached(program, argumenty);
      }),
      zakoncz([] { QCoreApplication::quit(); })
{
}

QStringList RestartAplikacji::argumentyJezyka(int jezyk)
{
    return {QString::number(jezyk)};
}

bool RestartAplikacji::wJezyku(int jezyk)
{
    if (!uruchom || !uruchom(QCoreApplication::applicationFilePath(), argumentyJezyka(jezyk)))
        return false;
    if (zakoncz)
        zakoncz();
    return true;
}
