#include "kluczeszyfru.h"

#include <QSettings>
#include <QVariant>

QByteArray KluczeSzyfru::domyslny(Klucz ktory)
{
    switch (ktory) {
    case KluczHasla:
        return QByteArrayLiteral("T3q9Vb&7Lx2Pz5Kc8Wm!");
    case KluczDostepu:
        return QByteArrayLiteral("mq4Rt8pz1W#b7Ke3vX2y");
    case KluczNowegoHasla:
        return QByteArrayLiteral("7#81k4c.90357+6634j2");
    case KluczStaregoHasla:
        return QByteArrayLiteral("h6)8qp,4nt;1%gs9!w,r");
    }
    return QByteArrayLiteral("T3q9Vb&7Lx2Pz5Kc8Wm!");
}

QString KluczeSzyfru::kluczUstawien(Klucz ktory)
{
    switch (ktory) {
    case KluczHasla:
        return QStringLiteral("ustawienia/kluczHasla");
    case KluczDostepu:
        return QStringLiteral("ustawienia/kluczHasla2");
    case KluczNowegoHasla:
        return QStringLiteral("ustawienia/kluczHasla3");
    case KluczStaregoHasla:
        return QStringLiteral("ustawienia/kluczHasla4");
    }
    return QStringLiteral("ustawienia/kluczHasla");
}

QByteArray KluczeSzyfru::klucz(Klucz ktory, const QSettings *ustawienia)
{
    if (ustawienia == nullptr) {
        return domyslny(ktory);
    }
    const QVariant v = ustawienia->value(kluczUstawien(ktory));
    // A value typed into the INI file by hand reads as a string, one written by
    // QSettings as a byte array; either way the key is its bytes.
    const QByteArray k = v.userType() == QMetaType::QByteArray ? v.toByteArray() : v.toString().toLatin1();
    if (k.size() != kDlugoscKlucza) {
        return domyslny(ktory);
    }
    return k;
}
