#pragma once

#include <QString>
#include <QVariantList>
#include <functional>
#include <utility>
#include <vector>

namespace platform::db {
class Connection;
}

namespace zoznamy {

// A list's count that can be read in parts at once, each over a range of the list's own ids.
struct PocetPoCastiach {
    // "SELECT MIN(<id>), MAX(<id>) FROM <the list's table>"
    QString rozsah;
    // The count of the rows whose id lies in [od, po), with the values of the whole count.
    std::function<QString(qint64 od, qint64 po)> cast;
    bool platny() const { return !rozsah.isEmpty() && cast != nullptr; }
};

// Runs a list's count (pocet, with hodnoty): on SQLite, where casti offers it and the machine
// has the processors, in parts over equal ranges of the list's ids, read at once on several
// connections (a count reads every match, and one search reads on one processor); else whole.
qint64 Spocitaj(platform::db::Connection& spojenie, const QString& pocet,
                const QVariantList& hodnoty, const PocetPoCastiach& casti);
// The ranges [od, po) of ids from najmenej to najviac (both included) in at most `casti` parts
// of equal width, in order; none for no ids (najviac < najmenej).
std::vector<std::pair<qint64, qint64>> RozsahyCasti(qint64 najmenej, qint64 najviac, int casti);

}  // namespace zoznamy
