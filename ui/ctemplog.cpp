#include "ctemplog.h"

#include "tekstruchu.h"
#include "zapiswlasny.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QShowEvent>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QUrl>
#include <QVBoxLayout>

// A service window for the installer's support, in the interface's language
// like the rest of the window.
CTempLog::CTempLog(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(tr("TAJNE OKNO -- ruch na porcie/info"));
    wyborPliku = [this](const QString &propozycja) {
        return QFileDialog::getSaveFileName(this, tr("Zapisz log"), propozycja,
                                            tr("Pliki tekstowe (*.txt *.log)"));
    };
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // The height only: the width follows the layout, so no check box or
    // button label is ever cut, in either language.
    setMinimumHeight(700);

    layout = new QVBoxLayout(this);
    przyciskPauzy = new QPushButton(tr("Pauzuj log"), this);
    przyciskCSQ = new QPushButton(tr("Pauzuj/kontynuuj spam +CSQ"), this);
    przyciskFabryczne = new QPushButton(tr("Wyłącz aplikację i przywróć ustawienia fabryczne"), this);
    tekst = new QTextEdit(this);
    // Made for reading and copying; nobody should edit the record by mistake.
    tekst->setReadOnly(true);
    tekst->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // A whole day of insertions would otherwise pile up as undo steps.
    tekst->document()->setUndoRedoEnabled(false);
    poleSzukania = new QLineEdit(this);
    // No clear button: Qt 5.15 leaves its fade animation unowned when the
    // field goes away in the middle of a fade.
    poleSzukania->setPlaceholderText(tr("Szukaj (Enter: następne)"));
    poleSzukania->hide();
    przelacznikCzasu = new QCheckBox(tr("Czas"), this);
    przelacznikCzasu->setToolTip(tr("Czas na początku każdej linii"));
    przelacznikSterujacych = new QCheckBox(tr("Znaki sterujące"), this);
    przelacznikSterujacych->setToolTip(tr("Znaki sterujące widoczne: <FS> <RS> <SUB> <ESC> \\r \\n"));
    przelacznikHex = new QCheckBox(tr("Hex"), this);
    przelacznikHex->setToolTip(tr("Bajty szesnastkowo (z ukrytymi hasłami)"));
    przyciskZapisz = new QPushButton(tr("Zapisz log…"), this);
    przyciskFolderu = new QPushButton(tr("Folder logów"), this);
    przyciskFolderu->setToolTip(tr("Otwiera folder z logami połączeń"));

    auto *wiersz = new QHBoxLayout;
    wiersz->addWidget(przelacznikCzasu);
    wiersz->addWidget(przelacznikSterujacych);
    wiersz->addWidget(przelacznikHex);
    wiersz->addStretch();
    wiersz->addWidget(przyciskZapisz);
    wiersz->addWidget(przyciskFolderu);

    layout->addWidget(przyciskPauzy);
    layout->addWidget(przyciskCSQ);
    layout->addWidget(przyciskFabryczne);
    layout->addWidget(tekst);
    layout->addWidget(poleSzukania);
    layout->addLayout(wiersz);

    // A dialog presses its default button on Enter: Enter in the search field
    // would pause the log as well. No button here is a default one.
    for (QPushButton *guzik : findChildren<QPushButton *>()) {
        guzik->setAutoDefault(false);
        guzik->setDefault(false);
    }

    auto *skrotSzukania = new QShortcut(QKeySequence::Find, this);
    connect(skrotSzukania, &QShortcut::activated, this, &CTempLog::pokazSzukanie);
    // Esc in the search field closes the search bar, not the whole window.
    auto *skrotZamknijSzukanie = new QShortcut(QKeySequence(Qt::Key_Escape), poleSzukania);
    skrotZamknijSzukanie->setContext(Qt::WidgetShortcut);
    connect(skrotZamknijSzukanie, &QShortcut::activated, this, &CTempLog::ukryjSzukanie);
    connect(poleSzukania, &QLineEdit::returnPressed, this, &CTempLog::szukaj);
    connect(przyciskPauzy, &QPushButton::clicked, this, &CTempLog::przelaczPauze);
    connect(przelacznikCzasu, &QCheckBox::toggled, this, &CTempLog::przerysuj);
    connect(przelacznikSterujacych, &QCheckBox::toggled, this, &CTempLog::przerysuj);
    connect(przelacznikHex, &QCheckBox::toggled, this, &CTempLog::przerysuj);
    connect(przyciskZapisz, &QPushButton::clicked, this, &CTempLog::zapiszJako);
    connect(przyciskFolderu, &QPushButton::clicked, this, &CTempLog::otworzFolderLogow);
}

QColor CTempLog::kolorDla(int kolor) const
{
    switch (kolor) {
    case LKCzerwony:
        return czerwony;
    case LKZielony:
        return zielony;
    case LKNiebieski:
        return niebieski;
    case LKFioletowy:
        return fioletowy;
    case LKRozowy:
        return rozowy;
    case LKBordowy:
        return bordowy;
    default:
        return czarny;
    }
}

