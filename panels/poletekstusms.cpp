#include "poletekstusms.h"

#include "transliteracja.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>

PoleTekstuSms::PoleTekstuSms(QWidget *parent) : QPlainTextEdit(parent)
{
    uwaga = new QLabel(this);
    // It quotes what the user pasted: shown as text, never as markup.
    uwaga->setTextFormat(Qt::PlainText);
    uwaga->setWordWrap(true);
    uwaga->setStyleSheet(QStringLiteral("color: #a04000;"));
    uwaga->hide();
    // Any change of the text is the next edit, including an undo.
    connect(this, &QPlainTextEdit::textChanged, this, &PoleTekstuSms::wyczyscUwage);
}

QString PoleTekstuSms::przepusc(const QString &tekst, bool *zmieniony)
{
    zamienione.clear();
    pominiete.clear();
    const QString wynik = Transliteracja::naLatin1(tekst, &zamienione, &pominiete);
    *zmieniony = !zamienione.isEmpty() || !pominiete.isEmpty();
    return wynik;
}

void PoleTekstuSms::keyPressEvent(QKeyEvent *e)
{
    bool zmieniony = false;
    const QString tekst = przepusc(e->text(), &zmieniony);
    if (!zmieniony) {
        QPlainTextEdit::keyPressEvent(e);
        return;
    }
    if (!tekst.isEmpty()) {
        QKeyEvent zamiast(e->type(), e->key(), e->modifiers(), tekst, e->isAutoRepeat(), e->count());
        QPlainTextEdit::keyPressEvent(&zamiast);
    }
    e->accept();
    pokazUwage();
}

void PoleTekstuSms::inputMethodEvent(QInputMethodEvent *e)
{
    bool zmieniony = false;
    const QString tekst = przepusc(e->commitString(), &zmieniony);
    if (!zmieniony) {
        QPlainTextEdit::inputMethodEvent(e);
        return;
    }
    QInputMethodEvent zamiast(e->preeditString(), e->attributes());
    zamiast.setCommitString(tekst, e->replacementStart(), e->replacementLength());
    QPlainTextEdit::inputMethodEvent(&zamiast);
    e->accept();
    pokazUwage();
}

void PoleTekstuSms::insertFromMimeData(const QMimeData *zrodlo)
{
    bool zmieniony = false;
    const QString tekst =
        zrodlo != nullptr && zrodlo->hasText() ? przepusc(zrodlo->text(), &zmieniony) : QString();
    if (!zmieniony) {
        QPlainTextEdit::insertFromMimeData(zrodlo);
        return;
    }
    QMimeData zamiast;
    zamiast.setText(tekst);
    QPlainTextEdit::insertFromMimeData(&zamiast);
    pokazUwage();
}

void PoleTekstuSms::pokazUwage()
{
    QStringList zdania;
    if (!zamienione.isEmpty()) {
        QStringList pary;
        for (const char32_t znak : zamienione.toUcs4()) {
            const QString jaki = QString::fromUcs4(&znak, 1);
            pary << jaki + QChar(0x2192) + Transliteracja::naLatin1(jaki);
        }
        zdania << tr("Zamieniono na litery bez ogonków: %1.").arg(pary.join(QStringLiteral(", ")));
    }
    if (!pominiete.isEmpty()) {
        QStringList znaki;
        for (const char32_t znak : pominiete.toUcs4())
            znaki << QString::fromUcs4(&znak, 1);
        zdania << tr("Pominięto znaki, których transmiter nie wyśle: %1").arg(znaki.join(QLatin1Char(' ')));
    }
    uwaga->setText(zdania.join(QLatin1Char(' ')));
    uwaga->setVisible(!zdania.isEmpty());
}

void PoleTekstuSms::wyczyscUwage()
{
    if (uwaga->isHidden())
        return;
    uwaga->clear();
    uwaga->hide();
}
