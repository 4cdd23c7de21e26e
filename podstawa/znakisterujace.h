#pragma once

#include <QChar>
#include <QString>

// Control characters in text from outside (device replies, SMS, register
// rows): C0, DEL, the C1 range U+0080..U+009F and the bidirectional controls
// U+202A..U+202E and U+2066..U+2069. Shown raw they break lines, move a
// terminal's cursor or act on what follows, or show a text in another order
// than it is stored (a site name that reads as another one), so logs, traces,
// listings and exports show a visible name instead. One rule for every place
// that writes such text.
class ZnakiSterujace
{
public:
    // C0 (U+0000..U+001F), DEL, C1 (U+0080..U+009F), the embeddings and
    // overrides (U+202A..U+202E) and the isolates (U+2066..U+2069).
    static bool czySterujacy(QChar c);

    // "<FS>", "<DEL>", "<U+0085>", "<U+202E>" for a control character other
    // than CR and LF (whose form each writer chooses); an empty text for any
    // other.
    static QString nazwa(QChar c);
};
