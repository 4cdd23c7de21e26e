#pragma once

#include <QByteArray>
#include <QWidget>

#include <array>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QSettings;

// The access panel: the access password with its enter/leave buttons, the
// "remember" box, and the password change. Its three password fields can be
// kept between runs, but only while "Zapamiętaj hasło" is checked: in the
// desktop keyring when one answers (the window hands them over with
// ustawZapamietane once it has them), otherwise scrambled in the settings file,
// which the panel reads at once when it is built.
class CDostep : public QWidget
{
    Q_OBJECT
public:
    explicit CDostep(QSettings *ustawienia, QWidget *parent = nullptr);

    // The pieces the main window wires (clicks, the remember box, clearing fields).
    QLineEdit *poleHasla() const { return hasloDostepu; }
    QLineEdit *poleStaregoHasla() const { return stareHaslo; }
    QLineEdit *poleNowegoHasla() const { return noweHaslo; }
    QPushButton *guzikWpiszHaslo() const { return guzikWpisz; }
    QPushButton *guzikOdlaczDostep() const { return guzikOdlacz; }
    QPushButton *guzikZmienHaslo() const { return guzikZmien; }
    QCheckBox *boxZapamietajHaslo() const { return zapamietaj; }

    // Field texts as Latin-1 bytes: access, new, old password, in that order.
    enum Pole { PoleDostepu = 0, PoleNowego = 1, PoleStarego = 2 };
    QByteArray zapamietaneHaslo(Pole pole) const { return zapamietaneHasla[pole]; }

    // Writes the three fields to the settings: scrambled with their lengths
    // while "Zapamiętaj hasło" is checked; otherwise every key is written
    // empty with length 0, so an earlier remembered password is erased.
    void zapiszHasla();

public slots:
    void aktuvovatWidzety(bool _czy);
    // Fills the three fields (access, new, old) with remembered passwords.
    void ustawZapamietane(const std::array<QByteArray, 3> &hasla);

private:
    QLineEdit *nowePoleHasla(const QString &podpowiedz);
    void wczytajHasla();

    QSettings *ustawienia = nullptr;
    QLineEdit *hasloDostepu = nullptr;
    QLineEdit *stareHaslo = nullptr;
    QLineEdit *noweHaslo = nullptr;
    QPushButton *guzikWpisz = nullptr;
    QPushButton *guzikOdlacz = nullptr;
    QPushButton *guzikZmien = nullptr;
    QCheckBox *zapamietaj = nullptr;
    std::array<QByteArray, 3> zapamietaneHasla;
};
