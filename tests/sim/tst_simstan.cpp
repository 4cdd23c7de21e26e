#include <QtTest>

class Tst_simstan : public QObject
{
    Q_OBJECT
};

QTEST_GUILESS_MAIN(Tst_simstan)
#include "tst_simstan.moc"
