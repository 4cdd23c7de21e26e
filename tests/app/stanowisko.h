#pragma once

// A workbench for the whole tool: the real MainWindow on its own settings
// file, and optionally the transmitter simulator on a pseudo-terminal that the
// port dialog lists (through VRM4_EXTRA_PORTS) and has selected.

#include "c_operatorlogu.h"
#include "cdostep.h"
#include "cgdaka.h"
#include "cogolneinfomk2.h"
#include "covermind.h"
#include "cpotwierdzenie.h"
#include "custokno.h"
#include "mainwindow.h"
#include "plikustawien.h"
#include "ser2netharness.h"
#include "simharness.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// Generous: sanitizer builds are several times slower.
constexpr int kCzekaj = 20000;

class Stanowisko
{
public:
    // What the language switch asked for instead of starting a process.
    struct Restart {
        int uruchomienia = 0;
        int zakonczenia = 0;
        QString program;
        QStringList argumenty;
        bool udaje = true; // whether the fake start succeeds
    };

    // Settings and connection logs go to a folder of the workbench's own.
    // Questions before destructive actions are answered with `zgoda` and
    // kept in `pytania`, so no case blocks on a modal dialog.
    Stanowisko()
    {
        qputenv(PlikUstawien::zmiennaKatalogu, QFile::encodeName(katalog.path()));
        qputenv("XDG_STATE_HOME", QFile::encodeName(katalog.filePath(QStringLiteral("stan"))));
        // The site register's default file: the workbench's own.
        qputenv("XDG_DATA_HOME", QFile::encodeName(katalog.filePath(QStringLiteral("dane"))));
        wOdpowiedzi() = this;
        CPotwierdzenie::odpowiedz = [](const QString &tytul, const QString &tresc) {
            wOdpowiedzi()->pytania << tytul + QLatin1Char('\n') + tresc;
            return wOdpowiedzi()->zgoda;
        };
    }
    QString folderLogow() const { return katalog.filePath(QStringLiteral("stan/vrm4/logs")); }
    ~Stanowisko()
    {
        // A failed case names the simulator's line and seed, so it can be repeated.
        if (sim)
            sim->reportIfFailed();
        okno.reset();
        serwer.reset();
        sim.reset();
        // Only the newest workbench clears the answer: an older one going
        // away must not leave the newer one's questions to a modal dialog.
        if (wOdpowiedzi() == this) {
            wOdpowiedzi() = nullptr;
            CPotwierdzenie::odpowiedz = nullptr;
        }
    }

    QString plikIni() const { return katalog.filePath(QStringLiteral("temp.ini")); }
    QString dowiazanie() const { return katalog.filePath(QStringLiteral("vrm4-port")); }

    // Starts the simulator with a stable link path, selected in the port
    // dialog; `opcje` as on its command line (SimHarness::realLine()).
    bool uruchomSymulator(const QString &haslo, QString *blad, const QStringList &opcje = {})
    {
        sim = std::make_unique<SimHarness>();
        if (!sim->start(QStringList{QStringLiteral("--link"), dowiazanie()} + opcje)) {
            *blad = sim->errorText();
            return false;
        }
        sim->setPassword(haslo);
        qputenv("VRM4_EXTRA_PORTS", QFile::encodeName(dowiazanie()));
        if (!uruchomSerwerPortu(blad))
            return false;
        QSettings u(plikIni(), QSettings::IniFormat);
        u.setValue(QStringLiteral("ustawienia/pamietajOpcjePortu"), true);
        u.setValue(QStringLiteral("ustawienia/ostatniCOM"), nazwaPortu());
        return true;
    }

    // With VRM4_TEST_SIEC set ("rfc2217", "socket", "rfc2217+ssl" or
    // "socket+ssl"), the window reaches the simulator through a real serial
    // device server instead of the pseudo-terminal itself: every flow of the
    // suite then runs over that kind of network port.
    bool uruchomSerwerPortu(QString *blad)
    {
        Ser2netHarness::Rodzaj rodzaj;
        bool tls = false;
        if (!Ser2netHarness::rodzajZeSrodowiska(&rodzaj, &tls))
            return true;
        serwer = std::make_unique<Ser2netHarness>();
        if (!serwer->start(dowiazanie(), rodzaj, tls)) {
            *blad = serwer->errorText();
            return false;
        }
        return true;
    }

    // The port the window is set to: the simulator's link, or the network port in front of it.
    QString nazwaPortu() const { return serwer ? serwer->url() : dowiazanie(); }

    // The usual start of a window case: a workbench with the simulator
    // (`opcje` as in uruchomSymulator) and the window open on it. Null with
    // the reason in *blad when the simulator did not start.
    static std::unique_ptr<Stanowisko> zOknem(const QString &haslo, QString *blad,
                                              const QStringList &opcje = {})
    {
        auto st = std::make_unique<Stanowisko>();
        if (!st->uruchomSymulator(haslo, blad, opcje))
            return nullptr;
        st->otworzOkno();
        return st;
    }

