#pragma once

#include <QDialog>
#include <QString>

class QLineEdit;
class QPushButton;

// Asks what a configuration report needs besides the transmitter: the site
// (name and address) and the installer's name, and where the report goes,
// a PDF file or a printer. Starts with the values given, usually the last
// ones used, which stay editable every time.
class CDialogRaportu : public QDialog
{
    Q_OBJECT
public:
    enum WyborWyjscia { WWAnulowano, WWPdf, WWDruk };

    CDialogRaportu(const QString &obiekt, const QString &instalator, QWidget *parent = nullptr);

    // As typed, without the spaces around them.
    QString obiekt() const;
    QString instalator() const;
    // What the user chose; WWAnulowano until a choice is made.
    WyborWyjscia wybor() const { return wyborWyjscia; }

    QLineEdit *dawajPoleObiektu() const { return poleObiektu; }
    QLineEdit *dawajPoleInstalatora() const { return poleInstalatora; }
    QPushButton *dawajGuzikPdf() const { return guzikPdf; }
    QPushButton *dawajGuzikDruku() const { return guzikDruku; }
    QPushButton *dawajGuzikAnuluj() const { return guzikAnuluj; }

private:
    void wybierz(WyborWyjscia w);

    QLineEdit *poleObiektu = nullptr;
    QLineEdit *poleInstalatora = nullptr;
    QPushButton *guzikPdf = nullptr;
    QPushButton *guzikDruku = nullptr;
    QPushButton *guzikAnuluj = nullptr;
    WyborWyjscia wyborWyjscia = WWAnulowano;
};