OpcjeWidoku CTempLog::opcjeWidoku() const
{
    OpcjeWidoku o;
    o.znacznikiCzasu = przelacznikCzasu->isChecked();
    o.znakiSterujace = przelacznikSterujacych->isChecked();
    o.hex = przelacznikHex->isChecked();
    return o;
}

void CTempLog::wpiszDoLogu(const WpisRuchu &wpis)
{
    emit nowyWpis(wpis);
    if (pauza)
        return;
    if (zapis.dodaj(wpis))
        przerysuj();
    else
        dopiszDoOkna(wpis);
}

void CTempLog::dopiszDoOkna(const WpisRuchu &wpis)
{
    QScrollBar *suwak = tekst->verticalScrollBar();
    // Someone reading further up is not pulled down by every new line.
    const bool naDole = suwak->value() >= suwak->maximum();
    QTextCharFormat format;
    format.setForeground(kolorDla(TekstRuchu::kolor(wpis.rodzaj)));
    // Always at the end, wherever the user has clicked in the text.
    QTextCursor kursor(tekst->document());
    kursor.movePosition(QTextCursor::End);
    kursor.insertText(formater.sformatuj(wpis), format);
    if (naDole)
        suwak->setValue(suwak->maximum());
}

// The whole text again from the kept entries: after the oldest were dropped
// or when a view is switched.
void CTempLog::przerysuj()
{
    tekst->clear();
    formater = CFormaterRuchu(opcjeWidoku());
    if (zapis.odrzuconeLinie() > 0) {
        QTextCharFormat format;
        format.setForeground(szary);
        QTextCursor kursor(tekst->document());
        kursor.insertText(formater.wiersz(tr("[starsze linie usunięte: %1; pełny zapis w logach połączeń]")
                                              .arg(zapis.odrzuconeLinie())),
                          format);
    }
    for (const WpisRuchu &wpis : zapis.wpisy())
        dopiszDoOkna(wpis);
    tekst->verticalScrollBar()->setValue(tekst->verticalScrollBar()->maximum());
}

void CTempLog::przelaczPauze()
{
    pauza = !pauza;
    przyciskPauzy->setText(pauza ? tr("ODPAUZUJ LOG") : tr("Pauzuj log"));
}

void CTempLog::pokazSzukanie()
{
    poleSzukania->show();
    poleSzukania->setFocus(Qt::ShortcutFocusReason);
    poleSzukania->selectAll();
}

void CTempLog::ukryjSzukanie()
{
    poleSzukania->hide();
    tekst->setFocus(Qt::ShortcutFocusReason);
}

bool CTempLog::szukaj()
{
    const QString wzor = poleSzukania->text();
    if (wzor.isEmpty())
        return false;
    bool jest = tekst->find(wzor);
    if (!jest) {
        QTextCursor odPoczatku = tekst->textCursor();
        odPoczatku.movePosition(QTextCursor::Start);
        tekst->setTextCursor(odPoczatku);
        jest = tekst->find(wzor);
    }
    poleSzukania->setStyleSheet(jest ? QString() : QStringLiteral("color: #cc0000;"));
    return jest;
}

QString CTempLog::zapiszDoPliku(const QString &sciezka) const
{
    return ZapisWlasny::zapisz(sciezka, tekst->toPlainText().toUtf8());
}

void CTempLog::zapiszJako()
{
    const QString proponowana = folderZapisu.propozycja(
        QStringLiteral("vrm4-log-%1.txt")
            .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss"))));
    const QString sciezka = wyborPliku(proponowana);
    if (sciezka.isEmpty())
        return;
    const QString blad = zapiszDoPliku(sciezka);
    if (!blad.isEmpty()) {
        QMessageBox::warning(this, tr("Zapisz log"), tr("Nie można zapisać %1: %2").arg(sciezka, blad));
        return;
    }
    folderZapisu.zapamietaj(sciezka);
}

void CTempLog::otworzFolderLogow()
{
    if (folderLogow.isEmpty())
        return;
    QDir().mkpath(folderLogow);
    if (otworzUrl && otworzUrl(QUrl::fromLocalFile(folderLogow)))
        return;
    // No file manager took it: the path at least, to be copied.
    QMessageBox okno(QMessageBox::Information, tr("Folder logów"),
                     tr("Nie można otworzyć menedżera plików. Logi połączeń są w folderze:\n%1")
                         .arg(QDir::toNativeSeparators(folderLogow)),
                     QMessageBox::Ok, this);
    okno.setTextInteractionFlags(Qt::TextSelectableByMouse);
    okno.exec();
}

void CTempLog::showEvent(QShowEvent *event)
{
    widoczne = true;
    QDialog::showEvent(event);
}

void CTempLog::hideEvent(QHideEvent *event)
{
    // A minimised window is still shown as far as the toggle is concerned.
    if (!event->spontaneous())
        widoczne = false;
    QDialog::hideEvent(event);
}
