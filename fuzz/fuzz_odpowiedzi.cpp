// Replies from the line, cut into arbitrary pieces, judged by the worker's own
// judge against each command's patterns; every accepted (or refused, or timed
// out) command is then taken apart and turned into results as the controller
// does. Byte 0 picks the command, byte 1 seeds the cuts, the rest is the line.

#include "kawalki.h"

#include "c_at_cmgd.h"
#include "c_at_cmgl.h"
#include "c_at_cmgs.h"
#include "c_at_dscript.h"
#include "c_at_escript.h"
#include "c_at_execscr.h"
#include "c_at_filepwd.h"
#include "c_at_lscript.h"
#include "c_dost_haslo.h"
#include "c_porzuczachete.h"
#include "c_wylacz.h"
#include "c_wypisz_jezyki.h"
#include "c_zmien_jezyk_sms.h"
#include "c_zmienhaslo.h"
#include "cdawajcpin.h"
#include "cdawajkodyzdarzen.h"
#include "cdawajkonfig.h"
#include "cdawajnumerseryjny.h"
#include "cdawajwersjeskryptu.h"
#include "cdekoderodbioru.h"
#include "cjakoscsygnalu.h"
#include "cpollat.h"
#include "czapodajileokno.h"
#include "czapodajiosms.h"
#include "czapodajkodzdarzenia.h"
#include "czapodajtelefon.h"
#include "sedziaodpowiedzi.h"

#include <functional>

namespace
{

using Fabryka = std::function<PolecenieWsk()>;

template <typename T, typename... A> Fabryka polecenie(A... argumenty)
{
    return [=] { return PolecenieWsk(new T(argumenty...)); };
}

// Every command the tool sends, in each of its result modes.
const QVector<Fabryka> &polecenia()
{
    static const QVector<Fabryka> lista = {
        polecenie<CPollAT>(),
        polecenie<CjakoscSygnalu>(),
        polecenie<CDawajCPIN>(QStringLiteral("1234"), QString(), false),
        polecenie<CDawajCPIN>(QStringLiteral("1234"), QString(), true),
        polecenie<CDawajCPIN>(QStringLiteral("1234"), QStringLiteral("12345678"), true),
        polecenie<CDawajCPIN>(QString(), QString(), false),
        polecenie<C_AT_CMGD>(3, false),
        polecenie<C_AT_CMGD>(1, true),
        polecenie<C_AT_CMGL>(),
        polecenie<C_AT_CMGS>(QStringLiteral("+48 600 100 200"), QStringLiteral("Test"), 1),
        polecenie<C_AT_CMGS>(QStringLiteral("+48600100200"), QStringLiteral("Test"), 2),
        polecenie<C_AT_DSCRIPT>(QStringLiteral("vrm4.py")),
        polecenie<C_AT_ESCRIPT>(QStringLiteral("\"vrm4.py\""), 0),
        polecenie<C_AT_ESCRIPT>(QString(), 1),
        polecenie<C_AT_EXECSCR>(),
        polecenie<C_AT_FILEPWD>(true, QStringLiteral("tajne1")),
        polecenie<C_AT_FILEPWD>(false, QString()),
        polecenie<C_AT_LSCRIPT>(),
        polecenie<C_DOST_Haslo>(true, QStringLiteral("haslo1"), 1),
        polecenie<C_DOST_Haslo>(false, QString(), 0),
        polecenie<C_WYLACZ>(),
        polecenie<C_Wypisz_Jezyki>(),
        polecenie<C_Zmien_Jezyk_SMS>(2),
        polecenie<C_ZmienHaslo>(QStringLiteral("stare1"), QStringLiteral("nowe12")),
        polecenie<CDawajKodyZdarzen>(),
        polecenie<CdawajKonfig>(),
        polecenie<CDawajWersjeSkryptu>(KRWersja),
        polecenie<CDawajWersjeSkryptu>(KRWersjaNaZadanie),
        polecenie<CZapodajIleOkno>(25, 3),
        polecenie<CZapodajIOSMS>(2, 4, QStringLiteral("Pozar strefa 4")),
        polecenie<CZapodajKodZdarzenia>(1, 7, true),
        polecenie<CZapodajTelefon>(5, QStringLiteral("48600100200"), true, QStringLiteral("10101")),
        polecenie<C_PorzucZachete>(),
        // Last, so the seeds kept for the commands above still pick theirs.
        polecenie<CDawajNumerSeryjny>(),
    };
    return lista;
}

// What the controller does with a delivered command.
void dostarcz(const PolecenieWsk &p)
{
    const QStringList lista = p->rozbierzOdpowiedz();
    p->dawajWyniki(lista);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dane, size_t rozmiar)
{
    if (rozmiar < 2)
        return 0;
    const Fabryka &fabryka = polecenia().at(dane[0] % polecenia().size());
    const QByteArray linia = resztaWejscia(dane, rozmiar, 2);

    CDekoderOdbioru dekoder;
    SedziaOdpowiedzi sedzia;
    PolecenieWsk p = fabryka();
    QString wszystko; // everything decoded, in order
    QString osadzone; // everything the judge let go of, in order
    for (const QByteArray &kawalek : pokrojNaKawalki(linia, dane[1], 64)) {
        const QString tekst = dekoder.dekoduj(kawalek);
        wszystko += tekst;
        sedzia.dopisz(tekst);
        const SedziaOdpowiedzi::Werdykt w = sedzia.osadz(p->kluczAkceptacji, p->kluczBledu);
        osadzone += w.odpowiedz + w.odrzucony;
        if (w.przyjeta) {
            p->odpowiedz = w.odpowiedz;
            dostarcz(p);
        } else if (w.odrzucona && p->przetoczPoBledzie) {
            dostarcz(p);
        }
        // The worker moves on to the next command of the same kind.
        if (w.przyjeta || w.odrzucona)
            p = fabryka();
    }
    // The last one never finished: its time limit runs out, and the worker
    // delivers it when the command asks for that (the modem poll and the
    // serial number make "no answer" their own verdict).
    if (p->przetoczPoTimeoucie || p->brakOdpowiedziToWynik)
        dostarcz(p);
    // No received text is lost or doubled on its way through the judge.
    wymagaj(osadzone + sedzia.zebrane() == wszystko);
    return 0;
}
