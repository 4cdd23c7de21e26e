#pragma once

#include <QObject>

class QWidget;

// Keeps a pop-up menu open while the user clicks inside it: mouse presses,
// releases and double-clicks that land on the watched menu are swallowed.
// A click outside passes on and closes the menu.
class usuwaczKlikow : public QObject
{
    Q_OBJECT
public:
    explicit usuwaczKlikow(QWidget *obserwowany, QObject *parent = nullptr);

    bool eventFilter(QObject *obj, QEvent *event) override;

private:
    QWidget *obserwowany; // not owned
};
