#include "maceratormyszy.h"

#include <QEvent>
#include <QLineEdit>

namespace
{
// Cursor position just after the n-th digit of "+99 999 999 9999".
constexpr int kPozycjaPoCyfrze[13] = {1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, 15, 16};
} // namespace

MaceratorMyszy::MaceratorMyszy(QLineEdit *pole, QObject *parent) : QObject(parent), pole(pole)
{
}

bool MaceratorMyszy::eventFilter(QObject *obj, QEvent *event)
{
    const QEvent::Type typ = event->type();
    if (typ != QEvent::MouseButtonPress && typ != QEvent::MouseButtonDblClick)
        return QObject::eventFilter(obj, event);
    if (pole == nullptr || pole->text().isEmpty())
        return QObject::eventFilter(obj, event);
    QString cyfry = pole->text();
    cyfry.remove(QLatin1Char(' '));
    cyfry.remove(QLatin1Char('+'));
    const int n = cyfry.size();
    if (pole->cursorPosition() >= n && n <= 12)
        pole->setCursorPosition(kPozycjaPoCyfrze[n]);
    // The click itself never places the cursor, even when it was left alone.
    return true;
}
