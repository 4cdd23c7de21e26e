/*
 * A dialog that draws the last ten minutes of a signal history it only reads. The constructor
 * builds the chart, four coloured bands and the dot series, then draws once. odswiez, called
 * directly or through odswiezTeraz, moves the time axis and band edges and splits the window's
 * polls into unbroken lines, dots and no-level marks. It then rewrites the statistics label. The
 * export goes from the button through wyborPliku to eksportujDo, which writes with ZapisWlasny and
 * remembers the folder only after success.
 */
#include "cwykressygnalu.h"

#include "pasmosygnalu.h"
#include "zapiswlasny.h"

#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtCharts/QAreaSeries>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QDateTimeAxis>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>

VRM4_WYKRESY_UZYJ

namespace
{
// The level axis covers the whole +CSQ range with a margin.
constexpr int kDolOsi = -115;
// The range leaves room above -51 dBm, the highest level, and below -113 dBm, the lowest.
constexpr int kGoraOsi = -45;
// Where the "no level" marks sit: at the floor, apart from any real level.
constexpr qreal kPoziomBraku = -114;
} // namespace

CWykresSygnalu::CWykresSygnalu(const CHistoriaSygnalu *historia, QWidget *parent)
    : QDialog(parent), historia(historia)
{
    setWindowTitle(tr("Jakość sygnału - ostatnie 10 minut"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    resize(900, 480);

    wykres = new QChart;
    wykres->legend()->setAlignment(Qt::AlignRight);
    osCzasu = new QDateTimeAxis;
    osCzasu->setFormat(QStringLiteral("hh:mm:ss"));
    osCzasu->setTickCount(6);
    osCzasu->setTitleText(tr("Czas"));
    osPoziomu = new QValueAxis;
    osPoziomu->setRange(kDolOsi, kGoraOsi);
    osPoziomu->setTickCount(8);
    osPoziomu->setLabelFormat(QStringLiteral("%d"));
    osPoziomu->setTitleText(tr("Poziom [dBm]"));
    wykres->addAxis(osCzasu, Qt::AlignBottom);
    wykres->addAxis(osPoziomu, Qt::AlignLeft);

    // Band edges between the levels the modem can report (odd dBm values).
    dodajPasmo(tr("nieużyteczny: poniżej -105 dBm"), kDolOsi, kGranicaNieuzyteczny - 1,
               QColor(230, 0, 0, 45));
    // The edges sit between reportable odd levels: -106 and -92, so -105 and -93 both land in weak
    // and -91 in fair.
    dodajPasmo(tr("słaby: -105 do -93 dBm"), kGranicaNieuzyteczny - 1, kGranicaSlaby + 1,
               QColor(255, 140, 0, 45));
    // The edge at -82 puts -83 in fair and -81 in good.
    dodajPasmo(tr("średni: -91 do -83 dBm"), kGranicaSlaby + 1, kGranicaSredni + 1, QColor(220, 200, 0, 45));
    dodajPasmo(tr("dobry: powyżej -83 dBm"), kGranicaSredni + 1, kGoraOsi, QColor(0, 170, 0, 45));

    punkty = new QScatterSeries;
    punkty->setName(tr("Poziom"));
    punkty->setMarkerSize(5);
    punkty->setColor(QColor(0, 60, 160));
    punkty->setBorderColor(QColor(0, 60, 160));
    braki = new QScatterSeries;
    braki->setName(tr("Brak poziomu (????, -999)"));
    braki->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
    braki->setMarkerSize(9);
    braki->setColor(QColor(60, 60, 60));
    for (QScatterSeries *s : {punkty, braki}) {
        wykres->addSeries(s);
        s->attachAxis(osCzasu);
        s->attachAxis(osPoziomu);
    }

    // The view owns the chart, and the chart owns the series and axes added to it.
    widok = new QChartView(wykres, this);
    widok->setRenderHint(QPainter::Antialiasing);
    etykietaStatystyki = new QLabel(this);
    etykietaStatystyki->setTextInteractionFlags(Qt::TextSelectableByMouse);
    przyciskCsv = new QPushButton(tr("Eksport CSV…"), this);
    etykietaEksportu = new QLabel(this);
    // Plain text, so a file name containing markup characters is shown as it is.
    etykietaEksportu->setTextFormat(Qt::PlainText);
    etykietaEksportu->setTextInteractionFlags(Qt::TextSelectableByMouse);
    etykietaEksportu->setWordWrap(true);
    etykietaEksportu->hide();
    auto *dol = new QHBoxLayout;
    dol->addWidget(etykietaStatystyki, 1);
    dol->addWidget(przyciskCsv);
    auto *uklad = new QVBoxLayout(this);
    uklad->addWidget(widok, 1);
    uklad->addLayout(dol);
    uklad->addWidget(etykietaEksportu);

    connect(przyciskCsv, &QPushButton::clicked, this, &CWykresSygnalu::eksportujCsv);
    // The default chooser; a test replaces it before pressing the button or calls eksportujDo
    // directly.
    wyborPliku = [this](const QString &propozycja) {
        return QFileDialog::getSaveFileName(this, tr("Eksport CSV"), propozycja, tr("Pliki CSV (*.csv)"));
    };
    // Drawn once here so the dialog never opens empty; later redraws come from whoever calls
    // odswiezTeraz.
    odswiezTeraz();
}

// Any value that is not one of the four bands with a level, PSBrak included, reads as no level.
QString CWykresSygnalu::nazwaPasma(int pasmo)
{
    switch (pasmo) {
    case PSNieuzyteczny:
        return tr("nieużyteczny");
    case PSSlaby:
        return tr("słaby");
    case PSSredni:
        return tr("średni");
    case PSDobry:
        return tr("dobry");
    default:
        return tr("brak poziomu");
    }
}

QString CWykresSygnalu::tekstPoziomu(int dbm)
{
    return dbm == PomiarSygnalu::kBrakPoziomu ? tr("brak") : tr("%1 dBm").arg(dbm);
}

void CWykresSygnalu::dodajPasmo(const QString &nazwa, int od, int doPoziomu, const QColor &kolor)
{
    auto *dolna = new QLineSeries(this);
    auto *gorna = new QLineSeries(this);
    // The x values 0 and 1 are placeholders; odswiez replaces them with the window's ends at every
    // redraw.
    dolna->append(QList<QPointF>{{0, qreal(od)}, {1, qreal(od)}});
    gorna->append(QList<QPointF>{{0, qreal(doPoziomu)}, {1, qreal(doPoziomu)}});
    krawedzie << dolna << gorna;
    // The band fills the area between the upper and lower edge lines.
    auto *pasmo = new QAreaSeries(gorna, dolna);
    pasmo->setName(nazwa);
    pasmo->setColor(kolor);
    pasmo->setBorderColor(Qt::transparent);
    wykres->addSeries(pasmo);
    pasmo->attachAxis(osCzasu);
    pasmo->attachAxis(osPoziomu);
}

QLineSeries *CWykresSygnalu::odcinek(int i)
{
    // Series are only ever added, up to index i; surplus ones are kept and emptied in odswiez
    // rather than deleted.
    while (odcinki.size() <= i) {
        auto *s = new QLineSeries;
        s->setColor(QColor(0, 60, 160));
        wykres->addSeries(s);
        s->attachAxis(osCzasu);
        s->attachAxis(osPoziomu);
        // The dots carry the legend entry; the lines need none.
        const auto znaczniki = wykres->legend()->markers(s);
        for (QLegendMarker *m : znaczniki)
            m->setVisible(false);
        odcinki.append(s);
    }
    return odcinki.at(i);
}

void CWykresSygnalu::odswiezTeraz()
{
    qint64 teraz = QDateTime::currentMSecsSinceEpoch();
    // If the newest poll lies ahead of the clock, the window ends at that poll so it stays in
    // view.
    if (!historia->pomiary().empty())
        teraz = qMax(teraz, historia->pomiary().back().czasMs);
    odswiez(teraz);
}

void CWykresSygnalu::odswiez(qint64 terazMs)
{
    // Times are in ms: terazMs 1000000 gives an axis from 400000 to 1000000.
    const qint64 od = terazMs - CHistoriaSygnalu::kOknoMs;
    osCzasu->setRange(QDateTime::fromMSecsSinceEpoch(od), QDateTime::fromMSecsSinceEpoch(terazMs));
    for (int i = 0; i < krawedzie.size(); ++i) {
        // Each edge keeps its level and takes the window's ends as x, so every band spans the
        // whole axis.
        const qreal y = krawedzie.at(i)->at(0).y();
        krawedzie.at(i)->replace(QVector<QPointF>{{qreal(od), y}, {qreal(terazMs), y}});
    }

    const QVector<PomiarSygnalu> okno = historia->wOknie(terazMs);
    // Starts with one empty run so the first level has a run to join.
    QVector<QVector<QPointF>> przebiegi(1);
    QVector<QPointF> kropki, luki;
    for (const PomiarSygnalu &p : okno) {
        if (!p.maPoziom()) {
            luki.append(QPointF(qreal(p.czasMs), kPoziomBraku));
            // A new run starts only when the current one has points, so levels, gap, gap, levels
            // give two runs, not three.
            if (!przebiegi.constLast().isEmpty())
                przebiegi.append(QVector<QPointF>());
            continue;
        }
        const QPointF punkt(qreal(p.czasMs), qreal(p.dbm));
        przebiegi.last().append(punkt);
        kropki.append(punkt);
    }
    for (int i = 0; i < przebiegi.size(); ++i)
        odcinek(i)->replace(przebiegi.at(i));
    // Series left over from an earlier redraw with more runs are emptied so no old line remains.
    for (int i = przebiegi.size(); i < odcinki.size(); ++i)
        odcinki.at(i)->clear();
    punkty->replace(kropki);
    braki->replace(luki);

    const StatystykaSygnalu s = CHistoriaSygnalu::statystyka(okno);
    const QString sredni = s.maPoziomy() ? tr("%1 dBm").arg(s.sredni, 0, 'f', 1) : tr("brak");
    QString ber = QStringLiteral("-");
    // BER comes from the newest poll only: "-" when there is no poll or no value, and "?" for 99
    // (not known).
    if (!okno.isEmpty() && okno.constLast().ber != PomiarSygnalu::kBrak)
        ber = okno.constLast().ber == 99 ? QStringLiteral("?") : QString::number(okno.constLast().ber);
    // The six strings fill %1 to %6 in one call; the two counts then fill %7 and %8 in order.
    etykietaStatystyki->setText(tr("Obecny: %1 (%2)   Najniższy: %3   Średni: %4   Najwyższy: %5\n"
                                   "BER: %6   Bez poziomu: %7 z %8 odczytów")
                                    .arg(tekstPoziomu(s.obecny), nazwaPasma(pasmoSygnalu(s.obecny)),
                                         tekstPoziomu(s.najnizszy), sredni, tekstPoziomu(s.najwyzszy), ber)
                                    .arg(s.braki)
                                    .arg(okno.size()));
}

QString CWykresSygnalu::zapiszCsv(const QString &sciezka) const
{
    // Writes every kept poll, not only the ten-minute window, as UTF-8; ZapisWlasny's result is
    // the error text, empty on success.
    return ZapisWlasny::zapisz(sciezka, historia->csv().toUtf8());
}

void CWykresSygnalu::eksportujCsv()
{
    // The suggested name carries the local time of the click and sits in the remembered folder.
    const QString proponowana = folderZapisu.propozycja(
        QStringLiteral("vrm4-sygnal-%1.csv")
            .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss"))));
    const QString sciezka = wyborPliku(proponowana);
    // An empty path means the user cancelled, and nothing is written.
    if (!sciezka.isEmpty())
        eksportujDo(sciezka);
}

void CWykresSygnalu::eksportujDo(const QString &sciezka)
{
    const QString blad = zapiszCsv(sciezka);
    if (!blad.isEmpty()) {
        // The note about an earlier export is hidden so it is not taken for this one's success.
        etykietaEksportu->hide();
        QMessageBox::warning(this, tr("Eksport CSV"), tr("Nie można zapisać %1: %2").arg(sciezka, blad));
        return;
    }
    // Only a successful save moves the folder the next export opens in.
    folderZapisu.zapamietaj(sciezka);
    etykietaEksportu->setText(tr("Zapisano pomiary w pliku %1").arg(QDir::toNativeSeparators(sciezka)));
    etykietaEksportu->show();
}
