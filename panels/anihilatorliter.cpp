#include "anihilatorliter.h"

#include <QKeyEvent>

AnihilatorLiter::AnihilatorLiter(QObject *parent) : QObject(parent)
{
}

bool AnihilatorLiter::eventFilter(QObject *obj, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(obj, event);
    const QString tekst = static_cast<QKeyEvent *>(event)->text();
    if (tekst.isEmpty())
        return QObject::eventFilter(obj, event); // arrows, function keys, modifiers
    const ushort c = tekst.at(0).unicode();
    if (c > 0xFF)
        return true;
    // Judged as a signed byte on purpose: every Latin-1 letter (128..255) becomes
    // negative and so falls outside the printable range below.
    const int bajt = static_cast<signed char>(static_cast<unsigned char>(c));
    if (bajt == 13 || (bajt >= 31 && bajt <= 127))
        return QObject::eventFilter(obj, event);
    if (bajt == 8 || bajt == 9 || bajt == 10)
        return QObject::eventFilter(obj, event);
    return true;
}
