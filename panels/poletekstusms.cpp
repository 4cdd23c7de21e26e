/*
 * Turns every text entering the SMS editor into Latin-1 before insertion. Typed keys, input-method
 * commits and paste or drop data each pass through przepusc, which collects what was replaced or
 * skipped for the current edit. A note label then lists those characters. wEdycji tells the
 * panel's own insertions apart from texts set from outside, which, like a new focus, clear the
 * note and start a new edit.
 */
#include "poletekstusms.h"

#include "transliteracja.h"

#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QScopedValueRollback>

PoleTekstuSms::PoleTekstuSms(QWidget *parent) : QPlainTextEdit(parent)
{
    // The label is a child of the editor; the panel puts it into its own layout through
    // dawajUwage.
    uwaga = new QLabel(this);
    // It quotes what the user pasted: shown as text, never as markup.
    uwaga->setTextFormat(Qt::PlainText);
    uwaga->setWordWrap(true);
    uwaga->setStyleSheet(QStringLiteral("color: #a04000;"));
    uwaga->hide();
    // A text put in from outside (a profile, the settings, a sent message
    // cleared) starts a new edit.
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        // textChanged also fires for the user's own insertions; wEdycji is true then, so their
        // note stays.
        if (!wEdycji)
            wyczyscUwage();
    });
}

// The changes are gathered over the whole edit, so the note names each one
// however many keys were typed after it.
QString PoleTekstuSms::przepusc(const QString &tekst, bool *zmieniony)
{
    QString zamienioneTeraz;
    QString pominieteTeraz;
    const QString wynik = Transliteracja::naLatin1(tekst, &zamienioneTeraz, &pominieteTeraz);
    *zmieniony = !zamienioneTeraz.isEmpty() || !pominieteTeraz.isEmpty();
    dolacz(zamienioneTeraz, &zamienione);
    dolacz(pominieteTeraz, &pominiete);
    return wynik;
}

void PoleTekstuSms::dolacz(const QString &nowe, QString *zebrane)
{
    // Goes by code points, so a character outside the basic plane is kept whole and listed once.
    for (const char32_t znak : nowe.toUcs4()) {
        const QString jeden = QString::fromUcs4(&znak, 1);
        if (!zebrane->contains(jeden))
            zebrane->append(jeden);
    }
}

void PoleTekstuSms::focusInEvent(QFocusEvent *e)
{
    // Coming back to the field is a new edit; the note of the last one stays
    // readable while the user is elsewhere.
    if (e->reason() != Qt::PopupFocusReason && e->reason() != Qt::ActiveWindowFocusReason)
        wyczyscUwage();
    QPlainTextEdit::focusInEvent(e);
}

void PoleTekstuSms::keyPressEvent(QKeyEvent *e)
{
    // The rollback sets wEdycji back to false on every return path.
    const QScopedValueRollback<bool> edycja(wEdycji, true);
    bool zmieniony = false;
    const QString tekst = przepusc(e->text(), &zmieniony);
    if (!zmieniony) {
        QPlainTextEdit::keyPressEvent(e);
        return;
    }
    // When every character was skipped, nothing is inserted and the key is still accepted, so it
    // is swallowed.
    if (!tekst.isEmpty()) {
        QKeyEvent zamiast(e->type(), e->key(), e->modifiers(), tekst, e->isAutoRepeat(), e->count());
        QPlainTextEdit::keyPressEvent(&zamiast);
    }
    e->accept();
    pokazUwage();
}

void PoleTekstuSms::inputMethodEvent(QInputMethodEvent *e)
{
    const QScopedValueRollback<bool> edycja(wEdycji, true);
    bool zmieniony = false;
    const QString tekst = przepusc(e->commitString(), &zmieniony);
    if (!zmieniony) {
        QPlainTextEdit::inputMethodEvent(e);
        return;
    }
    // The preedit and attributes stay; only the commit string is replaced, at the same replacement
    // range.
    QInputMethodEvent zamiast(e->preeditString(), e->attributes());
    zamiast.setCommitString(tekst, e->replacementStart(), e->replacementLength());
    QPlainTextEdit::inputMethodEvent(&zamiast);
    e->accept();
    pokazUwage();
}

void PoleTekstuSms::insertFromMimeData(const QMimeData *zrodlo)
{
    const QScopedValueRollback<bool> edycja(wEdycji, true);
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
            // Each pair reads the original, an arrow, then its Latin-1 form, e.g. "ą→a".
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
    zamienione.clear();
    pominiete.clear();
    // The collected characters are always cleared; the label is touched only when it is shown.
    if (uwaga->isHidden())
        return;
    uwaga->clear();
    uwaga->hide();
}
