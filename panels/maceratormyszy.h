#pragma once

#include <QObject>

class QLineEdit;

// Mouse filter for a telephone field masked as "+99 999 999 999; ": a click
// puts the cursor after the digits already typed, so typing always continues
// there instead of wherever the click landed among the mask blanks.
class MaceratorMyszy : public QObject
{
    Q_OBJECT
public:
    explicit MaceratorMyszy(QLineEdit *pole, QObject *parent = nullptr);

    bool eventFilter(QObject *obj, QEvent *event) override;

private:
    QLineEdit *pole; // not owned
};
