#pragma once

#include "wierszobiektu.h"

#include <QAbstractTableModel>
#include <QVector>

// The register's site list for a table view: site, transmitter, last visit
// (local time), last installer and the drift mark. Texts from the register
// are shown as plain text.
class ModelObiektow : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Kolumna { KObiekt, KNadajnik, KWizyta, KInstalator, KDryf, KLiczbaKolumn };

    explicit ModelObiektow(QObject *parent = nullptr);

    void ustaw(const QVector<WierszObiektu> &wiersze);
    const WierszObiektu &wiersz(int i) const { return dane.at(i); }
    const QVector<WierszObiektu> &wiersze() const { return dane; }

    int rowCount(const QModelIndex &rodzic = QModelIndex()) const override;
    int columnCount(const QModelIndex &rodzic = QModelIndex()) const override;
    QVariant data(const QModelIndex &indeks, int rola = Qt::DisplayRole) const override;
    QVariant headerData(int sekcja, Qt::Orientation kierunek, int rola = Qt::DisplayRole) const override;

    // The cells of one row as shown.
    QStringList komorki(int i) const;

private:
    QVector<WierszObiektu> dane;
};
