#include "cpisarzdziennika.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace
{
const QRegularExpression &wzorNazwy()
{
    static const QRegularExpression wzor(
        QStringLiteral("^\\d{4}-\\d{2}-\\d{2}_\\d{2}-\\d{2}-\\d{2}(_\\d+)?\\.log$"));
    return wzor;
}

// Traffic holds telephone numbers and messages: the folder is the user's alone.
bool przygotujFolder(const QString &sciezka)
{
    if (!QDir().mkpath(sciezka))
        return false;
    QFile::setPermissions(sciezka, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return true;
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
    if (!przygotujFolder(folder)) {
        zglos(folder + QStringLiteral(": ") +
              QCoreApplication::translate("CDziennikPolaczen", "nie można utworzyć folderu"));
        return;
    }
    const QString nazwa = nazwaPliku(poczatek);
    QString sciezka = QDir(folder).filePath(nazwa);
    // Two connections in one second get two files.
    for (int n = 2; QFileInfo::exists(sciezka); ++n)
        sciezka = QDir(folder).filePath(nazwa.chopped(4) + QStringLiteral("_%1.log").arg(n));
    plik.setFileName(sciezka);
    if (!plik.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Text)) {
        zglos(sciezka + QStringLiteral(": ") + plik.errorString());
        return;
    }
    plik.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    usunNadmiarowe();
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

void CPisarzDziennika::usunNadmiarowe()
{
    QStringList nasze;
    const QStringList wszystkie = QDir(folder).entryList(QDir::Files, QDir::Name);
    for (const QString &n : wszystkie) {
        if (czyNaszPlik(n))
            nasze.append(n);
    }
    // Names sort as their times do: the oldest come first.
    for (int i = 0; i < nasze.size() - kZachowanePliki; ++i)
        QFile::remove(QDir(folder).filePath(nasze.at(i)));
}
