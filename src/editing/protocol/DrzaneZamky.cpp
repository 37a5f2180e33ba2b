/*
 * Keeps a process-wide list of record locks. It only mirrors them: adding or removing an entry
 * does not touch the lock itself.
 */
#include "editing/protocol/DrzaneZamky.h"

#include <QList>
#include <QPair>

#include "core/locks/Zamky.h"
#include "core/services/Globals.h"

namespace editing {

namespace {

QList<QPair<QString, qint32>>& drzane() {
    static QList<QPair<QString, qint32>> zamky;
    return zamky;
}

}  // namespace

void PridajZamokZaznamu(const QString& nazov, qint32 id) {
    drzane().append(qMakePair(nazov, id));
}

void OdoberZamokZaznamu(const QString& nazov, qint32 id) {
    drzane().removeOne(qMakePair(nazov, id));
}

int PocetDrzanychZamkov() {
    return static_cast<int>(drzane().size());
}

void UvolniDrzaneZamky() {
    // The list is copied and emptied first, so a second call finds nothing to release, and without
    // a connection the entries are simply dropped.
    const auto zamky = drzane();
    drzane().clear();
    if (!ConnGlob) return;
    for (const auto& [nazov, id] : zamky) {
        try {
            ZamkniZaznam(nazov, id, false);
        } catch (...) {
            // The program is ending: what cannot be released stays for the lock release window.
        }
    }
}

}  // namespace editing
