#pragma once

#include <QCoreApplication>
#include <QString>

class QPagedPaintDevice;
class QWidget;

// Lays the report's HTML out on A4 pages: as a PDF file, or on a printer the
// user picks in the standard print dialog.
class CWydrukRaportu
{
    Q_DECLARE_TR_FUNCTIONS(CWydrukRaportu)

public:
    // Writes the PDF through a temporary file, so a failed write leaves an
    // older file whole. Empty on success, otherwise the reason.
    static QString zapiszPdf(const QString &html, const QString &sciezka);
    // Asks for a printer; true when the report was sent to one.
    static bool drukuj(const QString &html, QWidget *rodzic);

private:
    static void rozloz(const QString &html, QPagedPaintDevice *urzadzenie);
};
