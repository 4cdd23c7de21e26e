/*
 * Worker side of the channel to a several-port parent run. At start, it ignores Ctrl-C and
 * hangups, asks for SIGTERM when the parent dies, and reads the access password from standard
 * input. Progress, serial number and cut-write details are then sent as one-key JSON lines, which
 * the parent picks out of standard error with rozbierz.
 */
#include "kanalrodzicacli.h"

#include "haslocli.h"
#include "jsonlinia.h"

#include <QJsonDocument>

#include <cerrno>
#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

bool KanalRodzicaCli::przygotuj(QString *blad)
{
    // The worker ends only on the SIGTERM its parent sends, or the one it receives when the parent
    // dies.
    std::signal(SIGINT, SIG_IGN);
    std::signal(SIGHUP, SIG_IGN);
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    // The parent may have gone between the start and the line above.
    if (::getppid() == 1)
        ::raise(SIGTERM);
    QByteArray bajty;
    char znak = 0;
    for (;;) {
        const ssize_t n = ::read(STDIN_FILENO, &znak, 1);
        if (n < 0 && errno == EINTR)
            continue;
        // End of input before a '\n' means no password came.
        if (n <= 0) {
            *blad = QStringLiteral("no access password came from the parent run");
            return false;
        }
        if (znak == '\n')
            break;
        bajty.append(znak);
    }
    HasloCli::podaneZGory(QString::fromUtf8(bajty));
    return true;
}

QString KanalRodzicaCli::postep(const QString &tekst)
{
    return jsonLinia(QJsonObject{{"progress", tekst}});
}

QString KanalRodzicaCli::numerSeryjny(const QString &numer)
{
    return jsonLinia(QJsonObject{{"serial", numer}});
}

QString KanalRodzicaCli::przerwanyZapis(const QJsonObject &szczegoly)
{
    return jsonLinia(QJsonObject{{"cut", szczegoly}});
}

QJsonObject KanalRodzicaCli::rozbierz(const QByteArray &linia)
{
    if (!linia.startsWith('{'))
        return {};
    const QJsonObject o = QJsonDocument::fromJson(linia).object();
    // Only an object with exactly one of the three keys counts; anything else is read as plain
    // text.
    if (o.size() == 1 && (o.contains(QLatin1String("progress")) || o.contains(QLatin1String("serial")) ||
                          o.contains(QLatin1String("cut"))))
        return o;
    return {};
}
