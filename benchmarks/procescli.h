#pragma once

// The command-line program as the benchmarks start it: the password given as
// empty (the simulator's), a settings folder of its own, no terminal on its
// input, and an event loop that ends when it has finished or failed to start.

#include <QEventLoop>
#include <QObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

inline void przygotujCli(QProcess &proces, QEventLoop &petla, const QString &katalog)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VRM4_PASSWORD"), QString());
    env.insert(QStringLiteral("VRM4_SETTINGS_DIR"), katalog);
    proces.setProcessEnvironment(env);
    proces.setStandardInputFile(QProcess::nullDevice());
    QObject::connect(&proces, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), &petla,
                     &QEventLoop::quit);
    QObject::connect(&proces, &QProcess::errorOccurred, &petla, &QEventLoop::quit);
}
