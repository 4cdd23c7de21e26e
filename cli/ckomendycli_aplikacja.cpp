// The commands that change the transmitter application itself: its start
// and stop, the language of its SMS messages, the access password and the
// factory reset.
#include "c_zmien_jezyk_sms.h"
#include "c_zmienhaslo.h"
#include "ckomendycli.h"
#include "csesjacli.h"
#include "kodwyjscia.h"
#include "skryptyaplikacji.h"

int CKomendyCli::aplikacja(CSesjaCli &sesja)
{
    const QString k = opcje.komenda();
    if (k == QLatin1String("app start"))
        return uruchom(sesja, SkryptyAplikacji::uruchom(), QStringLiteral("starting the application"));
    if (k == QLatin1String("app stop")) {
        const int kod =
            uruchom(sesja, {SkryptyAplikacji::zatrzymaj()}, QStringLiteral("stopping the application"));
        if (kod == KWGotowe)
            uwaga(QStringLiteral("the transmitter application is stopped and sends no SMS; every command but "
                                 "\"app start\" now ends with exit status 9 until it is started again"));
        return kod;
    }
    return uruchom(sesja, SkryptyAplikacji::autostart(opcje.slowa.at(2) == QLatin1String("on"), haslo),
                   QStringLiteral("autostart"));
}

int CKomendyCli::jezyk(CSesjaCli &sesja)
{
    const int n = opcje.slowa.at(2).toInt(); // checked by sprawdzArgumenty
    return potwierdz(sesja, PolecenieWsk(new C_Zmien_Jezyk_SMS(n)), KRJezykZmieniony,
                     QStringLiteral("the transmitter did not change the language"));
}

int CKomendyCli::zmianaHasla(CSesjaCli &sesja)
{
    const QString nowe = noweHaslo;
    const PolecenieWsk zmiana(new C_ZmienHaslo(haslo, nowe));
    // Refused (a wrong old password): the command's own "not changed" result.
    const QString odmowa = zmiana->dawajWyniki({}).value(0).komunikat;
    const int kod = potwierdz(sesja, zmiana, KRHasloZmienione, odmowa);
    if (kod != KWGotowe)
        return kod;
    // Configuration mode ended with the change: leaving it needs the new one.
    haslo = nowe;
    // The window's remembered password is left alone: the window writes its
    // own fields back when it closes, so a copy written here would not last.
    // Said, so the next connection from the window is not a surprise refusal.
    if (opcje.zapamietaneHaslo)
        uwaga(QStringLiteral("the window still remembers the old access password: type the new one into its "
                             "\"Dostęp do konfiguracji\" tab before it connects again"));
    return KWGotowe;
}

int CKomendyCli::fabryczne(CSesjaCli &sesja)
{
    int kod = uruchom(sesja, {SkryptyAplikacji::zatrzymaj()}, QStringLiteral("stopping the application"));
    if (kod != KWGotowe)
        return kod;
    // The application needs the time to stop before its files are touched.
    postep(QStringLiteral("waiting for the application to stop"));
    sesja.odczekaj(SkryptyAplikacji::kOpoznienieMs);
    kod = uruchom(sesja, SkryptyAplikacji::fabryczne(haslo), QStringLiteral("factory reset"));
    if (kod == KWGotowe)
        uwaga(QStringLiteral("the configuration was deleted, and with it the access password: the factory "
                             "password holds now. The application is stopped and sends no SMS; start it "
                             "with \"vrm4-cli app start\""));
    return kod;
}
