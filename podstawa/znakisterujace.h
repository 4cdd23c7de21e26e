#pragma once

#include <QChar>
#include <QString>

// Control characters in text from outside (device replies, SMS): C0, DEL and
// the C1 range U+0080..U+009F. Shown raw they break lines, move a terminal's
// cursor or act on what follows, so logs, traces and terminal output show a
// visible name instead. One rule for every place that writes such text.
class ZnakiSterujace
{
public:
    // C0 (U+0000..U+001F), DEL and C1 (U+0080..U+009F).
    static bool czySterujacy(QChar c);

    // "<FS>", "<DEL>", "<U+0085>" for a control character other than CR and
    // LF (whose form each writer chooses); an empty text for any other.
    static QString nazwa(QChar c);
};
