#pragma once

#include <QLabel>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

// The status log: one label with the latest message for the user, and the
// last messages with their times in the label's tooltip.
class C_OperatorLogu : public QObject
{
    Q_OBJECT
public:
    explicit C_OperatorLogu(QObject *parent = nullptr);
    ~C_OperatorLogu() override;

    // Created without a parent: the main window places it among its own
    // children. Until then (and if it never does) this object owns it.
    QPointer<QLabel> etykieta;
    QStringList historia; // "<hh:mm:ss>  text" entries, oldest first
    int limitHistorii = 40;

public slots:
    void cpnijInformacje(QString str);
};
