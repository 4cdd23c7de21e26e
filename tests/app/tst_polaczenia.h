#pragma once

// The window's wiring, one row per connection: each row fires the sender as
// the running system would and checks the receiver's effect. The worker's port
// is a real pseudo-terminal, so a command that reaches the worker is written.
#include "c_operatorlogu.h"
#include "ptypair.h"
#include "stanowisko.h"

#include <QLabel>
#include <QObject>

#include <memory>

class TestPolaczenia : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void kontrolerDoWidzetow_data();
    void kontrolerDoWidzetow();
    void przyciskiDoObslugi_data();
    void przyciskiDoObslugi();
    void silnikIPanele_data();
    void silnikIPanele();

private:
    void otworzPortGdaki();
    // The first command the worker wrote since the row started, or empty.
    QString pierwszeWyslane() const { return st->wyslane.value(przed); }
    // The message the status log shows, whole (its label may shorten it).
    QString ostatniLog() const { return st->okno->dawajOperatoraLogu()->tekst(); }
    template <typename T> T *dziecko(const char *nazwa) const
    {
        return st->okno->findChild<T *>(QLatin1String(nazwa));
    }

    std::unique_ptr<Stanowisko> st;
    std::unique_ptr<PtyPair> pty;
    MainWindow *w = nullptr;
    COvermind *o = nullptr;
    CGdaka *g = nullptr;
    int przed = 0;
};
