#pragma once

// The base of a suite whose every case runs on a fresh workbench: the
// simulator started with `opcje` (as on its command line), the window open on
// it and, where asked, already connected with `haslo`. Both are gone after
// each case. Compiled once, in a library of its own, for all such suites.
#include "stanowisko.h"

#include <QObject>
#include <QStringList>

#include <memory>

class ZestawZOknem : public QObject
{
    Q_OBJECT

protected:
    explicit ZestawZOknem(const QString &haslo, const QStringList &opcje = {}, bool polaczony = false);

    std::unique_ptr<Stanowisko> st;

private slots:
    void init();
    void cleanup();

private:
    const QString haslo;
    const QStringList opcje;
    const bool polaczony;
};
