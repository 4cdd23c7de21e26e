// The status-log text for a port that will not open: the system's reason,
// and for missing permission the usual remedy.
#include "powodbleduportu.h"

#include <QTranslator>
#include <QtTest>

// Data-driven Qt Test case: each `_data` slot fills a table, and its partner slot runs once per
// row, reading the row through `QFETCH`/`QTEST`.
class TestPowodBleduPortu : public QObject
{
    Q_OBJECT
private slots:
    void teksty_data();
    void teksty();
    void utrata_data();
    void utrata();
    void prawdziwyPort();
    void poAngielsku();
};

void TestPowodBleduPortu::teksty_data()
{
    // The error kind is stored as a plain int and cast back to `QSerialPort::SerialPortError` in
    // `teksty`, so the table needs no metatype registration for the enum.
    QTest::addColumn<int>("blad");
    QTest::addColumn<QString>("systemu");
    QTest::addColumn<QString>("linia");

    // This row and the next both use `PermissionError`; only the system text differs, and it alone
    // decides between the dialout-group remedy and the "busy" wording.
    QTest::newRow("uprawnienia")
        << int(QSerialPort::PermissionError) << "Permission denied"
        << "Brak uprawnień do portu (Permission denied). Użytkownik może potrzebować "
           "przynależności do grupy dialout.";
    QTest::newRow("zajety przez inny program")
        << int(QSerialPort::PermissionError) << "The device is already locked"
        << "Port jest zajęty przez inny program (The device is already locked).";
    // `DeviceNotFoundError` gets its own wording whatever the system text says.
    QTest::newRow("brak urzadzenia") << int(QSerialPort::DeviceNotFoundError) << "No such file or directory"
                                     << "Port nie istnieje (No such file or directory).";
    QTest::newRow("juz otwarty") << int(QSerialPort::OpenError) << "Device is already open"
                                 << "Port jest już otwarty (Device is already open).";
    // The leading space and trailing newline of the system text are dropped before it is put in
    // parentheses.
    QTest::newRow("inny") << int(QSerialPort::UnsupportedOperationError) << " Invalid argument\n"
                          << "Nie można otworzyć portu (Invalid argument).";
    // An empty system text is replaced by a fixed phrase inside the parentheses rather than
    // leaving them empty.
    QTest::newRow("bez opisu") << int(QSerialPort::UnknownError) << ""
                               << "Nie można otworzyć portu (brak opisu systemu).";
    // A reason holding a placeholder is shown as it is.
    QTest::newRow("procent w opisie") << int(QSerialPort::ResourceError) << "%1 %2"
                                      << "Nie można otworzyć portu (%1 %2).";
}

void TestPowodBleduPortu::teksty()
{
    QFETCH(int, blad);
    QFETCH(QString, systemu);
    // `QTEST` compares the result with the current row's "linia" column and returns from the slot
    // on mismatch.
    QTEST(powodBleduPortu(QSerialPort::SerialPortError(blad), systemu), "linia");
}

// A port lost while open: the interface's language first, the system's text after it.
void TestPowodBleduPortu::utrata_data()
{
    QTest::addColumn<int>("blad");
    QTest::addColumn<QString>("systemu");
    QTest::addColumn<QString>("linia");
    QTest::addColumn<QString>("poAngielsku");

    QTest::newRow("far end gone") << int(QSerialPort::ReadError) << "Input/output error"
                                  << "Błąd odczytu z urządzenia (Input/output error)."
                                  << "Error reading from the device (Input/output error).";
    // As in the opening table, surrounding whitespace of the system text is trimmed.
    QTest::newRow("adapter pulled out") << int(QSerialPort::ResourceError) << " No such device\n"
                                        << "Urządzenie zniknęło z systemu (No such device)."
                                        << "The device disappeared from the system (No such device).";
    // Unlike an opening failure, a lost port with no system text gets no parentheses at all, in
    // either language.
    QTest::newRow("no system text") << int(QSerialPort::ReadError) << ""
                                    << "Błąd odczytu z urządzenia."
                                    << "Error reading from the device.";
    // The percent sequence must come through unexpanded in both languages.
    QTest::newRow("placeholder in the system text") << int(QSerialPort::ResourceError) << "%1"
                                                    << "Urządzenie zniknęło z systemu (%1)."
                                                    << "The device disappeared from the system (%1).";
}

void TestPowodBleduPortu::utrata()
{
    QFETCH(int, blad);
    QFETCH(QString, systemu);
    // No translator is installed yet, so this checks the untranslated source text.
    QTEST(powodUtratyPortu(QSerialPort::SerialPortError(blad), systemu), "linia");

    QTranslator tlumacz;
    // Loaded from the Qt resource; the row fails if the `.qm` is not compiled in.
    QVERIFY(tlumacz.load(QStringLiteral(":/tlumoczenia/rirerida2_en.qm")));
    // Translation happens when the function is called, so the translator must be installed before
    // the call and can go right after it.
    QCoreApplication::installTranslator(&tlumacz);
    const QString angielski = powodUtratyPortu(QSerialPort::SerialPortError(blad), systemu);
    // Removed before the comparison because `QTEST` returns on failure, which would otherwise
    // leave the translator installed for the following rows.
    QCoreApplication::removeTranslator(&tlumacz);
    QTEST(angielski, "poAngielsku");
}

void TestPowodBleduPortu::prawdziwyPort()
{
    // What the worker will pass on after a real failed opening.
    QSerialPort port;
    // A path the test relies on not existing, so opening fails with a real system error.
    port.setPortName(QStringLiteral("/tmp/vrm4-nie-ma-takiego-portu"));
    QVERIFY(!port.open(QIODevice::ReadWrite));
    // Built from the port's own error code and text, the same pair the worker would pass on.
    const QString linia = powodBleduPortu(port.error(), port.errorString());
    QCOMPARE(port.error(), QSerialPort::DeviceNotFoundError);
    // The system text differs between platforms and locales, so only the fixed prefix is checked
    // here and the text itself is checked separately below.
    QVERIFY2(linia.startsWith(QLatin1String("Port nie istnieje (")), qPrintable(linia));
    QVERIFY(linia.contains(port.errorString()));
}

void TestPowodBleduPortu::poAngielsku()
{
    QTranslator tlumacz;
    // Same loading as in `utrata`; without it the comparison would see the source text.
    QVERIFY(tlumacz.load(QStringLiteral(":/tlumoczenia/rirerida2_en.qm")));
    QCoreApplication::installTranslator(&tlumacz);
    // The English text keeps the system reason in parentheses and the remedy sentence after it.
    QCOMPARE(powodBleduPortu(QSerialPort::PermissionError, QStringLiteral("Permission denied")),
             QStringLiteral(
                 "No permission to use the port (Permission denied). The user may need to be a member of "
                 "the dialout group."));
    QCoreApplication::removeTranslator(&tlumacz);
}

// `QTEST_GUILESS_MAIN` creates a `QCoreApplication`, which `installTranslator` needs.
QTEST_GUILESS_MAIN(TestPowodBleduPortu)
#include "tst_powodbleduportu.moc"
