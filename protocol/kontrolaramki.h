#pragma once

#include <QCoreApplication>
#include <QString>

// Checks a user's text before it goes inside a wire frame. A text that would
// break the frame (end it early, cancel it, or leave the transmitter holding a
// configuration it can no longer report readably) must not be sent.
//
// Each check returns an empty text when the value is fine, otherwise a
// translated reason that begins with `pole`, the field's name as the user sees
// it, ready for the status log. The command classes send exactly what they
// are given; handlers call these first and send nothing on a refusal.
class KontrolaRamki
{
    Q_DECLARE_TR_FUNCTIONS(KontrolaRamki)

public:
    static constexpr int kMaksCyfrTelefonu = 12;

    // An input SMS text (inside "I%1%2", 0x1C … 0x1E): no 0x1C, 0x1E, CR, LF or NUL.
    static QString sprawdzTekstWejscia(const QString &tekst, const QString &pole);

    // The text of an SMS being sent (ended by Ctrl-Z): no 0x1A and no 0x1B (ESC).
    static QString sprawdzTrescSms(const QString &tekst, const QString &pole);

    // One SMS holds 160 characters of the GSM 7-bit alphabet (a character of
    // its extension table, such as "[", takes two), or 70 when the
    // text holds any character outside that alphabet. The modem refuses a
    // longer text in the middle of the send, after the number went out.
    static constexpr int kZnakowGsm = 160;
    static constexpr int kZnakowUcs2 = 70;
    // The length of `tekst` as sent (Latin-1, Polish letters as their base
    // letters) in one message's units; *limit gets the message's size.
    static int dlugoscSms(const QString &tekst, int *limit);
    // The text of an SMS being sent fits one message.
    static QString sprawdzDlugoscSms(const QString &tekst, const QString &pole);

    // A recipient's telephone number: digits only, at most 12; empty is allowed.
    static QString sprawdzTelefon(const QString &numer, const QString &pole);

    // The number of an SMS being sent, as typed ("+48 600 100 200"): the spaces
    // and "+" that the command drops are allowed, the rest as sprawdzTelefon.
    static QString sprawdzNumerSms(const QString &numer, const QString &pole);

    // A password field: no '"' (it travels quoted in AT#FILEPWD), no control
    // characters, none of the separators ':', ';' and ',', and nothing outside
    // Latin-1: a password is never transliterated, since a changed password
    // would lock the user out wherever the original is typed.
    static QString sprawdzHaslo(const QString &haslo, const QString &pole);

    // The status-log line for a text that goes out changed because it holds
    // characters outside Latin-1, naming the field, each replaced character
    // with its replacement and each left-out one; empty when the text goes
    // out as it is.
    static QString zamienioneZnaki(const QString &tekst, const QString &pole);

private:
    // The first character of `tekst` that is in `zakazane` (or, with
    // `sterujace`, is a control character), named in the reason; else empty.
    static QString pierwszyZakazany(const QString &tekst, const QString &pole, const QString &zakazane,
                                    bool sterujace);
};
