/*
 * Starts a private PostgreSQL cluster and drives it through the installed command-line tools.
 * start() finds the newest binaries and makes a short temporary folder. As root, it hands that
 * folder to an unprivileged user that uruchom() then runs each tool as. It runs initdb, then
 * pg_ctl with options that leave only a Unix socket in that folder. sql() and nowaBaza() go
 * through psql on that socket. zatrzymaj()/wznow() signal the postmaster and its direct children,
 * and stop() continues a frozen server before its immediate shutdown.
 */
#include "serwerpostgresql.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <csignal>
#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

SerwerPostgreSQL::SerwerPostgreSQL() = default;

SerwerPostgreSQL::~SerwerPostgreSQL()
{
    stop();
}

QString SerwerPostgreSQL::folderProgramow()
{
    const QDir lib(QStringLiteral("/usr/lib/postgresql"));
    QStringList wersje = lib.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // Sorted by number, newest first: "16" comes before "15", and a non-numeric name counts as 0
    // and goes last.
    std::sort(wersje.begin(), wersje.end(),
              [](const QString &a, const QString &b) { return a.toInt() > b.toInt(); });
    for (const QString &w : wersje) {
        const QString bin = lib.filePath(w + QStringLiteral("/bin"));
        if (QFile::exists(bin + QStringLiteral("/initdb")) && QFile::exists(bin + QStringLiteral("/pg_ctl")))
            return bin;
    }
    return QString();
}

QString SerwerPostgreSQL::folderGniazda() const
{
    return folder ? folder->path() : QString();
}

bool SerwerPostgreSQL::uruchom(const QString &program, const QStringList &argumenty, int limitMs)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    // Only what the server needs from the environment: no locale of the
    // caller's that the cluster might not have.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    env.remove(QStringLiteral("PGHOST"));
    env.remove(QStringLiteral("PGPORT"));
    p.setProcessEnvironment(env);
    // With uzytkownik set, each tool runs through runuser as that user, from the folder handed to
    // it rather than the caller's directory.
    if (uzytkownik.isEmpty()) {
        p.start(program, argumenty);
    } else {
        p.setWorkingDirectory(folder->path());
        p.start(QStringLiteral("runuser"),
                QStringList{QStringLiteral("-u"), uzytkownik, QStringLiteral("--"), program} + argumenty);
    }
    if (!p.waitForFinished(limitMs) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        powod = QStringLiteral("%1 failed: %2")
                    .arg(QFileInfo(program).fileName(), QString::fromLocal8Bit(p.readAll()));
        // On timeout the child is still running and is killed here, so it does not outlive the
        // QProcess. powod keeps only the program's file name, e.g. "initdb failed: …".
        if (p.state() != QProcess::NotRunning) {
            p.kill();
            p.waitForFinished();
        }
        return false;
    }
    return true;
}

bool SerwerPostgreSQL::start()
{
    programy = folderProgramow();
    if (programy.isEmpty()) {
        powod = QStringLiteral("no PostgreSQL server under /usr/lib/postgresql (Debian package postgresql)");
        return false;
    }
    // A short path: a socket's path must fit in 107 bytes.
    folder = std::make_unique<QTemporaryDir>(QStringLiteral("/tmp/vrm4pg-XXXXXX"));
    if (!folder->isValid()) {
        powod = QStringLiteral("no temporary folder");
        return false;
    }
    // PostgreSQL will not run as root: the first of the two users that exists gets the folder, and
    // initdb then creates dane inside it as that user.
    if (::geteuid() == 0) {
        for (const char *nazwa : {"postgres", "nobody"}) {
            if (const passwd *pw = ::getpwnam(nazwa)) {
                uzytkownik = QString::fromLatin1(nazwa);
                if (::chown(QFile::encodeName(folder->path()).constData(), pw->pw_uid, pw->pw_gid) != 0) {
                    powod = QStringLiteral("cannot hand %1 to %2").arg(folder->path(), uzytkownik);
                    return false;
                }
                break;
            }
        }
        if (uzytkownik.isEmpty()) {
            powod = QStringLiteral("running as root, and no unprivileged user to run PostgreSQL as");
            return false;
        }
    }
    const QString dane = folder->path() + QStringLiteral("/dane");
    if (!uruchom(programy + QStringLiteral("/initdb"),
                 {QStringLiteral("-D"), dane, QStringLiteral("-U"), QStringLiteral("vrm4"),
                  QStringLiteral("-A"), QStringLiteral("trust"), QStringLiteral("-E"), QStringLiteral("UTF8"),
                  QStringLiteral("--locale=C"), QStringLiteral("--no-sync")}))
        return false;
    // No TCP at all; fsync off, since the cluster lives only as long as the suite.
    const QString opcje =
        QStringLiteral("-c listen_addresses='' -c unix_socket_directories='%1' -c fsync=off "
                       "-c max_connections=60")
            .arg(folder->path());
    // -w makes pg_ctl wait, up to -t 60 seconds, until the server accepts connections. dziala is
    // set only after that, so stop() does nothing after a failed start.
    if (!uruchom(programy + QStringLiteral("/pg_ctl"),
                 {QStringLiteral("-D"), dane, QStringLiteral("-o"), opcje, QStringLiteral("-l"),
                  folder->path() + QStringLiteral("/serwer.log"), QStringLiteral("-w"), QStringLiteral("-t"),
                  QStringLiteral("60"), QStringLiteral("start")}))
        return false;
    dziala = true;
    return true;
}

