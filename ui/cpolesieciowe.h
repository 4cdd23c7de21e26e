#pragma once

#include <QGroupBox>
#include <QString>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

// The port dialog's network entry: a serial device server typed in by host,
// TCP port and kind (Telnet with RFC 2217, or raw TCP), optionally with TLS,
// a CA file and a trusted certificate fingerprint. It only composes the
// port's name; nothing is opened or probed until the user connects.
class CPoleSieciowe : public QGroupBox
{
    Q_OBJECT
public:
    explicit CPoleSieciowe(QWidget *parent = nullptr);

    QComboBox *komboRodzaj = nullptr;
    QLineEdit *poleHosta = nullptr;
    QSpinBox *polePortu = nullptr;
    QCheckBox *czekBoxTls = nullptr;
    QLineEdit *polePlikuCA = nullptr;
    QLineEdit *poleOdcisku = nullptr;
    QPushButton *przyciskDodaj = nullptr;
    QLabel *etykietaBledu = nullptr;

    // The port's name from the fields, or empty with the reason shown.
    QString nazwa();

signals:
    // A valid network port was typed and "Dodaj" clicked.
    void dodano(QString nazwa);

private:
    void dodaj();
};
