// The SMS text editor: what is typed, pasted or dropped enters as the
// transmitter can send it, the editor says what it changed, and the usual
// editing shortcuts work.
#include "poletekstusms.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QtTest>

#include <memory>

namespace
{
// One key press carrying `tekst`, as a keyboard layout delivers a letter.
void wpisz(QWidget *w, const QString &tekst)
{
    for (const char32_t znak : tekst.toUcs4()) {
        const QString jeden = QString::fromUcs4(&znak, 1);
        QKeyEvent wcisniecie(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, jeden);
        QApplication::sendEvent(w, &wcisniecie);
        QKeyEvent puszczenie(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, jeden);
        QApplication::sendEvent(w, &puszczenie);
    }
}
} // namespace

class TestPoleTekstuSms : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void wejscie_data();
    void wejscie();
    void uwagaDoNastepnejEdycji();
    void skrotyEdycji();
    void upuszczenie();

private:
    std::unique_ptr<PoleTekstuSms> pole;
};

void TestPoleTekstuSms::init()
{
    pole = std::make_unique<PoleTekstuSms>();
    pole->show();
    QVERIFY(QTest::qWaitForWindowExposed(pole.get()));
    pole->setFocus();
}

void TestPoleTekstuSms::cleanup()
{
    pole.reset();
}

void TestPoleTekstuSms::wejscie_data()
{
    QTest::addColumn<QString>("droga"); // typed, shortcut paste, menu paste
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QString>("wynik");
    QTest::addColumn<QStringList>("wUwadze"); // empty: no note

    const QString pozar = QStringLiteral("Pożar – strefa ó");
    const QString pozarWynik = QStringLiteral("Pozar  strefa ó");
    const QStringList pozarUwaga{QStringLiteral("ż→z"), QStringLiteral("–")};
    for (const char *droga : {"typed", "ctrl+v", "menu"}) {
        QTest::addRow("%s: Polish letter and a dash", droga) << droga << pozar << pozarWynik << pozarUwaga;
        QTest::addRow("%s: every Polish letter", droga)
            << droga << QStringLiteral("ąćęłńśźżĄĆĘŁŃŚŹŻ") << QStringLiteral("acelnszzACELNSZZ")
            << QStringList{QStringLiteral("ą→a"), QStringLiteral("Ż→Z")};
        QTest::addRow("%s: Latin-1 letters kept", droga)
            << droga << QStringLiteral("Größe é ü ó") << QStringLiteral("Größe é ü ó") << QStringList();
        QTest::addRow("%s: emoji and euro left out", droga)
            << droga << QStringLiteral("Alarm \U0001F525 €5") << QStringLiteral("Alarm  5")
            << QStringList{QStringLiteral("\U0001F525"), QStringLiteral("€")};
        QTest::addRow("%s: ASCII", droga)
            << droga << QStringLiteral("Strefa A-1") << QStringLiteral("Strefa A-1") << QStringList();
    }
}

void TestPoleTekstuSms::wejscie()
{
    QFETCH(QString, droga);
    QFETCH(QString, tekst);
    QFETCH(QString, wynik);
    QFETCH(QStringList, wUwadze);

    if (droga == QLatin1String("typed")) {
        wpisz(pole.get(), tekst);
    } else {
        QApplication::clipboard()->setText(tekst);
        if (droga == QLatin1String("ctrl+v")) {
            QTest::keyClick(pole.get(), Qt::Key_V, Qt::ControlModifier);
        } else {
            // The context menu's own action, as the user picks it.
            std::unique_ptr<QMenu> menu(pole->createStandardContextMenu());
            auto *wklej = menu->findChild<QAction *>(QStringLiteral("edit-paste"));
            QVERIFY(wklej);
            wklej->trigger();
        }
    }
    QCOMPARE(pole->toPlainText(), wynik);
    // Typed or pasted, the note names every change of the edit, also those
    // followed by keys that changed nothing.
    QLabel *uwaga = pole->dawajUwage();
    QCOMPARE(uwaga->isVisibleTo(pole.get()), !wUwadze.isEmpty());
    for (const QString &czesc : wUwadze)
        QVERIFY2(uwaga->text().contains(czesc), qPrintable(uwaga->text()));
}

