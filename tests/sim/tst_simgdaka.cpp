#include <QtTest>

class Tst_simgdaka : public QObject
{
    Q_OBJECT
};

QTEST_GUILESS_MAIN(Tst_simgdaka)
#include "tst_simgdaka.moc"
