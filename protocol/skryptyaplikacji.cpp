/*
 * Builds the ordered command batches that start, stop and reset the transmitter application.
 * Callers run each vector in order, and PolecenieWsk takes each newly allocated command. Every
 * batch that touches files opens with C_AT_FILEPWD using the given password.
 */
#include "skryptyaplikacji.h"

#include "c_at_dscript.h"
#include "c_at_escript.h"
#include "c_at_execscr.h"
#include "c_at_filepwd.h"
#include "c_at_lscript.h"
#include "c_wylacz.h"

namespace
{
const QString kSkrypt = QStringLiteral("p.pyc");
// autostart passes the quoted and empty-quoted forms, while uruchom passes the bare name.
const QString kSkryptWCudzyslowie = QStringLiteral("\"p.pyc\"");
const QString kBezSkryptu = QStringLiteral("\"\"");

PolecenieWsk wsk(CAbsPolecenie *p)
{
    return PolecenieWsk(p);
}
} // namespace

QVector<PolecenieWsk> SkryptyAplikacji::uruchom()
{
    return {wsk(new C_AT_ESCRIPT(kSkrypt, 0)), wsk(new C_AT_EXECSCR)};
}

QVector<PolecenieWsk> SkryptyAplikacji::autostart(bool wlaczony, const QString &haslo)
{
    return {wsk(new C_AT_FILEPWD(true, haslo)),
            wsk(new C_AT_ESCRIPT(wlaczony ? kSkryptWCudzyslowie : kBezSkryptu, 0)),
            wsk(new C_AT_FILEPWD(false, haslo))};
}

PolecenieWsk SkryptyAplikacji::zatrzymaj()
{
    return wsk(new C_WYLACZ);
}

QVector<PolecenieWsk> SkryptyAplikacji::wylaczenie(const QString &haslo)
{
    return {wsk(new C_AT_FILEPWD(true, haslo)),
            wsk(new C_AT_FILEPWD(false, haslo)),
            wsk(new C_AT_FILEPWD(true, QString())),
            wsk(new C_AT_DSCRIPT(QStringLiteral("kody.txt"))),
            wsk(new C_AT_DSCRIPT(QStringLiteral("config.txt"))),
            wsk(new C_AT_ESCRIPT(kBezSkryptu, 0))};
}

QVector<PolecenieWsk> SkryptyAplikacji::fabryczne(const QString &haslo)
{
    return {wsk(new C_AT_FILEPWD(true, haslo)),
            wsk(new C_AT_FILEPWD(false, haslo)),
            wsk(new C_AT_FILEPWD(true, QString())),
            wsk(new C_AT_ESCRIPT(kBezSkryptu, 0)),
            wsk(new C_AT_DSCRIPT(QStringLiteral("kody.txt"))),
            wsk(new C_AT_DSCRIPT(QStringLiteral("config.txt"))),
            wsk(new C_AT_ESCRIPT(QString(), 1)),
            wsk(new C_AT_LSCRIPT)};
}
