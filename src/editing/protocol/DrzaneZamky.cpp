#include "editing/protocol/DrzaneZamky.h"

#include <QList>
#include <QPair>

#include "core/locks/Zamky.h"
#include "core/services/Globals.h"

namespace editing {

namespace {

// Table locks carry no id.
constexpr qint64 kTabulka = -1;

QList<QPair<QString, qint64>>& drzane() {
    static QList<QPair<QString, qint64>> zamky;
    return zamky;
}

void Odober(const QString& nazov, qint64 id) {
    drzane().removeOne(qMakePair(nazov, id));
}

}  // namespace

void PridajZamokZaznamu(const QString& nazov, qint32 id) {
    drzane().append(qMakePair(nazov, qint64(id)));
}

void OdoberZamokZaznamu(const QString& nazov, qint32 id) {
    Odober(nazov, id);
}

void PridajZamokTabulky(const QString& nazov) {
    drzane().append(qMakePair(nazov, kTabulka));
}

void OdoberZamokTabulky(const QString& nazov) {
    Odober(nazov, kTabulka);
}

int PocetDrzanychZamkov() {
    return static_cast<int>(drzane().size());
}

void UvolniDrzaneZamky() {
    const auto zamky = drzane();
    drzane().clear();
    if (!ConnGlob) return;
    for (const auto& [nazov, id] : zamky) {
        try {
            if (id == kTabulka)
                ZamkniTabulku(nazov, false);
            else
                ZamkniZaznam(nazov, static_cast<qint32>(id), false);
        } catch (...) {
            // The program is ending: what cannot be released stays for the lock release window.
        }
    }
}

}  // namespace editing
