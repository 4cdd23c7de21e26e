/*
 * Table model of the register's site list: ustaw swaps in all rows under one model reset. data
 * derives each cell's text from a single WierszObiektu, and adds a tooltip and a foreground colour
 * only on the configuration column of a row marked as drifted.
 */
#include "modelobiektow.h"

#include "czaswizyty.h"

#include <QBrush>
#include <QColor>

ModelObiektow::ModelObiektow(QObject *parent) : QAbstractTableModel(parent)
{
}

void ModelObiektow::ustaw(const QVector<WierszObiektu> &wiersze)
{
    beginResetModel();
    dane = wiersze;
    endResetModel();
}

int ModelObiektow::rowCount(const QModelIndex &rodzic) const
{
    // A flat table: a valid parent has no child rows.
    return rodzic.isValid() ? 0 : dane.size();
}

int ModelObiektow::columnCount(const QModelIndex &rodzic) const
{
    return rodzic.isValid() ? 0 : KLiczbaKolumn;
}

// Builds all five texts of a row, with placeholders for a missing site name or serial number; data
// then picks one of them by column.
QStringList ModelObiektow::komorki(int i) const
{
    const WierszObiektu &w = dane.at(i);
    return {w.obiekt.isEmpty() ? tr("(bez obiektu)") : w.obiekt,
            w.numerSeryjny.isEmpty() ? tr("brak numeru seryjnego") : w.numerSeryjny,
            czasWizyty(w.ostatniaWizyta), w.ostatniInstalator, w.dryf ? tr("zmieniona") : QString()};
}

QVariant ModelObiektow::data(const QModelIndex &indeks, int rola) const
{
    // Rows past the held data answer with an empty QVariant instead of reading outside dane.
    if (!indeks.isValid() || indeks.row() >= dane.size())
        return {};
    if (rola == Qt::DisplayRole)
        return komorki(indeks.row()).value(indeks.column());
    if (rola == Qt::ToolTipRole && indeks.column() == KDryf && dane.at(indeks.row()).dryf)
        return tr("Ostatni odczyt różnił się od stanu zostawionego przy poprzedniej wizycie");
    if (rola == Qt::ForegroundRole && indeks.column() == KDryf && dane.at(indeks.row()).dryf)
        return QBrush(QColor(0xb0, 0x30, 0x00));
    return {};
}

QVariant ModelObiektow::headerData(int sekcja, Qt::Orientation kierunek, int rola) const
{
    if (kierunek != Qt::Horizontal || rola != Qt::DisplayRole)
        return QAbstractTableModel::headerData(sekcja, kierunek, rola);
    switch (sekcja) {
    case KObiekt:
        return tr("Obiekt");
    case KNadajnik:
        return tr("Transmiter");
    case KWizyta:
        return tr("Ostatnia wizyta");
    case KInstalator:
        return tr("Instalator");
    case KDryf:
        return tr("Konfiguracja");
    default:
        return {};
    }
}
