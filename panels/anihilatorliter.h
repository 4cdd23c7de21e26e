#pragma once

#include <QObject>

// Key filter for the input SMS text editor: only printable ASCII and the few
// editing controls an SMS text can carry get through. Polish letters and
// control-character shortcuts (Ctrl+V and the like) are swallowed.
class AnihilatorLiter : public QObject
{
    Q_OBJECT
public:
    explicit AnihilatorLiter(QObject *parent = nullptr);

    bool eventFilter(QObject *obj, QEvent *event) override;
};
