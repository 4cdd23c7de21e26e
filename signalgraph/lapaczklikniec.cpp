#include "lapaczklikniec.h"

#include <QMouseEvent>
#include <QWidget>

LapaczKlikniec::LapaczKlikniec(QObject *parent) : QObject(parent)
{
}

void LapaczKlikniec::obserwuj(QWidget *w)
{
    w->installEventFilter(this);
    w->setCursor(Qt::PointingHandCursor);
}

bool LapaczKlikniec::eventFilter(QObject *obiekt, QEvent *zdarzenie)
{
    if (zdarzenie->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(zdarzenie)->button() == Qt::LeftButton)
        emit kliknieto();
    return QObject::eventFilter(obiekt, zdarzenie);
}
