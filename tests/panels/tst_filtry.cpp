#include "anihilatorliter.h"
#include "maceratormyszy.h"
#include "poletekstusms.h"
#include "usuwaczklikow.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <QWidgetAction>
#include <QtTest>

namespace
{
// Sits behind the filter under test and records which key presses got past it.
class Rejestrator : public QObject
{
public:
    QList<int> przepuszczone; // key codes

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::KeyPress)
            przepuszczone << static_cast<QKeyEvent *>(e)->key();
        return false;
    }
};
} // namespace

class TestFiltry : public QObject
{
    Q_OBJECT
private slots:
    void anihilatorLiter_data();
    void anihilatorLiter();
    void anihilatorLiterIgnorujeInneZdarzenia();
    void maceratorMyszy_data();
    void maceratorMyszy();
    void usuwaczKlikowTrzymaMenuOtwarte();
};

void TestFiltry::anihilatorLiter_data()
{
    QTest::addColumn<int>("klawisz");
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<int>("modyfikatory");
    QTest::addColumn<bool>("przepuszczony");
    QTest::addColumn<QString>("wynik"); // editor text after "ab" + the key

    const int bez = Qt::NoModifier;
    QTest::newRow("latin letter") << int(Qt::Key_X) << "x" << bez << true << "abx";
    QTest::newRow("digit") << int(Qt::Key_5) << "5" << bez << true << "ab5";
    QTest::newRow("hash") << int(Qt::Key_NumberSign) << "#" << bez << true << "ab#";
    QTest::newRow("tilde") << int(Qt::Key_AsciiTilde) << "~" << bez << true << "ab~";
    QTest::newRow("space") << int(Qt::Key_Space) << " " << bez << true << "ab ";
    // An input text is one line: Enter in every form does nothing.
    QTest::newRow("enter") << int(Qt::Key_Return) << "\r" << bez << false << "ab";
    QTest::newRow("keypad enter") << int(Qt::Key_Enter) << "\r" << int(Qt::KeypadModifier) << false << "ab";
    QTest::newRow("shift+enter") << int(Qt::Key_Return) << "\r" << int(Qt::ShiftModifier) << false << "ab";
    QTest::newRow("enter without text") << int(Qt::Key_Return) << "" << bez << false << "ab";
    QTest::newRow("line feed") << int(Qt::Key_unknown) << "\n" << bez << false << "ab";
    QTest::newRow("tab") << int(Qt::Key_Tab) << "\t" << bez << true << "ab\t";
    QTest::newRow("backspace") << int(Qt::Key_Backspace) << "\b" << bez << true << "a";
    // Letters reach the editor, which makes them sendable: a Polish letter
    // becomes its base letter, Latin-1 stays, anything else stays out.
    QTest::newRow("a ogonek") << int(Qt::Key_unknown) << QString(QChar(0x0105)) << bez << true << "aba";
    QTest::newRow("e acute (Latin-1)")
        << int(Qt::Key_Eacute) << QString(QChar(0x00E9)) << bez << true << QString("ab") + QChar(0x00E9);
    QTest::newRow("o acute (Latin-1)")
        << int(Qt::Key_Oacute) << QString(QChar(0x00F3)) << bez << true << QString("ab") + QChar(0x00F3);
    QTest::newRow("euro") << int(Qt::Key_unknown) << QString(QChar(0x20AC)) << bez << true << "ab";
    // The editing shortcuts work.
    QTest::newRow("ctrl+v") << int(Qt::Key_V) << "\x16" << int(Qt::ControlModifier) << true << "abWKLEJONE";
    QTest::newRow("ctrl+a, then a letter")
        << int(Qt::Key_A) << "\x01" << int(Qt::ControlModifier) << true << "ab";
    // Control characters are never inserted.
    QTest::newRow("record separator") << int(Qt::Key_unknown) << "\x1e" << bez << true << "ab";
    QTest::newRow("escape") << int(Qt::Key_Escape) << "\x1b" << bez << true << "ab";
    QTest::newRow("arrow (no text)") << int(Qt::Key_Left) << "" << bez << true << "ab";
    QTest::newRow("unit separator 31") << int(Qt::Key_unknown) << "\x1f" << bez << true << "ab";
    QTest::newRow("delete 127") << int(Qt::Key_unknown) << "\x7f" << bez << true << "ab";
    QTest::newRow("bell 7") << int(Qt::Key_unknown) << "\x07" << bez << true << "ab";
    QTest::newRow("128") << int(Qt::Key_unknown) << QString(QChar(0x0080)) << bez << true << "ab";
    // Inserted; the editor's plain text reads it as a space.
    QTest::newRow("no-break space 160")
        << int(Qt::Key_unknown) << QString(QChar(0x00A0)) << bez << true << "ab ";
    QTest::newRow("y diaeresis 255") << int(Qt::Key_unknown) << QString(QChar(0x00FF)) << bez << true
                                     << QString("ab") + QChar(0x00FF);
}

