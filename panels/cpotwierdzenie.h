#pragma once

#include <QCoreApplication>
#include <QString>

#include <functional>

class QWidget;

// The question asked before an action that cannot be undone (the factory
// reset, deleting every SMS, stopping the transmitter application). It names
// what will be lost, and its default answer is to cancel: Enter, Escape and
// closing the dialog all keep everything as it is.
class CPotwierdzenie
{
    Q_DECLARE_TR_FUNCTIONS(CPotwierdzenie)

public:
    // True only when the user chose tekstZgody.
    static bool zapytaj(QWidget *rodzic, const QString &tytul, const QString &tresc,
                        const QString &tekstZgody);

    // When set, it answers instead of the dialog and gets the question's
    // title and text: for a workbench that must not block on a modal window.
    static std::function<bool(const QString &tytul, const QString &tresc)> odpowiedz;
};