// The note lasts for the whole edit: keys typed after a change, and moving
// the cursor, keep it; coming back to the field, or a text put in from
// outside, starts a new edit without it.
void TestPoleTekstuSms::uwagaDoNastepnejEdycji()
{
    wpisz(pole.get(), QStringLiteral("Żar – strefa"));
    QCOMPARE(pole->toPlainText(), QStringLiteral("Zar  strefa"));
    QLabel *uwaga = pole->dawajUwage();
    QVERIFY(uwaga->isVisibleTo(pole.get()));
    QVERIFY2(uwaga->text().contains(QStringLiteral("Ż→Z")) && uwaga->text().contains(QStringLiteral("–")),
             qPrintable(uwaga->text()));
    QTest::keyClick(pole.get(), Qt::Key_Left);
    wpisz(pole.get(), QStringLiteral("ąb"));
    QVERIFY(uwaga->text().contains(QStringLiteral("Ż→Z")) && uwaga->text().contains(QStringLiteral("ą→a")));
    QCOMPARE(uwaga->text().count(QStringLiteral("Ż→Z")), 1);

    // Back in the field, as a click or Tab brings the user there.
    QFocusEvent wyjscie(QEvent::FocusOut, Qt::MouseFocusReason);
    QApplication::sendEvent(pole.get(), &wyjscie);
    QFocusEvent powrot(QEvent::FocusIn, Qt::MouseFocusReason);
    QApplication::sendEvent(pole.get(), &powrot);
    QVERIFY(!uwaga->isVisibleTo(pole.get()));
    wpisz(pole.get(), QStringLiteral("c"));
    QVERIFY(!uwaga->isVisibleTo(pole.get()));

    wpisz(pole.get(), QStringLiteral("ł"));
    QVERIFY(uwaga->isVisibleTo(pole.get()));
    pole->setPlainText(QStringLiteral("z profilu"));
    QVERIFY(!uwaga->isVisibleTo(pole.get()));
    QVERIFY(uwaga->text().isEmpty());
}

void TestPoleTekstuSms::skrotyEdycji()
{
    wpisz(pole.get(), QStringLiteral("Strefa"));
    QTest::keyClick(pole.get(), Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(pole->textCursor().selectedText(), QStringLiteral("Strefa"));
    QApplication::clipboard()->clear();
    QTest::keyClick(pole.get(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Strefa"));
    QTest::keyClick(pole.get(), Qt::Key_End);
    QApplication::clipboard()->setText(QStringLiteral(" żółta"));
    QTest::keyClick(pole.get(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(pole->toPlainText(), QStringLiteral("Strefa zólta"));
    // One undo takes back the whole paste, changed letters included.
    QTest::keyClick(pole.get(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(pole->toPlainText(), QStringLiteral("Strefa"));
    QTest::keyClick(pole.get(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(pole.get(), Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(pole->toPlainText(), QString());
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Strefa"));
}

void TestPoleTekstuSms::upuszczenie()
{
    // Dropped text takes the same road as pasted text.
    QMimeData dane;
    dane.setText(QStringLiteral("Łódź"));
    const QPoint gdzie(5, 5);
    QDragEnterEvent wejscie(gdzie, Qt::CopyAction, &dane, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(pole->viewport(), &wejscie);
    QDragMoveEvent ruch(gdzie, Qt::CopyAction, &dane, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(pole->viewport(), &ruch);
    QDropEvent upuszczenie(gdzie, Qt::CopyAction, &dane, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(pole->viewport(), &upuszczenie);
    QCOMPARE(pole->toPlainText(), QStringLiteral("Lódz"));
}

QTEST_MAIN(TestPoleTekstuSms)
#include "tst_poletekstusms.moc"
