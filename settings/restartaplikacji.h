#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Starts a new copy of the program in another language and ends this one.
// Both steps are replaceable, so a test can record the request instead of
// starting a process and quitting.
class RestartAplikacji
{
public:
    using Uruchamiacz = std::function<bool(const QString &program, const QStringList &argumenty)>;
    using Wyjscie = std::function<void()>;

    RestartAplikacji(); // a detached process of the program's own file; the application's quit()

    // The new copy's only argument: the language number.
    static QStringList argumentyJezyka(int jezyk);

    // False when the copy did not start; this one then keeps running.
    bool wJezyku(int jezyk);

    Uruchamiacz uruchom;
    Wyjscie zakoncz;
};
