#pragma once

#include <QLabel>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

// The status log: one label with the latest message for the user, and the
// last messages with their times in the label's tooltip. A message too long
// for the label ends in "…"; the tooltip has it whole. The cause of a failure
// (a lost port, a cut read or write) stays on the label over the lines that
// follow it, until the user's next action.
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

    // The message the label shows, whole (the label may show it shortened).
    QString tekst() const { return pokazany; }

public slots:
    void cpnijInformacje(QString str);
    // A failure's cause: logged, and kept on the label until zwolnijPrzyczyne.
    void cpnijPrzyczyne(QString str);
    // Keeps a message already logged on the label, as a cause.
    void przytrzymaj(const QString &str);
    // The user acts again: the next message replaces the cause.
    void zwolnijPrzyczyne();

signals:
    // Every message, once, as logged (for the connection log).
    void zapisano(QString str);

protected:
    bool eventFilter(QObject *obiekt, QEvent *zdarzenie) override;

private:
    void pokaz(const QString &str);
    void skroc();

    QString pokazany;
    bool przyczyna = false;
};