    MainWindow *otworzOkno(const QStringList &argumenty = {QStringLiteral("vrm4-config")})
    {
        okno = std::make_unique<MainWindow>(argumenty);
        okno->restart.uruchom = [this](const QString &program, const QStringList &arg) {
            ++restart.uruchomienia;
            restart.program = program;
            restart.argumenty = arg;
            return restart.udaje;
        };
        okno->restart.zakoncz = [this] { ++restart.zakonczenia; };
        okno->opoznienieSkryptowMs = 50;
        wyslane.clear();
        odmowy = 0;
        QObject::connect(okno->dawajGdake(), &CGdaka::rnijWLog, okno->dawajGdake(),
                         [this](const WpisRuchu &wpis) {
                             // As the traffic record has them, secrets masked:
                             // that a secret went out right shows in the
                             // simulator's state, never in the record.
                             if (wpis.rodzaj == RWWyslane)
                                 wyslane << wpis.tekst;
                             if (wpis.rodzaj == RWOdrzucone)
                                 ++odmowy;
                         });
        return okno.get();
    }

    // The texts written to the status log, oldest first, without their times.
    QStringList statusLog() const
    {
        QStringList teksty;
        for (QString wpis : okno->dawajOperatoraLogu()->historia)
            teksty << wpis.remove(QRegularExpression(QStringLiteral("^\\n?<[0-9:]+>  ")));
        return teksty;
    }

    StanProgramu stan() const { return okno->dawajOverminda()->dawajStan(); }

    // The commands written since the `od`-th, without the signal polls that
    // run beside them.
    QStringList wyslaneBezOdpytywania(int od = 0) const
    {
        QStringList w;
        for (const QString &s : wyslane.mid(od))
            if (s != QLatin1String("AT+CSQ\r"))
                w << s;
        return w;
    }

    // The simulator's state with recipient 2 set up as an installer leaves
    // one (number, active, three events, inputs 1 and 3, a text on input 1)
    // and a limit and period away from their defaults. Callers add their own
    // texts before handing it to the simulator.
    StanUrzadzenia stanZAdresatem() const
    {
        StanUrzadzenia s = sim->state();
        AdresatUrzadzenia &a = s.adresaci[1];
        a.tel = QStringLiteral("48600100200");
        a.aktywny = true;
        a.zdarzenia = QStringLiteral("10100000000000001");
        a.wejscia = {true, false, true, false, false};
        a.teksty[0] = QStringLiteral("Alarm strefy A");
        s.ile = 30;
        s.okno = 3;
        return s;
    }

    // The recipients, limit and period of a record, put into a state of the
    // simulated transmitter as they are.
    static void wpiszDoUrzadzenia(const DaneKonfiguracji &k, StanUrzadzenia *s)
    {
        for (int n = 0; n < DaneKonfiguracji::kLiczbaAdresatow; ++n) {
            const DaneAdresata &a = k.adresaci[n];
            AdresatUrzadzenia &u = s->adresaci[size_t(n)];
            u.tel = a.tel;
            u.aktywny = a.aktywny;
            u.zdarzenia = a.zdarzenia;
            for (int w = 0; w < DaneAdresata::kLiczbaWejsc; ++w) {
                u.wejscia[size_t(w)] = a.czyIOaktywny.at(w);
                u.teksty[size_t(w)] = a.trescIOsmsa.at(w);
            }
        }
        s->ile = k.ile;
        s->okno = k.okno;
    }

    // Reads the configuration with the general panel's button. True once the
    // last filter of "KODY", the read's second command, has arrived.
    bool odczytajKonfiguracje()
    {
        QSignalSpy ostatniFiltr(okno->dawajOverminda(), &COvermind::rnijMenuFiltraZdarzen5);
        klik(okno->dawajOgolneInfo()->dawajGuzikOdczytaj());
        return ostatniFiltr.wait(kCzekaj);
    }

    // A check box reacts only on its indicator and text, not on the empty
    // rest of its width: click where the user would, on the indicator.
    static void klik(QAbstractButton *guzik)
    {
        if (auto *box = qobject_cast<QCheckBox *>(guzik)) {
            QStyleOptionButton opcje;
            opcje.initFrom(box);
            const QRect znacznik = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &opcje, box);
            QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, znacznik.center());
            return;
        }
        QTest::mouseClick(guzik, Qt::LeftButton);
    }

    // Types the access password and connects with the main button.
    bool polacz(const QString &haslo)
    {
        zacznijLaczenie(haslo);
        return QTest::qWaitFor([this] { return stan() == SPOdpytywanieCSQ; }, kCzekaj);
    }

    // Types the access password and clicks connect, without waiting for the end.
    void zacznijLaczenie(const QString &haslo)
    {
        QLineEdit *pole = okno->dawajDostep()->poleHasla();
        pole->clear();
        QTest::keyClicks(pole, haslo);
        klik(okno->findChild<QAbstractButton *>(QStringLiteral("guzikGlowny")));
    }

    bool rozlacz()
    {
        klik(okno->findChild<QAbstractButton *>(QStringLiteral("guzikGlowny")));
        return stan() == SPBezczynny;
    }

    // The newest workbench answers the questions.
    static Stanowisko *&wOdpowiedzi()
    {
        static Stanowisko *ten = nullptr;
        return ten;
    }

    QTemporaryDir katalog;
    std::unique_ptr<SimHarness> sim;
    std::unique_ptr<Ser2netHarness> serwer;
    std::unique_ptr<MainWindow> okno;
    QStringList wyslane; // commands as the worker wrote them, secrets masked
    int odmowy = 0;      // replies the worker refused
    QStringList pytania; // questions asked, title and text
    bool zgoda = true;   // the answer to them
    Restart restart;
};
