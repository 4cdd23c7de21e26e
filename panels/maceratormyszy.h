#pragma once

#include <QObject>
#include <QString>

class QLineEdit;

// Mouse filter for a telephone field masked as maska(): a click puts the
// cursor after the digits already typed, so typing always continues there
// instead of wherever the click landed among the mask blanks.
class MaceratorMyszy : public QObject
{
    Q_OBJECT
public:
    explicit MaceratorMyszy(QLineEdit *pole, QObject *parent = nullptr);

    // The telephone fields' input mask: the twelve digits the transmitter
    // stores, after a literal "+", grouped 2-3-3-4; the twelfth is optional,
    // so an eleven-digit number reads and writes as it always did.
    static QString maska() { return QStringLiteral("+99 999 999 9990; "); }

    bool eventFilter(QObject *obj, QEvent *event) override;

private:
    QLineEdit *pole; // not owned
};
