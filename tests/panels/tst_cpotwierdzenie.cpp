/*
 * Checks that CPotwierdzenie::zapytaj returns true only when its own confirm button is clicked,
 * and false for Enter, Escape or closing, both in Polish and with the English catalogue installed.
 * While zapytaj blocks, a repeating timer waits for the active modal QMessageBox. It records the
 * box's text, default button and button labels, then answers as the data row says, and the checks
 * run after zapytaj returns. A second test sets the static CPotwierdzenie::odpowiedz hook, which
 * zapytaj calls with title and text.
 */
#include "cpotwierdzenie.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

// The question asked before a destructive action, as the real dialog: only
// its own button agrees; Enter, Escape and closing it cancel; it speaks the
// language of the catalogue loaded.
class TestCPotwierdzenie : public QObject
{
    Q_OBJECT

public:
    // Q_ENUM registers the answers with the meta-object system so they can serve as a QFETCH
    // column.
    enum Odpowiedz { Enter, Escape, Zgoda, Zamkniecie };
    Q_ENUM(Odpowiedz)

private slots:
    void dialog_data();
    void dialog();
    void odpowiedzPodstawiona();
};

void TestCPotwierdzenie::dialog_data()
{
    QTest::addColumn<bool>("angielski");
    QTest::addColumn<Odpowiedz>("odpowiedz");
    QTest::addColumn<bool>("zgoda");
    QTest::newRow("Enter cancels") << false << Enter << false;
    QTest::newRow("Escape cancels") << false << Escape << false;
    QTest::newRow("closing cancels") << false << Zamkniecie << false;
    QTest::newRow("its own button agrees") << false << Zgoda << true;
    QTest::newRow("English: Enter cancels") << true << Enter << false;
    QTest::newRow("English: its own button agrees") << true << Zgoda << true;
}

void TestCPotwierdzenie::dialog()
{
    QFETCH(bool, angielski);
    QFETCH(Odpowiedz, odpowiedz);
    QFETCH(bool, zgoda);

    QTranslator tlumacz;
    if (angielski) {
        // A catalogue that fails to load fails the row instead of quietly testing the Polish
        // texts.
        QVERIFY(tlumacz.load(QStringLiteral("rirerida2_en"), QStringLiteral(":/tlumoczenia")));
        QVERIFY(QCoreApplication::installTranslator(&tlumacz));
    }

    const QString tytul = QStringLiteral("Usuń wszystko");
    const QString tresc = QStringLiteral("Znikną wszystkie wiadomości.");
    QString widzianaTresc;
    QString domyslny;
    QStringList guziki;
    // The dialog blocks in its own loop: it is answered from a timer of this one.
    QTimer szukanie;
    // Every 10 ms the lambda looks for the dialog and returns early until it is the active modal
    // widget.
    szukanie.setInterval(10);
    connect(&szukanie, &QTimer::timeout, this, [&] {
        auto *pytanie = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!pytanie)
            return;
        // Stopping before answering makes the lambda act on the dialog only once.
        szukanie.stop();
        widzianaTresc = pytanie->text();
        // With no default button the empty string fails the comparison with the cancel label
        // below.
        domyslny = pytanie->defaultButton() ? pytanie->defaultButton()->text() : QString();
        for (QAbstractButton *b : pytanie->buttons())
            guziki << b->text();
        switch (odpowiedz) {
        case Enter:
            QTest::keyClick(pytanie, Qt::Key_Return);
            break;
        case Escape:
            QTest::keyClick(pytanie, Qt::Key_Escape);
            break;
        case Zamkniecie:
            pytanie->close();
            break;
        case Zgoda:
            // The confirm button is labelled with the title passed as zapytaj's last argument, so
            // it is found by its text.
            for (QAbstractButton *b : pytanie->buttons())
                if (b->text() == tytul)
                    b->click();
            break;
        }
    });
    szukanie.start();

    QCOMPARE(CPotwierdzenie::zapytaj(nullptr, tytul, tresc, tytul), zgoda);
    QCOMPARE(widzianaTresc, tresc);
    const QString anuluj = angielski ? QStringLiteral("Cancel") : QStringLiteral("Anuluj");
    // Cancel being the default button is what makes Enter cancel, and its label follows the loaded
    // catalogue.
    QCOMPARE(domyslny, anuluj);
    // Exactly two buttons are expected: the confirm button and cancel.
    QCOMPARE(guziki.size(), 2);
    QVERIFY(guziki.contains(tytul));
    QCoreApplication::removeTranslator(&tlumacz);
}

// With an answer set in its place, no dialog opens and the answer gets the question.
void TestCPotwierdzenie::odpowiedzPodstawiona()
{
    QString zadane;
    CPotwierdzenie::odpowiedz = [&](const QString &tytul, const QString &tresc) {
        zadane = tytul + QLatin1Char('|') + tresc;
        return true;
    };
    QVERIFY(
        CPotwierdzenie::zapytaj(nullptr, QStringLiteral("T"), QStringLiteral("Co"), QStringLiteral("Tak")));
    QCOMPARE(zadane, QStringLiteral("T|Co"));
    // Resetting the static hook to nullptr brings back the real dialog for any later call.
    CPotwierdzenie::odpowiedz = nullptr;
}

QTEST_MAIN(TestCPotwierdzenie)
#include "tst_cpotwierdzenie.moc"
