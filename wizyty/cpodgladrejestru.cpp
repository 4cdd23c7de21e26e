#include "cpodgladrejestru.h"

#include "rejestr.h"

#include <QMetaObject>

CPodgladRejestru::CPodgladRejestru(const AdresRejestru &adres, QObject *parent)
    : QObject(parent), kontekst(new QObject), adresRejestru(adres)
{
    qRegisterMetaType<DryfKonfiguracji>();
    watek.setObjectName(QStringLiteral("podglad rejestru"));
    kontekst->moveToThread(&watek);
    connect(&watek, &QThread::finished, kontekst, &QObject::deleteLater);
    watek.start();
}

CPodgladRejestru::~CPodgladRejestru()
{
    // The connection belongs to the thread: closed there, after the questions.
    QMetaObject::invokeMethod(
        kontekst, [this] { rejestr.reset(); }, Qt::QueuedConnection);
    watek.quit();
    watek.wait();
}

void CPodgladRejestru::zapytaj(const QString &numer, const QByteArray &konfiguracja)
{
    QMetaObject::invokeMethod(
        kontekst,
        [this, numer, konfiguracja] {
            if (!rejestr || !rejestr->otwarty()) {
                rejestr = std::make_shared<Rejestr>();
                if (!rejestr->otworz(adresRejestru)) {
                    emit blad(rejestr->blad());
                    rejestr.reset();
                    emit odpowiedziano(numer, QString(), QStringList(), DryfKonfiguracji());
                    return;
                }
                if (rejestr->tylkoDoOdczytu())
                    emit tylkoDoOdczytu(rejestr->uwaga());
            }
            const QString obiekt = numer.isEmpty() ? QString() : rejestr->obiektNadajnika(numer);
            const DryfKonfiguracji dryf =
                konfiguracja.isEmpty() ? DryfKonfiguracji() : rejestr->dryf(numer, konfiguracja);
            emit odpowiedziano(numer, obiekt, rejestr->nazwyObiektow(), dryf);
        },
        Qt::QueuedConnection);
}
