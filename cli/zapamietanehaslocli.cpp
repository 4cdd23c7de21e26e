#include "zapamietanehaslocli.h"

#include "pekkluczy.h"
#include "zapamietanehasla.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QSettings>
#include <QTimer>

bool ZapamietaneHasloCli::wczytaj(const QString &plikUstawien, QString *haslo, QString *blad)
{
    if (!QFileInfo::exists(plikUstawien)) {
        *blad = QStringLiteral("no remembered password: the window's settings file %1 does not exist")
                    .arg(plikUstawien);
        return false;
    }
    const QSettings ustawienia(plikUstawien, QSettings::IniFormat);
    if (!ZapamietaneHasla::czyZapamietywac(ustawienia)) {
        *blad = QStringLiteral("no remembered password: the window does not remember passwords "
                               "(\"Zapamiętaj hasło\" is off in %1)")
                    .arg(plikUstawien);
        return false;
    }
    // Scrambled in the file: the window fell back to it, or an earlier version
    // wrote it. Either way it is the newer copy, as the window itself decides.
    QByteArray bajty = ZapamietaneHasla::zPliku(ustawienia, ZapamietaneHasla::PoleDostepu);
    if (bajty.isEmpty()) {
        PekKluczy pek;
        const QString wpis = ZapamietaneHasla::nazwaWpisu(ZapamietaneHasla::PoleDostepu);
        bool odpowiedzial = false;
        bool ok = false;
        QString powod;
        QEventLoop petla;
        pek.wczytajWszystkie({wpis}, [&](bool _ok, const PekKluczy::Wpisy &wpisy, const QString &_powod) {
            odpowiedzial = true;
            ok = _ok;
            powod = _powod;
            bajty = wpisy.value(wpis);
            petla.quit();
        });
        // The keyring's own limit ends the read; the margin only guards against a lost answer.
        QTimer::singleShot(pek.limitCzasuMs + 1000, &petla, &QEventLoop::quit);
        petla.exec();
        if (!odpowiedzial || !ok) {
            *blad = QStringLiteral("the desktop keyring did not give the remembered password: %1")
                        .arg(odpowiedzial ? powod : QStringLiteral("no answer"));
            return false;
        }
    }
    if (bajty.isEmpty()) {
        *blad = QStringLiteral("no remembered password: the window remembers no access password (an empty "
                               "one is given as VRM4_PASSWORD=)");
        return false;
    }
    *haslo = QString::fromLatin1(bajty);
    return true;
}
