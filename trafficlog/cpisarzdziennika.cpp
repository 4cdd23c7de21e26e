#include "cpisarzdziennika.h"

#include "plikwlasny.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace
{
const QRegularExpression &wzorNazwy()
{
    static const QRegularExpression wzor(
        QStringLiteral("^\\d{4}-\\d{2}-\\d{2}_\\d{2}-\\d{2}-\\d{2}(_\\d+)?\\.log$"));
    return wzor;
}
} // namespace

CPisarzDziennika::CPisarzDziennika(const QString &folder) : folder(folder)
{
}

QString CPisarzDziennika::nazwaPliku(const QDateTime &poczatek)
{
    return poczatek.toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss")) + QStringLiteral(".log");
}

bool CPisarzDziennika::czyNaszPlik(const QString &nazwa)
{
    return wzorNazwy().match(nazwa).hasMatch();
}

void CPisarzDziennika::otworz(const QDateTime &poczatek)
{
    zamknij();
    zgloszony = false;
    // Traffic holds telephone numbers and messages: the folder and its files
    // are the user's alone, and a folder someone else could reach is refused.
    QString powod;
    if (!PlikWlasny::przygotujFolder(folder, &powod)) {
        zglos(powod);
        return;
    }
    const QString nazwa = nazwaPliku(poczatek);
    QString sciezka = QDir(folder).filePath(nazwa);
    bool istnial = false;
    // Two connections in one second get two files.
    for (int n = 2; !PlikWlasny::utworz(plik, sciezka, &powod, &istnial); ++n) {
        if (!istnial || n > 1000) {
            zglos(powod);
            return;
        }
        sciezka = QDir(folder).filePath(nazwa.chopped(4) + QStringLiteral("_%1.log").arg(n));
    }
    usunNadmiarowe(QFileInfo(sciezka).fileName());
}

void CPisarzDziennika::zapisz(const QString &linia)
{
    if (!plik.isOpen())
        return;
    const QByteArray bajty = linia.toUtf8() + '\n';
    // Flushed line by line: what happened before a crash is what support needs.
    if (plik.write(bajty) != bajty.size() || !plik.flush()) {
        zglos(plik.fileName() + QStringLiteral(": ") + plik.errorString());
        plik.close();
    }
}

void CPisarzDziennika::zamknij()
{
    if (plik.isOpen())
        plik.close();
}

void CPisarzDziennika::zglos(const QString &powod)
{
    if (zgloszony)
        return;
    zgloszony = true;
    emit blad(powod);
}

void CPisarzDziennika::usunNadmiarowe(const QString &biezacy)
{
    // Oldest first by the time each was last written, not by name: after the
    // clock was set back, the newest file has the smallest name. The file
    // just opened always stays.
    QFileInfoList nasze;
    const QFileInfoList wszystkie = QDir(folder).entryInfoList(QDir::Files | QDir::NoSymLinks);
    for (const QFileInfo &f : wszystkie) {
        if (czyNaszPlik(f.fileName()) && f.fileName() != biezacy)
            nasze.append(f);
    }
    std::sort(nasze.begin(), nasze.end(), [](const QFileInfo &a, const QFileInfo &b) {
        const QDateTime ta = a.lastModified();
        const QDateTime tb = b.lastModified();
        return ta != tb ? ta < tb : a.fileName() < b.fileName();
    });
    for (int i = 0; i < nasze.size() - (kZachowanePliki - 1); ++i)
        QFile::remove(nasze.at(i).filePath());
}
