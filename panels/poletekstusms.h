#pragma once

#include <QPlainTextEdit>
#include <QString>

class QFocusEvent;
class QInputMethodEvent;
class QKeyEvent;
class QLabel;
class QMimeData;

// An editor for a text the transmitter sends as an SMS. The transmitter
// stores Latin-1 only, so a text is made sendable as it enters, whether typed,
// pasted (shortcut, context menu) or dropped: a Polish letter becomes its base
// letter at once, and a character with no such letter outside Latin-1 is not
// inserted. What changed is said in a short note beside the editor, naming
// every change of the current edit (from entering the field, or from a text
// put in from outside, until the next such start); the write never has to
// change the text behind the user's back. The editing shortcuts work as in
// any editor.
class PoleTekstuSms : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit PoleTekstuSms(QWidget *parent = nullptr);

    // The note, hidden while empty; the panel places it in its layout.
    QLabel *dawajUwage() const { return uwaga; }

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void inputMethodEvent(QInputMethodEvent *e) override;
    void insertFromMimeData(const QMimeData *zrodlo) override;
    void focusInEvent(QFocusEvent *e) override;

private:
    // What of `tekst` may enter; the note says what was changed or left out.
    QString przepusc(const QString &tekst, bool *zmieniony);
    // Adds the characters of `nowe` not in *zebrane yet.
    static void dolacz(const QString &nowe, QString *zebrane);
    void pokazUwage();
    void wyczyscUwage();

    QLabel *uwaga = nullptr;
    QString zamienione; // of the current edit, each character once
    QString pominiete;
    bool wEdycji = false; // the user's own input is being inserted
};
