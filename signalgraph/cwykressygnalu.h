#pragma once

#include "chistoriasygnalu.h"
#include "folderzapisu.h"
#include "kluczeustawien.h"
#include "zgodnoscqt.h"

#include <QDialog>
#include <QVector>

#include <QtCharts/QChartGlobal>

#include <functional>

VRM4_WYKRESY_POCZATEK
class QAreaSeries;
class QChart;
class QChartView;
class QDateTimeAxis;
class QLineSeries;
class QScatterSeries;
class QValueAxis;
VRM4_WYKRESY_KONIEC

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
    // What the export button does once a file is chosen: writes it and says
    // where beside the button, or explains in a message box why not.
    void eksportujDo(const QString &sciezka);

    // Where the export opens: the folder last saved to (settings given by the window).
    FolderZapisu folderZapisu{KluczUstawien::folderSygnalu()};
    // The save dialog, starting at `propozycja`; empty when the user cancels.
    // A test puts its own choice here.
    std::function<QString(const QString &propozycja)> wyborPliku;

    // A level as the window writes it: "-71 dBm" or "brak".
    static QString tekstPoziomu(int dbm);
    static QString nazwaPasma(int pasmo);

    QLabel *etykietaStatystyki = nullptr;
    QPushButton *przyciskCsv = nullptr;
    QLabel *etykietaEksportu = nullptr; // the last export's file, until the next
    VRM4_WYKRES(QChart) *wykres = nullptr;
    VRM4_WYKRES(QChartView) *widok = nullptr;
    // Each unbroken run of levels is one line; a poll without a level breaks it.
    QVector<VRM4_WYKRES(QLineSeries) *> odcinki;
    VRM4_WYKRES(QScatterSeries) *punkty = nullptr;
    VRM4_WYKRES(QScatterSeries) *braki = nullptr;

public slots:
    // Ends the window now, or at the newest poll when it is later.
    void odswiezTeraz();

private:
    VRM4_WYKRES(QLineSeries) * odcinek(int i);
    void dodajPasmo(const QString &nazwa, int od, int doPoziomu, const QColor &kolor);
    void eksportujCsv();

    const CHistoriaSygnalu *historia;
    VRM4_WYKRES(QDateTimeAxis) *osCzasu = nullptr;
    VRM4_WYKRES(QValueAxis) *osPoziomu = nullptr;
    QVector<VRM4_WYKRES(QLineSeries) *> krawedzie; // two per band, spanning the time axis
};
