/*
 * Asks a yes-or-no question before an action, either through the odpowiedz hook or through a modal
 * warning box whose only confirming button is tekstZgody.
 */
#include "cpotwierdzenie.h"

#include <QMessageBox>
#include <QPushButton>

std::function<bool(const QString &, const QString &)> CPotwierdzenie::odpowiedz;

bool CPotwierdzenie::zapytaj(QWidget *rodzic, const QString &tytul, const QString &tresc,
                             const QString &tekstZgody)
{
    // A set hook answers alone: no dialog is built, and tekstZgody and rodzic are not used.
    if (odpowiedz)
        return odpowiedz(tytul, tresc);
    QMessageBox pytanie(QMessageBox::Warning, tytul, tresc, QMessageBox::NoButton, rodzic);
    pytanie.setTextFormat(Qt::PlainText);
    QPushButton *zgoda = pytanie.addButton(tekstZgody, QMessageBox::DestructiveRole);
    QPushButton *anuluj = pytanie.addButton(tr("Anuluj"), QMessageBox::RejectRole);
    // Cancel is both the default and the escape button, so Enter and Escape return false. Closing
    // the window leaves clickedButton different from zgoda, which also returns false.
    pytanie.setDefaultButton(anuluj);
    pytanie.setEscapeButton(anuluj);
    pytanie.exec();
    return pytanie.clickedButton() == zgoda;
}
