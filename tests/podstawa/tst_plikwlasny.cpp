// Files that may hold secrets or personal data: made owner-only when they are
// created, never through a symbolic link, never into a file that is there
// already, in a folder that is the user's alone. The last case runs as an
// unprivileged user against a folder shared with others, as /tmp is.
#include "cpisarzdziennika.h"
#include "plikwlasny.h"

#include <QTemporaryDir>
#include <QtTest>

#include <functional>

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
// lstat does not follow a link, so a link's own mode is returned, never its target's. The mask
// 07777 keeps the permission bits together with the setuid, setgid and sticky bits; for example, a
// plain 0644 file gives 0644. A missing path gives -1.
int tryb(const QString &sciezka)
{
    struct stat st;
    return ::lstat(QFile::encodeName(sciezka).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

// The result is empty both for an empty file and for one that cannot be opened, so callers compare
// it with known contents.
QByteArray tresc(const QString &sciezka)
{
    QFile f(sciezka);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The steps run in order and the first failure returns false. The file is closed (the comma keeps
// the chain going) before chmod sets the exact mode, so the mode does not depend on the umask.
bool zapiszPlik(const QString &sciezka, const QByteArray &bajty, int tryb)
{
    QFile f(sciezka);
    return f.open(QIODevice::WriteOnly) && f.write(bajty) == bajty.size() && (f.close(), true) &&
           ::chmod(QFile::encodeName(sciezka).constData(), mode_t(tryb)) == 0;
}

// Runs the function in a child process as the user "nobody"; what it returns
// (empty when all went well) comes back here.
QString jakoNobody(const std::function<QString()> &praca)
{
    // With no user named nobody, the function returns a message instead of running the work, and
    // the caller's check then fails with that message.
    const passwd *pw = ::getpwnam("nobody");
    if (!pw)
        return QStringLiteral("no user nobody");
    int rura[2];
    if (::pipe(rura) != 0)
        return QStringLiteral("pipe");
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(rura[0]);
        // The child drops the supplementary groups, then the gid, then the uid. Once the uid is
        // given up, the process could no longer change its groups or gid, so this order is needed.
        // _exit skips the parent's exit handlers, which the forked copy must not run.
        QByteArray wynik;
        if (::setgroups(0, nullptr) != 0 || ::setgid(pw->pw_gid) != 0 || ::setuid(pw->pw_uid) != 0)
            wynik = "cannot become nobody";
        else
            wynik = praca().toUtf8();
        if (::write(rura[1], wynik.constData(), size_t(wynik.size())) < 0)
            ::_exit(2);
        ::_exit(0);
    }
    ::close(rura[1]);
    QByteArray wynik;
    char bufor[256];
    // The pipe is read to end of file, in chunks of up to 256 bytes.
    for (ssize_t n; (n = ::read(rura[0], bufor, sizeof bufor)) > 0;)
        wynik.append(bufor, int(n));
    ::close(rura[0]);
    // waitpid reaps the child. Its exit status is not looked at; only the text sent through the
    // pipe counts.
    int status = 0;
    ::waitpid(pid, &status, 0);
    return QString::fromUtf8(wynik);
}
} // namespace

class TestPlikWlasny : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void utworzenie_data();
    void utworzenie();
    void zastapienie_data();
    void zastapienie();
    void folder_data();
    void folder();
    void cudzeNieDoUzycia();

private:
    std::unique_ptr<QTemporaryDir> katalog;
    // This holds the umask saved in init; cleanup puts it back after each test.
    mode_t maska = 0;
};

void TestPlikWlasny::init()
{
    katalog = std::make_unique<QTemporaryDir>();
    QVERIFY(katalog->isValid());
    // Nothing the process's umask leaves open may widen a file.
    maska = ::umask(0);
    // Fixture for each test: "cel" holds "dane" at 0644, "lacze" links to it, "wiszace" links to
    // the missing "brak", and "folder" is an empty folder.
    QVERIFY(zapiszPlik(katalog->filePath(QStringLiteral("cel")), "dane", 0644));
    QVERIFY(
        QFile::link(katalog->filePath(QStringLiteral("cel")), katalog->filePath(QStringLiteral("lacze"))));
    QVERIFY(
        QFile::link(katalog->filePath(QStringLiteral("brak")), katalog->filePath(QStringLiteral("wiszace"))));
    QVERIFY(QDir(katalog->path()).mkdir(QStringLiteral("folder")));
}

void TestPlikWlasny::cleanup()
{
    ::umask(maska);
    // The umask is restored before the folder is removed. Resetting the pointer deletes the whole
    // temporary tree between tests.
    katalog.reset();
}

// Only a name that is not taken succeeds. A file, a link to a file, a dangling link and a folder
// are all refused and reported as existing.
void TestPlikWlasny::utworzenie_data()
{
    QTest::addColumn<QString>("nazwa");
    QTest::addColumn<bool>("udane");
    QTest::addColumn<bool>("istnial");
    QTest::newRow("nowy") << QStringLiteral("nowy.log") << true << false;
    QTest::newRow("istniejacy") << QStringLiteral("cel") << false << true;
    QTest::newRow("dowiazanie do pliku") << QStringLiteral("lacze") << false << true;
    QTest::newRow("wiszace dowiazanie") << QStringLiteral("wiszace") << false << true;
    QTest::newRow("folder") << QStringLiteral("folder") << false << true;
}

void TestPlikWlasny::utworzenie()
{
    QFETCH(QString, nazwa);
    QFETCH(bool, udane);
    QFETCH(bool, istnial);
    const QString sciezka = katalog->filePath(nazwa);
    QFile plik;
    QString blad;
    bool byl = false;
    QCOMPARE(PlikWlasny::utworz(plik, sciezka, &blad, &byl), udane);
    QCOMPARE(byl, istnial);
    if (udane) {
        QVERIFY(plik.write("linia\n") == 6);
        plik.close();
        // The umask is 0 here, so this 0600 can only come from the mode that utworz itself gives.
        QCOMPARE(tryb(sciezka), 0600);
    } else {
        // A refusal message starts with the path followed by ": ".
        QVERIFY2(blad.startsWith(sciezka + QStringLiteral(": ")), qPrintable(blad));
    }
    // Whatever a link pointed at is untouched, and nothing was made at its end.
    QCOMPARE(tresc(katalog->filePath(QStringLiteral("cel"))), QByteArray("dane"));
    QCOMPARE(tryb(katalog->filePath(QStringLiteral("cel"))), 0644);
    QVERIFY(!QFileInfo::exists(katalog->filePath(QStringLiteral("brak"))));
}

// Unlike utworz, zastap accepts the user's own existing 0644 file. Links, dangling or not, and a
// folder are refused with the quoted words in the reason.
void TestPlikWlasny::zastapienie_data()
{
    QTest::addColumn<QString>("nazwa");
    QTest::addColumn<bool>("udane");
    QTest::addColumn<QString>("powod");
    QTest::newRow("nowy") << QStringLiteral("nowy.txt") << true << QString();
    QTest::newRow("wlasny, czytelny dla wszystkich") << QStringLiteral("cel") << true << QString();
    QTest::newRow("dowiazanie") << QStringLiteral("lacze") << false << QStringLiteral("dowiązanie");
    QTest::newRow("wiszace dowiazanie") << QStringLiteral("wiszace") << false << QStringLiteral("dowiązanie");
    QTest::newRow("folder") << QStringLiteral("folder") << false << QStringLiteral("zwykły plik");
}

void TestPlikWlasny::zastapienie()
{
    QFETCH(QString, nazwa);
    QFETCH(bool, udane);
    QFETCH(QString, powod);
    const QString sciezka = katalog->filePath(nazwa);
    QFile plik;
    QString blad;
    QCOMPARE(PlikWlasny::zastap(plik, sciezka, &blad), udane);
    if (udane) {
        plik.close();
        // A new file: empty and the user's alone, the old mode not kept.
        QCOMPARE(tryb(sciezka), 0600);
        QCOMPARE(tresc(sciezka), QByteArray());
    } else {
        QVERIFY2(blad.contains(powod), qPrintable(blad));
        QCOMPARE(tresc(katalog->filePath(QStringLiteral("cel"))), QByteArray("dane"));
        QVERIFY(!QFileInfo::exists(katalog->filePath(QStringLiteral("brak"))));
    }
}

// Rows: a missing path with missing parents is created, an own 0700 folder is accepted, a folder
// at 0755 is refused with "0700" in the reason, and a link to a folder and a plain file are
// refused.
void TestPlikWlasny::folder_data()
{
    QTest::addColumn<QString>("nazwa");
    QTest::addColumn<int>("trybPrzed"); // -1: leave as made
    QTest::addColumn<bool>("udane");
    QTest::addColumn<QString>("powod");
    QTest::newRow("brak, z rodzicami") << QStringLiteral("stan/vrm4/logs") << -1 << true << QString();
    QTest::newRow("wlasny 0700") << QStringLiteral("folder") << 0700 << true << QString();
    QTest::newRow("otwarty dla innych")
        << QStringLiteral("folder") << 0755 << false << QStringLiteral("0700");
    QTest::newRow("dowiazanie do folderu")
        << QStringLiteral("lacze-folderu") << -1 << false << QStringLiteral("dowiązaniem");
    QTest::newRow("plik") << QStringLiteral("cel") << -1 << false << QStringLiteral("nie jest folder");
}

void TestPlikWlasny::folder()
{
    QFETCH(QString, nazwa);
    QFETCH(int, trybPrzed);
    QFETCH(bool, udane);
    QFETCH(QString, powod);
    // Each row starts from "folder" at 0700. The link to it is made here because init does not
    // make one.
    QVERIFY(::chmod(QFile::encodeName(katalog->filePath(QStringLiteral("folder"))).constData(), 0700) == 0);
    QVERIFY(QFile::link(katalog->filePath(QStringLiteral("folder")),
                        katalog->filePath(QStringLiteral("lacze-folderu"))));
    const QString sciezka = katalog->filePath(nazwa);
    // trybPrzed is applied to the tested path itself; for example, 0755 on "folder" gives the
    // open-to-others row.
    if (trybPrzed >= 0)
        QVERIFY(::chmod(QFile::encodeName(sciezka).constData(), mode_t(trybPrzed)) == 0);
    QString blad;
    QCOMPARE(PlikWlasny::przygotujFolder(sciezka, &blad), udane);
    if (udane) {
        QCOMPARE(tryb(sciezka), 0700);
        // Parents it made are as closed as the folder.
        if (nazwa.contains(QLatin1Char('/')))
            QCOMPARE(tryb(katalog->filePath(nazwa.section(QLatin1Char('/'), 0, 0))), 0700);
    } else
        QVERIFY2(blad.contains(powod), qPrintable(blad));
}

void TestPlikWlasny::cudzeNieDoUzycia()
{
    // The test is skipped without root: it must chown a folder to nobody and then switch to that
    // user.
    if (::geteuid() != 0)
        QSKIP("needs root, to prepare another user's files and to become that user");
    // A folder everyone may write in, as /tmp: another user's file, a folder
    // of someone else's open to all, and a link to a folder of nobody's own.
    QVERIFY(::chmod(QFile::encodeName(katalog->path()).constData(), 0755) == 0);
    const QString wspolny = katalog->filePath(QStringLiteral("wspolny"));
    QVERIFY(QDir().mkdir(wspolny));
    QVERIFY(::chmod(QFile::encodeName(wspolny).constData(), 01777) == 0);
    const QString obcy = QDir(wspolny).filePath(QStringLiteral("slad.txt"));
    QVERIFY(zapiszPlik(obcy, "root", 0666));
    const QString otwarty = QDir(wspolny).filePath(QStringLiteral("otwarty"));
    QVERIFY(QDir().mkdir(otwarty));
    QVERIFY(::chmod(QFile::encodeName(otwarty).constData(), 0777) == 0);
    const QString moj = QDir(wspolny).filePath(QStringLiteral("moj"));
    QVERIFY(QDir().mkdir(moj));
    const passwd *pw = ::getpwnam("nobody");
    if (!pw)
        QSKIP("no user nobody");
    QVERIFY(::chown(QFile::encodeName(moj).constData(), pw->pw_uid, pw->pw_gid) == 0);
    QVERIFY(::chmod(QFile::encodeName(moj).constData(), 0700) == 0);
    const QString lacze = QDir(wspolny).filePath(QStringLiteral("logi"));
    QVERIFY(QFile::link(moj, lacze));

    const QString wynik = jakoNobody([&]() -> QString {
        QString bledy;
        QFile plik;
        QString blad;
        // Replacing root's file must fail, with a reason that names another user's file, not only
        // fail.
        if (PlikWlasny::zastap(plik, obcy, &blad) || !blad.contains(QStringLiteral("innego użytkownika")))
            bledy += QStringLiteral("someone else's file taken: ") + blad + QLatin1Char('\n');
        // The connection logs, as the window writes them.
        for (const QString &folder : {lacze, otwarty}) {
            // Each log writer must report an error through its blad signal, both for the link to
            // nobody's own folder and for root's folder open to all. zgloszone keeps the last
            // reason reported.
            CPisarzDziennika pisarz(folder);
            QString zgloszone;
            QObject::connect(&pisarz, &CPisarzDziennika::blad, [&](const QString &p) { zgloszone = p; });
            pisarz.otworz(QDateTime::currentDateTime());
            pisarz.zapisz(QStringLiteral("linia"));
            pisarz.zamknij();
            if (zgloszone.isEmpty())
                bledy += QStringLiteral("log folder accepted: ") + folder + QLatin1Char('\n');
        }
        return bledy;
    });
    // Back as root, the test checks that root's file kept its contents and its 0666 mode, and that
    // no log file landed in either folder.
    QVERIFY2(wynik.isEmpty(), qPrintable(wynik));
    QCOMPARE(tresc(obcy), QByteArray("root"));
    QCOMPARE(tryb(obcy), 0666);
    QVERIFY(QDir(moj).entryList(QDir::Files).isEmpty());
    QVERIFY(QDir(otwarty).entryList(QDir::Files).isEmpty());
}

// The test runs without a GUI application object.
QTEST_GUILESS_MAIN(TestPlikWlasny)
#include "tst_plikwlasny.moc"
