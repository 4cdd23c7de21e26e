#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>
#include <QtTest>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

// The paths an output must refuse, made for real in a folder of the test's
// own: "wyjscie/" is where outputs go, "poza/" holds files of the test's own
// outside it that a link at an output's name points at. After a refusal,
// nietkniete() says whether anything at the far end of a link, or someone
// else's file, changed, and whether a temporary file was left behind.
class WyjsciaTestowe
{
public:
    static constexpr const char *kStare = "stare dane\n";

    // The refusals as QtTest rows of one column "nazwa" (the name inside
    // wyjscie/). Someone else's file only where the test can make one.
    static void wiersze()
    {
        QTest::addColumn<QString>("nazwa");
        QTest::newRow("dowiazanie do pliku poza folderem") << QStringLiteral("lacze");
        QTest::newRow("dowiazanie do folderu") << QStringLiteral("lacze-folderu");
        QTest::newRow("wiszace dowiazanie") << QStringLiteral("wiszace");
        QTest::newRow("folder") << QStringLiteral("folder");
        QTest::newRow("plik innego uzytkownika") << QStringLiteral("cudzy");
    }

    // Skips the row that needs another user's file when the test cannot
    // make one (only root can give a file away).
    static void pominBezRoota(const QString &nazwa)
    {
        if (nazwa == QLatin1String("cudzy") && ::geteuid() != 0)
            QSKIP("another user's file needs root to chown it; running unprivileged");
    }

    bool przygotuj()
    {
        if (!katalog.isValid() || !QDir(katalog.path()).mkpath(QStringLiteral("wyjscie/folder")) ||
            !QDir(katalog.path()).mkpath(QStringLiteral("poza")))
            return false;
        if (!zapisz(poza(QStringLiteral("cel.txt"))) || !zapisz(wyjscie(QStringLiteral("cudzy"))))
            return false;
        if (::geteuid() == 0) {
            const passwd *pw = ::getpwnam("nobody");
            if (!pw || ::chown(QFile::encodeName(wyjscie(QStringLiteral("cudzy"))).constData(), pw->pw_uid,
                               pw->pw_gid) != 0)
                return false;
        }
        return QFile::link(poza(QStringLiteral("cel.txt")), wyjscie(QStringLiteral("lacze"))) &&
               QFile::link(poza(QString()), wyjscie(QStringLiteral("lacze-folderu"))) &&
               QFile::link(poza(QStringLiteral("brak.txt")), wyjscie(QStringLiteral("wiszace")));
    }

    QString wyjscie(const QString &nazwa) const
    {
        return katalog.filePath(QStringLiteral("wyjscie/") + nazwa);
    }
    QString poza(const QString &nazwa) const { return katalog.filePath(QStringLiteral("poza/") + nazwa); }

    // Empty when everything is as przygotuj left it; otherwise what changed.
    QString nietkniete() const
    {
        for (const QString &plik : {poza(QStringLiteral("cel.txt")), wyjscie(QStringLiteral("cudzy"))}) {
            if (tresc(plik) != kStare)
                return plik + QStringLiteral(" was written");
        }
        if (QDir(poza(QString())).entryList(QDir::Files | QDir::Hidden) !=
            QStringList{QStringLiteral("cel.txt")})
            return QStringLiteral("something was made beside the link's target");
        for (const QString &l :
             {QStringLiteral("lacze"), QStringLiteral("lacze-folderu"), QStringLiteral("wiszace")}) {
            if (!QFileInfo(wyjscie(l)).isSymLink())
                return wyjscie(l) + QStringLiteral(" is no longer a link");
        }
        const QStringList jest =
            QDir(wyjscie(QString()))
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
        const QStringList bylo{QStringLiteral("cudzy"), QStringLiteral("folder"), QStringLiteral("lacze"),
                               QStringLiteral("lacze-folderu"), QStringLiteral("wiszace")};
        if (jest != bylo)
            return QStringLiteral("the output folder holds ") + jest.join(QLatin1Char(' '));
        return QString();
    }

    // The permission bits of a file (not following a link), -1 when none.
    static int tryb(const QString &sciezka)
    {
        struct stat st;
        return ::lstat(QFile::encodeName(sciezka).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
    }

    static QByteArray tresc(const QString &sciezka)
    {
        QFile f(sciezka);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private:
    static bool zapisz(const QString &sciezka)
    {
        QFile f(sciezka);
        return f.open(QIODevice::WriteOnly) && f.write(kStare) == qint64(qstrlen(kStare)) &&
               (f.close(), true) && ::chmod(QFile::encodeName(sciezka).constData(), 0644) == 0;
    }

    QTemporaryDir katalog;
};
