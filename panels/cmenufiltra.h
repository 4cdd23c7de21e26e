#pragma once

#include "zdarzenie.h"

#include <QString>
#include <QVector>
#include <QWidgetAction>

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QVBoxLayout;

// Content of a recipient's event-filter menu: a heading, "select all" and
// "clear all", then one box per Zdarzenie. `obraz` always mirrors the boxes:
// character i is '1' exactly when box i is checked.
class CMenuFiltra : public QWidgetAction
{
    Q_OBJECT
public:
    CMenuFiltra(const QString &filtr, int nrtel, QObject *parent = nullptr);

    int liczbaZaznaczonych() const;
    bool czyCosZaznaczone() const;
    void ustawNaglowek(const QString &tekst);
    QString dawajNaglowek() const;

    // For tests and the menu's owner: the boxes and buttons as built.
    QCheckBox *dawajBoxa(int zd) const;
    QPushButton *dawajGuzikZaznaczWszystko() const { return zaznaczWszystko; }
    QPushButton *dawajGuzikOdznaczWszystko() const { return odznaczWszystko; }

signals:
    void slijNowyStanBoxa(int nrtel, Zdarzenie zd, bool stan);
    void zmienionoBoxy();

public slots:
    QString dawajObrazZdarzenZMenu();
    void ustawBoxyZdarzen(QString str);
    void ustawJednegoBoxaZdarzen(int nrtel, Zdarzenie zd, bool stan);

private:
    void zapiszStanBoxa(int nrtel, Zdarzenie zd, bool stan);
    void ustawWszystkie(bool stan);

    QString obraz;
    QVector<QCheckBox *> boxy;
    QPushButton *zaznaczWszystko = nullptr;
    QPushButton *odznaczWszystko = nullptr;
    QVBoxLayout *uklad = nullptr;
    QFrame *separator = nullptr;
    QLabel *naglowek = nullptr;
    int nrtel;
};
