#pragma once

// Runs vrm4-cli as a child process while the test's event loop keeps
// turning, so an in-process simulator can answer it.
#include <QCoreApplication>
#include <QEventLoop>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTimer>

#include <functional>

struct UruchomienieCli {
    int kod = -1;
    QString wyjscie;
    QString bledy;
    bool skonczone = false;

    // `srodowisko` adds to (or, with an empty value, removes from) the
    // inherited environment; VRM4_SETTINGS_DIR and XDG_DATA_HOME always point
    // at `ustawienia`, so no test reads the user's own settings or register. Standard input is /dev/null.
    // `przygotuj` may change the process before it starts (its output, or a
    // shell around the program).
    static UruchomienieCli uruchom(const QStringList &argumenty, const QStringList &srodowisko,
                                   const QString &ustawienia, int limitMs = 60000,
                                   const std::function<void(QProcess &)> &przygotuj = {})
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("VRM4_PASSWORD"));
        env.remove(QStringLiteral("VRM4_NEW_PASSWORD"));
        env.insert(QStringLiteral("VRM4_SETTINGS_DIR"), ustawienia);
        // The site register's default file lives there too, never in the user's own data.
        env.insert(QStringLiteral("XDG_DATA_HOME"), ustawienia);
        for (const QString &para : srodowisko) {
            const int rowne = para.indexOf(QLatin1Char('='));
            env.insert(para.left(rowne), para.mid(rowne + 1));
        }
        QProcess p;
        p.setProcessEnvironment(env);
        p.setStandardInputFile(QProcess::nullDevice());
        p.setProgram(QStringLiteral(VRM4_CLI_PATH));
        p.setArguments(argumenty);
        if (przygotuj)
            przygotuj(p);
        p.start();
        UruchomienieCli u;
        QEventLoop petla;
        QObject::connect(&p, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), &petla,
                         &QEventLoop::quit);
        QObject::connect(&p, &QProcess::errorOccurred, &petla, &QEventLoop::quit);
        QTimer::singleShot(limitMs, &petla, &QEventLoop::quit);
        if (p.state() != QProcess::NotRunning)
            petla.exec();
        if (p.state() != QProcess::NotRunning) {
            p.kill();
            p.waitForFinished();
            return u;
        }
        u.skonczone = p.exitStatus() == QProcess::NormalExit;
        u.kod = p.exitCode();
        u.wyjscie = QString::fromUtf8(p.readAllStandardOutput());
        u.bledy = QString::fromUtf8(p.readAllStandardError());
        return u;
    }
};
