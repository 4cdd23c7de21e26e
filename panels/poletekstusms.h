#pragma once

#include <QPlainTextEdit>
#include <QString>

class QInputMethodEvent;
class QKeyEvent;
class QLabel;
class QMimeData;

// An editor for a text the transmitter sends as an SMS. The transmitter
// stores Latin-1 only, so a text is made sendable as it enters, whether typed,
// pasted (shortcut, context menu) or dropped: a Polish letter becomes its base
// letter at once, and a character with no such letter outside Latin-1 is not
// inserted. What changed is said in a short note beside the editor, which
// stays until the next edit; the write never has to change the text behind
// the user's back. The editing shortcuts work as in any editor.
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

private:
    // What of `tekst` may enter; the note says what was changed or left out.
    QString przepusc(const QString &tekst, bool *zmieniony);
    void pokazUwage();
    void wyczyscUwage();

    QLabel *uwaga = nullptr;
    QString zamienione; // of the insertion under way
    QString pominiete;
};