// The postmaster (first line of postmaster.pid) and its children, found by
// their parent in /proc: the backends serving open connections are children.
bool SerwerPostgreSQL::sygnal(int numer)
{
    QFile plik(folder->path() + QStringLiteral("/dane/postmaster.pid"));
    if (!dziala || !plik.open(QIODevice::ReadOnly)) {
        powod = QStringLiteral("no server running");
        return false;
    }
    // The first line of postmaster.pid is the postmaster's PID; an unreadable or empty line gives
    // 0 and fails here.
    const pid_t glowny = pid_t(plik.readLine().trimmed().toInt());
    if (glowny <= 0 || ::kill(glowny, numer) != 0) {
        powod = QStringLiteral("cannot signal the server (pid %1)").arg(glowny);
        return false;
    }
    const QStringList procesy = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString &p : procesy) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(p));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        // "pid (name) state ppid ...": the name may hold spaces, so read after its ')'.
        const QByteArray t = stat.readAll();
        // For "1234 (postgres: x y) S 1200 …", the text after ") " is "S 1200 …", so field 1 is
        // the parent PID 1200. Only direct children of the postmaster are signalled.
        const QList<QByteArray> pola = t.mid(t.lastIndexOf(')') + 2).split(' ');
        if (pola.size() > 1 && pola.at(1).toInt() == glowny)
            ::kill(pid_t(p.toInt()), numer);
    }
    return true;
}

bool SerwerPostgreSQL::zatrzymaj()
{
    // zatrzymany is set only when the signal was sent, so stop() knows whether a SIGCONT is owed.
    zatrzymany = sygnal(SIGSTOP);
    return zatrzymany;
}

bool SerwerPostgreSQL::wznow()
{
    zatrzymany = false;
    return sygnal(SIGCONT);
}

void SerwerPostgreSQL::stop()
{
    if (!dziala)
        return;
    // A frozen server cannot act on pg_ctl's shutdown request, so it is continued first.
    if (zatrzymany)
        wznow();
    // Cleared before stopping, so the destructor's later stop() is a no-op even if pg_ctl fails.
    dziala = false;
    uruchom(programy + QStringLiteral("/pg_ctl"),
            {QStringLiteral("-D"), folder->path() + QStringLiteral("/dane"), QStringLiteral("-m"),
             QStringLiteral("immediate"), QStringLiteral("-w"), QStringLiteral("stop")});
}

bool SerwerPostgreSQL::sql(const QString &baza, const QString &polecenie)
{
    const QString psql = programy + QStringLiteral("/psql");
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    // -X skips any psqlrc, and ON_ERROR_STOP=1 makes psql exit non-zero on an SQL error, which is
    // how failure is detected. -h with a folder path means the Unix socket in it.
    p.start(psql,
            {QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-v"),
             QStringLiteral("ON_ERROR_STOP=1"), QStringLiteral("-h"), folder->path(), QStringLiteral("-U"),
             QStringLiteral("vrm4"), QStringLiteral("-d"), baza, QStringLiteral("-c"), polecenie});
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        powod = QStringLiteral("psql: %1").arg(QString::fromLocal8Bit(p.readAll()));
        return false;
    }
    return true;
}

QString SerwerPostgreSQL::nowaBaza()
{
    const QString nazwa = QStringLiteral("b%1").arg(++licznikBaz);
    if (!sql(QStringLiteral("postgres"), QStringLiteral("CREATE DATABASE %1").arg(nazwa)))
        return QString();
    return QStringLiteral("postgresql://vrm4@/%1?host=%2").arg(nazwa, folder->path());
}
