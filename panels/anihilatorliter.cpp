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
    if (klawisz->key() == Qt::Key_Return || klawisz->key() == Qt::Key_Enter ||
        klawisz->text() == QLatin1String("\n"))
        return true;
    // Everything else reaches the editor: its shortcuts, and letters, which
    // the editor itself makes sendable.
    return QObject::eventFilter(obj, event);
}
