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
    // The press, not the release: a label ignores presses, so its parent
    // would become the receiver of the release.
    if (zdarzenie->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent *>(zdarzenie)->button() == Qt::LeftButton)
        emit kliknieto();
    return QObject::eventFilter(obiekt, zdarzenie);
}