void TestFiltry::anihilatorLiter()
{
    QFETCH(int, klawisz);
    QFETCH(QString, tekst);
    QFETCH(int, modyfikatory);
    QFETCH(bool, przepuszczony);
    QFETCH(QString, wynik);

    QApplication::clipboard()->setText(QStringLiteral("WKLEJONE"));
    // The input text editor as the recipients panel builds it.
    PoleTekstuSms edytor;
    Rejestrator rejestrator;
    edytor.installEventFilter(&rejestrator);
    AnihilatorLiter filtr(&edytor);
    edytor.installEventFilter(&filtr); // installed last, so it judges first
    edytor.setPlainText(QStringLiteral("ab"));
    edytor.moveCursor(QTextCursor::End);

    QTest::sendKeyEvent(QTest::Click, &edytor, Qt::Key(klawisz), tekst, Qt::KeyboardModifiers(modyfikatory));

    // A modifier's own key press (Ctrl) carries no text and always passes.
    QCOMPARE(rejestrator.przepuszczone.contains(klawisz), przepuszczony);
    if (klawisz == Qt::Key_A && modyfikatory == Qt::ControlModifier) {
        // Everything selected: the next letter replaces it.
        QTest::sendKeyEvent(QTest::Click, &edytor, Qt::Key_Z, QStringLiteral("z"), Qt::NoModifier);
        QCOMPARE(edytor.toPlainText(), QStringLiteral("z"));
        return;
    }
    QCOMPARE(edytor.toPlainText(), wynik);
}

void TestFiltry::anihilatorLiterIgnorujeInneZdarzenia()
{
    // Key releases and non-key events are never swallowed.
    QObject cel;
    AnihilatorLiter filtr;
    cel.installEventFilter(&filtr);
    QKeyEvent puszczenie(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(QChar(0x0105)));
    QVERIFY(!filtr.eventFilter(&cel, &puszczenie));
    QEvent inne(QEvent::FocusIn);
    QVERIFY(!filtr.eventFilter(&cel, &inne));
}

void TestFiltry::maceratorMyszy_data()
{
    QTest::addColumn<QString>("cyfry");
    QTest::addColumn<int>("start"); // cursor position before the click
    QTest::addColumn<int>("kursor");
    const int tabela[13] = {1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, 15, 16};
    const QString wszystkie = QStringLiteral("486001002003");
    for (int n = 0; n <= 12; ++n)
        QTest::addRow("%d digits", n) << wszystkie.left(n) << 15 << tabela[n];
    // The cursor is already among the digits: it stays, and the click does not move it.
    QTest::newRow("4 digits, cursor among them") << wszystkie.left(4) << 2 << 2;
}

void TestFiltry::maceratorMyszy()
{
    QFETCH(QString, cyfry);
    QFETCH(int, start);
    QFETCH(int, kursor);

    QLineEdit pole;
    pole.setInputMask(MaceratorMyszy::maska());
    MaceratorMyszy filtr(&pole);
    pole.installEventFilter(&filtr);
    pole.resize(200, 25);
    pole.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pole));
    pole.setText(cyfry);
    pole.setCursorPosition(start);

    // A click far right, among the mask blanks.
    QTest::mouseClick(&pole, Qt::LeftButton, Qt::NoModifier, QPoint(190, 12));
    QCOMPARE(pole.cursorPosition(), kursor);
    QTest::mouseDClick(&pole, Qt::LeftButton, Qt::NoModifier, QPoint(190, 12));
    QCOMPARE(pole.cursorPosition(), kursor);
    QVERIFY(!pole.hasSelectedText());

    // Typing then continues right after the digits.
    if (start >= cyfry.size() && cyfry.size() < 12) {
        QTest::keyClick(&pole, Qt::Key_7);
        QString oczekiwane = cyfry + QLatin1Char('7');
        QString tekst = pole.text();
        QCOMPARE(tekst.remove(QLatin1Char(' ')).remove(QLatin1Char('+')), oczekiwane);
    }
}

void TestFiltry::usuwaczKlikowTrzymaMenuOtwarte()
{
    QWidget okno;
    okno.resize(400, 300);
    okno.show();
    QVERIFY(QTest::qWaitForWindowExposed(&okno));

    QMenu menu(&okno);
    auto *akcja = new QWidgetAction(&menu);
    auto *tresc = new QWidget;
    auto *uklad = new QVBoxLayout(tresc);
    uklad->addWidget(new QLabel(QStringLiteral("naglowek"), tresc));
    akcja->setDefaultWidget(tresc);
    menu.addAction(akcja);
    usuwaczKlikow usuwacz(&menu);
    menu.installEventFilter(&usuwacz);

    menu.popup(okno.mapToGlobal(QPoint(10, 10)));
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    const QPoint wewnatrz(menu.width() / 2, menu.height() - 2);
    QTest::mouseMove(&menu, wewnatrz);
    QTRY_VERIFY(menu.testAttribute(Qt::WA_UnderMouse));

    QTest::mousePress(&menu, Qt::LeftButton, Qt::NoModifier, wewnatrz);
    QTest::mouseRelease(&menu, Qt::LeftButton, Qt::NoModifier, wewnatrz);
    QTest::mouseDClick(&menu, Qt::LeftButton, Qt::NoModifier, wewnatrz);
    QVERIFY(menu.isVisible());

    // A click outside the menu closes it, whether or not the pop-up was told
    // that the pointer left (Qt 6 does not tell it while it holds the mouse).
    const QPoint zewnatrz(menu.width() + 50, menu.height() + 50);
    QTest::mouseMove(&menu, zewnatrz);
    QTest::mousePress(&menu, Qt::LeftButton, Qt::NoModifier, zewnatrz);
    QTRY_VERIFY(!menu.isVisible());
}

QTEST_MAIN(TestFiltry)
#include "tst_filtry.moc"
