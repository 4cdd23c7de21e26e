// The line settings of an RFC 2217 port: what we ask the server to set and
// what it confirms. A server that sets the line otherwise than asked would
// carry the password at a speed or framing the device does not use, so the
// opening is refused with both settings named.
#include "ctransportsieciowy.h"

#include <QtEndian>

// wyslijUstawienia fills zadane from the worker's settings, translated to the COM-PORT-OPTION's
// codes, and writes them. przyjmijUstawienie then gathers each reply in potwierdzone and ends the
// opening only once every asked command has one. zadane must be filled first, because a reply to a
// command not in it is dropped.
void CTransportSieciowy::wyslijUstawienia()
{
    ustawieniaWyslane = true;
    // Four bytes, most significant first: 9600 is sent as 00 00 25 80.
    QByteArray predkosc(4, '\0');
    qToBigEndian<quint32>(quint32(init.baudRate), predkosc.data());
    // QSerialPort's numbering, as the worker's settings carry it, to the COM-PORT-OPTION's.
    const quint8 parzystosc = init.parzystosc == 3   ? 2
                              : init.parzystosc == 2 ? 3
                              : init.parzystosc == 5 ? 4
                              : init.parzystosc == 4 ? 5
                                                     : 1;
    // QSerialPort's TwoStop 2 and OneAndHalfStop 3 keep their numbers; anything else goes out as
    // 1.
    const quint8 stop = init.bityStopu == 2 ? 2 : init.bityStopu == 3 ? 3 : 1;
    const quint8 przeplyw = init.kontrolaPrzeplywu == 1 ? 3 : init.kontrolaPrzeplywu == 2 ? 2 : 1;
    zadane = {{CTelnet::SET_BAUDRATE, predkosc},
              {CTelnet::SET_DATASIZE, QByteArray(1, char(init.bityDanych))},
              {CTelnet::SET_PARITY, QByteArray(1, char(parzystosc))},
              {CTelnet::SET_STOPSIZE, QByteArray(1, char(stop))},
              {CTelnet::SET_CONTROL, QByteArray(1, char(przeplyw))}};
    // One write carries all five commands, in ascending command code, the order in which QMap
    // iterates.
    QByteArray pakiet;
    for (auto it = zadane.cbegin(); it != zadane.cend(); ++it)
        pakiet += CTelnet::polecenieKomPort(it.key(), it.value());
    pisz(pakiet);
}

void CTransportSieciowy::przyjmijUstawienie(quint8 polecenie, const QByteArray &wartosc)
{
    if (!zadane.contains(polecenie))
        return;
    potwierdzone.insert(polecenie, wartosc);
    // A repeated reply overwrites the earlier one instead of adding to the count. Outside the
    // Ustawienia stage, replies are kept but nothing is decided.
    if (etap != Ustawienia || potwierdzone.size() < zadane.size())
        return;
    // The values are compared byte for byte: confirming 19200 when 9600 was asked ends the opening
    // as BPProtokol.
    if (potwierdzone != zadane) {
        koniecOtwierania(false,
                         tr("Serwer %1 ustawił port inaczej, niż żądano: ustawił %2, żądano %3. Nic nie "
                            "wysłano; sprawdź konfigurację serwera.")
                             .arg(adres.hostIPort(), opisUstawien(potwierdzone), opisUstawien(zadane)),
                         BPProtokol);
        return;
    }
    emit postep(tr("Serwer ustawił port: %1.").arg(opisUstawien(potwierdzone)));
    koniecOtwierania(true);
}

QString CTransportSieciowy::opisUstawien(const QMap<quint8, QByteArray> &u) const
{
    // A missing value reads as 0, as does a speed that is not exactly four bytes long.
    auto bajt = [&](quint8 k) { return u.value(k).isEmpty() ? 0 : quint8(u.value(k).at(0)); };
    const QByteArray p = u.value(CTelnet::SET_BAUDRATE);
    const quint32 predkosc = p.size() == 4 ? qFromBigEndian<quint32>(p.constData()) : 0;
    // Parity codes above 5 fall back to the table's first character.
    static const char parzystosci[] = "?NOEMS";
    const quint8 par = bajt(CTelnet::SET_PARITY);
    const quint8 stop = bajt(CTelnet::SET_STOPSIZE);
    const quint8 przeplyw = bajt(CTelnet::SET_CONTROL);
    const QString stopy = stop == 2   ? QStringLiteral("2")
                          : stop == 3 ? QStringLiteral("1.5")
                                      : QStringLiteral("1");
    const QString kontrola = przeplyw == 3   ? tr("sprzętowa kontrola przepływu")
                             : przeplyw == 2 ? tr("programowa kontrola przepływu")
                                             : tr("bez kontroli przepływu");
    return QStringLiteral("%1 %2%3%4, ")
               .arg(predkosc)
               .arg(bajt(CTelnet::SET_DATASIZE))
               .arg(QLatin1Char(parzystosci[par <= 5 ? par : 0]))
               .arg(stopy) +
           kontrola;
}
