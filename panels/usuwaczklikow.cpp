#include "usuwaczklikow.h"

#include <QEvent>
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
    case QEvent::MouseButtonDblClick:
        if (obserwowany != nullptr && obserwowany->testAttribute(Qt::WA_UnderMouse))
            return true;
        break;
    default:
        break;
    }
    return QObject::eventFilter(obj, event);
}
