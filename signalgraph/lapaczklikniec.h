#pragma once

#include <QObject>

// Watches widgets that are not buttons (a label, a progress bar) and reports
// a left button press on any of them; the press still reaches the widget.
class LapaczKlikniec : public QObject
{
    Q_OBJECT
public:
    explicit LapaczKlikniec(QObject *parent = nullptr);

    // Watches w and shows the pointing hand over it.
    void obserwuj(QWidget *w);

signals:
    void kliknieto();

protected:
    bool eventFilter(QObject *obiekt, QEvent *zdarzenie) override;
};
