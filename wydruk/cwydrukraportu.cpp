#include "cwydrukraportu.h"

#include "zapiswlasny.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>

// The document keeps a margin of its own (2 cm, with the page number in the
// bottom one) inside the device's printable area, so the page itself asks for
// none: together they gave 3.5 cm and pushed the signature onto a second page.
void CWydrukRaportu::rozloz(const QString &html, QPagedPaintDevice *urzadzenie)
{
    urzadzenie->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                          QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
    QTextDocument dokument;
    dokument.setHtml(html);
    dokument.print(urzadzenie);
}

QString CWydrukRaportu::zapiszPdf(const QString &html, const QString &sciezka)
{
    ZapisWlasny zapis(sciezka);
    QString blad;
    if (!zapis.otworz(&blad))
        return blad;
    {
        QPdfWriter pdf(&zapis.plik());
        pdf.setResolution(300);
        pdf.setCreator(QStringLiteral("Vudizodudidu VRM-4"));
        rozloz(html, &pdf);
    }
    return zapis.zatwierdz(&blad) ? QString() : blad;
}

bool CWydrukRaportu::drukuj(const QString &html, QWidget *rodzic)
{
    QPrinter drukarka(QPrinter::HighResolution);
    QPrintDialog dialog(&drukarka, rodzic);
    dialog.setWindowTitle(tr("Drukuj raport"));
    if (dialog.exec() != QDialog::Accepted)
        return false;
    rozloz(html, &drukarka);
    return true;
}
