#pragma once

#include "chistoriasygnalu.h"

#include <QDialog>
#include <QVector>

#include <QtCharts/QChartGlobal>

QT_CHARTS_BEGIN_NAMESPACE
class QAreaSeries;
class QChart;
class QChartView;
class QDateTimeAxis;
class QLineSeries;
class QScatterSeries;
class QValueAxis;
QT_CHARTS_END_NAMESPACE

class QLabel;
class QPushButton;

// The signal levels of the last 10 minutes as a live graph, for placing the
// antenna: the levels over coloured bands that say what they mean, marks
// where a poll got no level, the current, lowest, average and highest level,
// and the export of every kept poll as CSV. It only reads the history.
class CWykresSygnalu : public QDialog
{
    Q_OBJECT
public:
    explicit CWykresSygnalu(const CHistoriaSygnalu *historia, QWidget *parent = nullptr);

    // Draws the window of 10 minutes that ends at terazMs.
    void odswiez(qint64 terazMs);

    // Writes the CSV; an empty result means success, else the reason.
    QString zapiszCsv(const QString &sciezka) const;

    // A level as the window writes it: "-71 dBm" or "brak".
    static QString tekstPoziomu(int dbm);
    static QString nazwaPasma(int pasmo);

    QLabel *etykietaStatystyki = nullptr;
    QPushButton *przyciskCsv = nullptr;
    QtCharts::QChart *wykres = nullptr;
    QtCharts::QChartView *widok = nullptr;
    // Each unbroken run of levels is one line; a poll without a level breaks it.
    QVector<QtCharts::QLineSeries *> odcinki;
    QtCharts::QScatterSeries *punkty = nullptr;
    QtCharts::QScatterSeries *braki = nullptr;

public slots:
    // Ends the window now, or at the newest poll when it is later.
    void odswiezTeraz();

private:
    QtCharts::QLineSeries *odcinek(int i);
    void dodajPasmo(const QString &nazwa, int od, int doPoziomu, const QColor &kolor);
    void eksportujCsv();

    const CHistoriaSygnalu *historia;
    QtCharts::QDateTimeAxis *osCzasu = nullptr;
    QtCharts::QValueAxis *osPoziomu = nullptr;
    QVector<QtCharts::QLineSeries *> krawedzie; // two per band, spanning the time axis
};
