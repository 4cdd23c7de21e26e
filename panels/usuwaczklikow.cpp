#include "usuwaczklikow.h"

#include <QMouseEvent>
#include <QWidget>

usuwaczKlikow::usuwaczKlikow(QWidget *obserwowany, QObject *parent)
    : QObject(parent), obserwowany(obserwowany)
{
}

bool usuwaczKlikow::eventFilter(QObject *obj, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: {
        // Judged by where the click lands, not by the hover flag: while a
        // pop-up holds the mouse, Qt 6 need not tell it the pointer has left.
        auto *odbiorca = qobject_cast<QWidget *>(obj);
        if (obserwowany != nullptr && odbiorca != nullptr) {
            const QPoint gdzie = static_cast<QMouseEvent *>(event)->pos();
            if (obserwowany->rect().contains(obserwowany->mapFromGlobal(odbiorca->mapToGlobal(gdzie))))
                return true;
        }
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(obj, event);
}
