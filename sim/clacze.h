#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

// The device's end of the serial line: a pseudo-terminal or a real port.
class CLacze : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual QString sciezka() const = 0;
    // True while someone has the other end open; what is written otherwise is
    // lost, as on a real line nobody listens to.
    virtual bool polaczone() const = 0;
    // Bytes written, 0 when the line cannot take more now, -1 when they are lost.
    virtual qint64 zapisz(const QByteArray &bajty) = 0;
    virtual void zamknij() = 0;

signals:
    void odebrano(const QByteArray &bajty);
    void polaczono();
    void rozlaczono();
};
