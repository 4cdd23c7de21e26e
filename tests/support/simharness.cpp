/*
 * Runs a CSymulator in-process for tests, with its state file kept in a QTemporaryDir that the
 * harness owns for its whole life. start builds the simulator from command-line-style options with
 * --state appended, stop deletes it, and restart repeats start with the saved options. Each state
 * setter goes through zmien, which hands the change to the running simulator or, while stopped,
 * reads, changes and rewrites the state file. The static exchange and collect helpers poll a
 * QSerialPort every 5 ms while processing events, so the in-process simulator can answer
 * meanwhile.
 */
#include "simharness.h"

#include "csymulator.h"
#include "opcjesymulatora.h"
#include "plikstanu.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QRegularExpression>
#include <QSerialPort>
#include <QTemporaryDir>
#include <QTest>

SimHarness::SimHarness(QObject *parent) : QObject(parent), katalog(new QTemporaryDir)
{
}

SimHarness::~SimHarness()
{
    stop();
}

QString SimHarness::statePath() const
{
    return katalog->filePath(QStringLiteral("sim-state.json"));
}

QString SimHarness::slavePath() const
{
    return sim ? sim->sciezka() : QString();
}

bool SimHarness::start(const QStringList &options)
{
    // Stopping first means a second start never leaves the old simulator running; the options are
    // saved before any failure, so restart and lineDescription still see them.
    stop();
    opcje = options;
    OpcjeSymulatora o;
    if (!katalog->isValid()) {
        blad = QStringLiteral("no temporary directory");
        return false;
    }
    // The list is parsed like argv: a program name first, then the caller's options, then --state
    // with the harness's own file.
    if (!OpcjeSymulatora::zArgumentow(QStringList{QStringLiteral("vrm4-sim")} + options +
                                          QStringList{QStringLiteral("--state"), statePath()},
                                      &o, &blad))
        return false;
    sim = CSymulator::utworz(o, &blad, this);
    return sim != nullptr;
}

QStringList SimHarness::realLine(int seed)
{
    // To tell a fault of the line from one of the tool, the polite line on request.
    if (qEnvironmentVariable("VRM4_SIM_LINE") == QLatin1String("polite"))
        return {};
    bool ok = false;
    // ok is false when the variable is unset or not an integer, and then the given seed is used;
    // VRM4_SIM_SEED=7 gives "--seed 7".
    const int zOtoczenia = qEnvironmentVariableIntValue("VRM4_SIM_SEED", &ok);
    return {QStringLiteral("--line"), QStringLiteral("real"), QStringLiteral("--seed"),
            QString::number(ok ? zOtoczenia : seed)};
}

QString SimHarness::lineDescription() const
{
    if (!sim)
        return QStringLiteral("simulator not running; options: %1").arg(opcje.join(QLatin1Char(' ')));
    return QStringLiteral("simulator line %1, seed %2 (VRM4_SIM_SEED=%2 repeats it); options: %3")
        .arg(sim->opcje().liniaRzeczywista ? QStringLiteral("real") : QStringLiteral("polite"))
        .arg(sim->ziarno())
        .arg(opcje.join(QLatin1Char(' ')));
}

void SimHarness::reportIfFailed() const
{
    if (QTest::currentTestFailed())
        qWarning("%s", qPrintable(lineDescription()));
}

void SimHarness::stop()
{
    // Deleting a null pointer does nothing, so the destructor and start can call this while
    // stopped.
    delete sim;
    sim = nullptr;
}

bool SimHarness::restart()
{
    return start(opcje);
}

StanUrzadzenia SimHarness::state() const
{
    if (sim)
        return sim->stan();
    // While stopped, the state comes from disk; a missing or unreadable file yields a default
    // StanUrzadzenia.
    return stateOnDisk();
}

