#pragma once

#include <QDateTime>
#include <QString>

// One row of the site list: a site with one of its transmitters (a site
// with none, or a transmitter with no site, has one row too).
struct WierszObiektu {
    QString obiekt; // empty for a transmitter that belongs to no site
    QString adres;
    QString uwagi;
    QString numerSeryjny;     // empty: no serial number
    QDateTime ostatniaWizyta; // UTC; invalid when never visited
    QString ostatniInstalator;
    bool dryf = false; // the last read differed from the state left before it
};
