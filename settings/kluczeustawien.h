#pragma once

#include <QString>

// The keys of "temp.ini" that more than one part of the tool reads or
// writes (the window, its dialogs and handlers, the command line), written
// once: a key spelt two ways would quietly lose a setting. Their names are
// those of files already on users' machines and must not change. The site
// register's key is UstawienieRejestru::klucz(), beside what reads it; the
// record's own keys are DaneWUstawieniach's.
namespace KluczUstawien
{
// The port dialog.
inline QString ostatniPort()
{
    return QStringLiteral("ustawienia/ostatniCOM");
}
inline QString pamietajOpcjePortu()
{
    return QStringLiteral("ustawienia/pamietajOpcjePortu");
}
inline QString portySieciowe()
{
    return QStringLiteral("ustawienia/portySieciowe");
}
inline QString autokonekt()
{
    return QStringLiteral("ustawienia/autokonekt");
}

// The window's frame.
inline QString jezyk()
{
    return QStringLiteral("mainokno/guzik_j_indeks");
}
inline QString zakladka()
{
    return QStringLiteral("mainokno/tab");
}
inline QString ramkaOkna()
{
    return QStringLiteral("mainokno/frameMAIN");
}
inline QString pozycjaOkna()
{
    return QStringLiteral("mainokno/movMAIN");
}
inline QString ramkaLogu()
{
    return QStringLiteral("mainokno/frameLOG");
}
inline QString pozycjaLogu()
{
    return QStringLiteral("mainokno/movLOG");
}
inline QString widocznyLog()
{
    return QStringLiteral("mainokno/czyOknoLOG");
}
inline QString pozycjaDialoguPortu()
{
    return QStringLiteral("mainokno/movUST");
}
inline QString widocznyDialogPortu()
{
    return QStringLiteral("mainokno/czyOknoUST");
}

// The record and its remembered password.
inline QString pytajOHaslo()
{
    return QStringLiteral("dane/wOgolePytajOHaslo");
}

// The SMS panel.
inline QString numerSms()
{
    return QStringLiteral("iosmsy/nr_wysylany");
}
inline QString trescSms()
{
    return QStringLiteral("iosmsy/tresc_wysylana");
}

// The report: its site, installer and the folder of its PDF.
inline QString obiektRaportu()
{
    return QStringLiteral("raport/obiekt");
}
inline QString instalatorRaportu()
{
    return QStringLiteral("raport/instalator");
}
inline QString folderRaportu()
{
    return QStringLiteral("raport/folder");
}

// The folders the other save dialogs open in: the last one used with each.
inline QString folderProfili()
{
    return QStringLiteral("ustawienia/folderProfili");
}
inline QString folderLogu()
{
    return QStringLiteral("ustawienia/folderLogu");
}
inline QString folderSygnalu()
{
    return QStringLiteral("ustawienia/folderSygnalu");
}
inline QString folderEksportuRejestru()
{
    return QStringLiteral("ustawienia/folderEksportuRejestru");
}
} // namespace KluczUstawien
