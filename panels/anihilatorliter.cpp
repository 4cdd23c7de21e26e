#include "anihilatorliter.h"

#include <QKeyEvent>

AnihilatorLiter::AnihilatorLiter(QObject *parent) : QObject(parent)
{
}

bool AnihilatorLiter::eventFilter(QObject *obj, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(obj, event);
    const auto *klawisz = static_cast<QKeyEvent *>(event);
    // An input text is one line on the wire: every write would refuse a line
    // break, so Enter in any form (and a bare line feed) does nothing.
    if (klawisz->key() == Qt::Key_Return || klawisz->key() == Qt::Key_Enter)
        return true;
    const QString tekst = klawisz->text();
    if (tekst.isEmpty())
        return QObject::eventFilter(obj, event); // arrows, function keys, modifiers
    const ushort c = tekst.at(0).unicode();
    if (c > 0xFF)
        return true;
    // Judged as a signed byte on purpose: every Latin-1 letter (128..255) becomes
    // negative and so falls outside the printable range below.
    const int bajt = static_cast<signed char>(static_cast<unsigned char>(c));
    if (bajt >= 31 && bajt <= 127)
        return QObject::eventFilter(obj, event);
    if (bajt == 8 || bajt == 9)
        return QObject::eventFilter(obj, event);
    return true;
}
