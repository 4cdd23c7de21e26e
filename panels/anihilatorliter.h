#pragma once

#include <QObject>

// Key filter for the input SMS text editor: the text is one line on the wire,
// so Enter does nothing there. Every other key passes (editing shortcuts
// included); what may be inserted is the editor's own business.
class AnihilatorLiter : public QObject
{
    Q_OBJECT
public:
    explicit AnihilatorLiter(QObject *parent = nullptr);

    bool eventFilter(QObject *obj, QEvent *event) override;
};
