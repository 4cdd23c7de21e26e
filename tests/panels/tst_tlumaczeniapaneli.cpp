/*
 * Checks that panel texts come out in English under the compiled catalogue. initTestCase loads
 * rirerida2_en from the ":/tlumoczenia" resources once and installs it for every test, so panels
 * built afterwards show English texts. teksty gathers the texts shown by a panel's child widgets.
 * operacjeSms looks for each expected phrase in the SMS panel, licznikSms checks the counter label
 * after receiving and deleting, and nazwyZdarzenWMenu checks chosen check boxes of the filter
 * menu.
 */
#include "ciosmsy.h"
#include "cmenufiltra.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QTranslator>
#include <QtTest>

// The panels' texts whose English wording is fixed, under the compiled
// catalogue as the program loads it: a text translated under another context
// than its class's would stay Polish.
class TestTlumaczeniaPaneli : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void operacjeSms_data();
    void operacjeSms();
    void licznikSms();
    void nazwyZdarzenWMenu();

private:
    // Kept as a member so it outlives every test, since installTranslator does not take ownership
    // of it.
    QTranslator tlumacz;
};

void TestTlumaczeniaPaneli::initTestCase()
{
    QVERIFY(tlumacz.load(QStringLiteral("rirerida2_en"), QStringLiteral(":/tlumoczenia")));
    QVERIFY(QCoreApplication::installTranslator(&tlumacz));
}

// Every caption, title and tooltip the panel shows.
static QStringList teksty(const QWidget &panel)
{
    QStringList wynik;
    // findChildren searches recursively, and each widget adds its tooltip even when it is empty.
    for (const QWidget *w : panel.findChildren<QWidget *>()) {
        if (const auto *l = qobject_cast<const QLabel *>(w))
            wynik << l->text();
        if (const auto *b = qobject_cast<const QAbstractButton *>(w))
            wynik << b->text();
        if (const auto *g = qobject_cast<const QGroupBox *>(w))
            wynik << g->title();
        wynik << w->toolTip();
    }
    return wynik;
}

void TestTlumaczeniaPaneli::operacjeSms_data()
{
    QTest::addColumn<QString>("tekst");
    // Each phrase is a row named after itself, so a failure names the missing text.
    for (const char *t :
         {"Sending messages", "Recipient number:", "SMS contents:", "Send SMS", "Receiving messages",
          "Received messages:", "Read received messages",
          "Reads contents of incoming messages saved in SIM card memory", "Delete selected message",
          "Removes selected SMS contents from SIM card memory", "Delete all messages",
          "Deletes all incoming messages from SIM card memory", "SMS: -/0"})
        QTest::newRow(t) << QString::fromUtf8(t);
}

void TestTlumaczeniaPaneli::operacjeSms()
{
    QFETCH(QString, tekst);
    const CIOsmsy panel(nullptr);
    // On failure the message lists every text found, joined by " | ".
    QVERIFY2(teksty(panel).contains(tekst), qPrintable(teksty(panel).join(QLatin1String(" | "))));
}

void TestTlumaczeniaPaneli::licznikSms()
{
    CIOsmsy panel(nullptr);
    const QChar k(0x15);
    // The received list is built from fields separated by k, after which the counter reads message
    // 1 of 1.
    panel.zbierzOdebraneSmsy(QStringLiteral("1") + k + QStringLiteral("+CMGL: 1") + k + QStringLiteral("1") +
                             k);
    QCOMPARE(panel.dawajLicznik()->text(), QStringLiteral("Message: 1/1"));
    // After deleting, the counter returns to "SMS: -/0", the same text a fresh panel shows in
    // operacjeSms.
    panel.holokaustSMSow();
    QCOMPARE(panel.dawajLicznik()->text(), QStringLiteral("SMS: -/0"));
}

void TestTlumaczeniaPaneli::nazwyZdarzenWMenu()
{
    // The menu is built from a string of seventeen '0' characters and 1, and its check boxes are
    // looked up by index.
    const CMenuFiltra menu(QString(17, QLatin1Char('0')), 1);
    QCOMPARE(menu.dawajBoxa(0)->text(), QStringLiteral("No fire alarm"));
    QCOMPARE(menu.dawajBoxa(6)->text(), QStringLiteral("Enablament"));
    QCOMPARE(menu.dawajBoxa(14)->text(), QStringLiteral("2nd stage fire alarm"));
    QCOMPARE(menu.dawajBoxa(16)->text(), QStringLiteral("Acknowledgement"));
}

QTEST_MAIN(TestTlumaczeniaPaneli)
#include "tst_tlumaczeniapaneli.moc"