StanUrzadzenia SimHarness::stateOnDisk(bool *ok) const
{
    StanUrzadzenia s;
    QString powod;
    // The existence check comes first, so a missing file reports false without calling wczytaj.
    const bool dobry = QFile::exists(statePath()) && PlikStanu(statePath()).wczytaj(&s, &powod);
    if (ok)
        *ok = dobry;
    return s;
}

void SimHarness::zmien(const std::function<void(StanUrzadzenia &)> &zmiana)
{
    if (sim) {
        sim->zmienStan(zmiana);
        return;
    }
    // Read-modify-write on the file: if it cannot be read, the change is applied to a default
    // state and that overwrites the file; a failed save leaves its reason in blad.
    StanUrzadzenia s = stateOnDisk();
    zmiana(s);
    PlikStanu(statePath()).zapisz(s, &blad);
}

void SimHarness::setState(const StanUrzadzenia &stan)
{
    zmien([&](StanUrzadzenia &s) { s = stan; });
}

void SimHarness::setPassword(const QString &password)
{
    zmien([&](StanUrzadzenia &s) { s.haslo = password; });
}

void SimHarness::setSimCard(StanKartySim card)
{
    zmien([&](StanUrzadzenia &s) {
        s.karta = card;
        if (card == StanKartySim::CzekaNaPin)
            s.probyPin = 3;
    });
}

void SimHarness::setSignal(int rssi, int ber)
{
    zmien([&](StanUrzadzenia &s) {
        s.rssi = rssi;
        s.ber = ber;
    });
}

int SimHarness::addSms(const QString &sender, const QString &text)
{
    int indeks = -1;
    // indeks stays -1 when the store is full. Only a running simulator is told of the arrival;
    // while stopped, the message just lands in the file.
    zmien([&](StanUrzadzenia &s) { indeks = s.dodajSms(sender, text, QDateTime::currentDateTime()); });
    if (sim)
        sim->nadeszloSms(indeks);
    return indeks;
}

void SimHarness::setApplicationRunning(bool running)
{
    // A running simulator is changed through ustawAplikacje rather than through zmien.
    if (sim)
        sim->ustawAplikacje(running);
    else
        zmien([&](StanUrzadzenia &s) { s.aplikacjaDziala = running; });
}

bool SimHarness::inConfigMode() const
{
    return sim && sim->trybKonfiguracji();
}

QVector<QPair<QString, QString>> SimHarness::sentSms() const
{
    return sim ? sim->wyslaneSms() : QVector<QPair<QString, QString>>();
}

bool SimHarness::openPort(QSerialPort &port) const
{
    port.setPortName(slavePath());
    if (!port.open(QIODevice::ReadWrite))
        return false;
    // The chain stops at the first setting that fails, and the port then stays open.
    return port.setBaudRate(115200) && port.setDataBits(QSerialPort::Data8) &&
           port.setParity(QSerialPort::NoParity) && port.setStopBits(QSerialPort::OneStop) &&
           port.setFlowControl(QSerialPort::NoFlowControl);
}

QByteArray SimHarness::exchange(QSerialPort &port, const QByteArray &request, const QString &untilPattern,
                                int timeoutMs)
{
    const QRegularExpression wzor(untilPattern);
    QByteArray odebrane;
    port.write(request);
    QDeadlineTimer koniec(timeoutMs);
    // The whole buffer is matched on every pass, so a reply split across several reads is still
    // found. On timeout, whatever arrived is returned unmatched, and the caller checks it.
    while (!koniec.hasExpired()) {
        QTest::qWait(5);
        odebrane += port.readAll();
        if (wzor.match(QString::fromUtf8(odebrane)).hasMatch())
            break;
    }
    return odebrane;
}

QByteArray SimHarness::collect(QSerialPort &port, int ms)
{
    QByteArray odebrane;
    QDeadlineTimer koniec(ms);
    // There is no early exit: this always waits the full ms.
    while (!koniec.hasExpired()) {
        QTest::qWait(5);
        odebrane += port.readAll();
    }
    return odebrane;
}
