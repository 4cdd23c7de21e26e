#include "cwydrukraportu.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>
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
    QSaveFile plik(sciezka);
    if (!plik.open(QIODevice::WriteOnly))
        return plik.errorString();
    {
        QPdfWriter pdf(&plik);
        pdf.setResolution(300);
        pdf.setCreator(QStringLiteral("Vudizodudidu VRM-4"));
        rozloz(html, &pdf);
    }
    if (!plik.commit())
        return plik.errorString();
    return QString();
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
