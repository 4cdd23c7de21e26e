#pragma once

// A PDF read back by another program: poppler-utils (pdfinfo, pdftotext,
// pdftoppm), so a test sees what a reader of the file would see.

#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

namespace Poppler
{
// The program's standard output; empty when it is missing or fails.
inline QString uruchom(const QString &program, const QStringList &argumenty)
{
    if (QStandardPaths::findExecutable(program).isEmpty())
        return QString();
    QProcess p;
    p.start(program, argumenty);
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The text in reading layout. The layout sets "fi" as one glyph; it comes
// back as two letters. Long table cells wrap: look for short texts.
inline QString tekst(const QString &pdf)
{
    return uruchom(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")})
        .replace(QChar(0xFB01), QLatin1String("fi"));
}

// The first page as an image at `dpi`, written beside `przedrostek` (a path
// without suffix); a null image when it could not be rendered.
inline QImage pierwszaStrona(const QString &pdf, const QString &przedrostek, int dpi = 80)
{
    uruchom(QStringLiteral("pdftoppm"),
            {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"),
             QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"), QStringLiteral("-singlefile"),
             pdf, przedrostek});
    return QImage(przedrostek + QStringLiteral(".png"));
}

// Dark pixels on every second row and column: a blank page has none.
inline int ciemnePiksele(const QImage &obraz)
{
    int ciemne = 0;
    for (int y = 0; y < obraz.height(); y += 2) {
        for (int x = 0; x < obraz.width(); x += 2)
            ciemne += qGray(obraz.pixel(x, y)) < 128 ? 1 : 0;
    }
    return ciemne;
}
} // namespace Poppler
