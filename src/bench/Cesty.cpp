#include "bench/Cesty.h"

#include <dlfcn.h>
#include <sys/types.h>

#include <QMap>
#include <cstring>
#include <mutex>
#include <unordered_map>

namespace bench {

namespace {

struct Stav {
    std::mutex zamok;
    // The sockets that began as a PostgreSQL connection: whether the process has sent on each
    // since it last read from it.
    std::unordered_map<int, bool> pg;
    bool pocita = false;
    Cesty cesty;
    QString cakajuci;  // what the round trip under way sent first
};

Stav& stav() {
    static Stav s;
    return s;
}

quint32 be32(const unsigned char* b) {
    return (quint32(b[0]) << 24) | (quint32(b[1]) << 16) | (quint32(b[2]) << 8) | b[3];
}

// A connection's first message: the start-up packet (protocol 3.0), or the request for TLS or
// GSS encryption that may come before it.
bool ZaciatokPostgres(const unsigned char* b, size_t n) {
    if (n < 8) return false;
    const quint32 kod = be32(b + 4);
    return kod == 0x00030000u || kod == 80877103u || kod == 80877104u;
}

// The first words of a message: a statement's for a simple query or a parse, else its kind.
QString Opis(const unsigned char* b, size_t n) {
    if (n < 5) return QStringLiteral("(part of a message)");
    if (ZaciatokPostgres(b, n)) return QStringLiteral("(start-up)");
    const char druh = static_cast<char>(b[0]);
    size_t od = 5;
    if (druh == 'P') {
        // Parse: the statement's name (a C string), then its text.
        while (od < n && b[od] != 0) ++od;
        ++od;
    } else if (druh != 'Q') {
        return QStringLiteral("(message %1)").arg(QLatin1Char(druh));
    }
    QByteArray text(reinterpret_cast<const char*>(b) + std::min(od, n),
                    static_cast<int>(n - std::min(od, n)));
    text.truncate(
        std::min<qsizetype>(text.indexOf('\0') < 0 ? text.size() : text.indexOf('\0'), 120));
    return (druh == 'P' ? QStringLiteral("(parse) ") : QString()) +
           QString::fromUtf8(text).simplified();
}

void PoOdoslani(int fd, const void* buf, ssize_t n) {
    if (n <= 0) return;
    Stav& s = stav();
    std::lock_guard<std::mutex> z(s.zamok);
    const auto* b = static_cast<const unsigned char*>(buf);
    auto it = s.pg.find(fd);
    if (ZaciatokPostgres(b, static_cast<size_t>(n))) {
        it = s.pg.insert_or_assign(fd, false).first;
    } else if (it == s.pg.end()) {
        return;
    }
    if (!s.pocita) {
        it->second = true;
        return;
    }
    if (!it->second) s.cakajuci = Opis(b, static_cast<size_t>(n));
    it->second = true;
    s.cesty.odoslane += n;
}

void PoPrijati(int fd, ssize_t n) {
    if (n <= 0) return;
    Stav& s = stav();
    std::lock_guard<std::mutex> z(s.zamok);
    const auto it = s.pg.find(fd);
    if (it == s.pg.end()) return;
    const bool cesta = it->second;
    it->second = false;
    if (!s.pocita) return;
    s.cesty.prijate += n;
    if (cesta) {
        ++s.cesty.pocet;
        s.cesty.prikazy << s.cakajuci;
    }
}

template <typename F>
F Skutocna(const char* meno) {
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, meno));
}

}  // namespace

QString Cesty::rozpis() const {
    QStringList poradie;
    QMap<QString, int> pocty;
    for (const QString& p : prikazy) {
        QString druh = p.section(u' ', 0, 0).toUpper();
        if (druh.startsWith(u'(')) druh = p;
        if (!pocty.contains(druh)) poradie << druh;
        ++pocty[druh];
    }
    QStringList casti;
    for (const QString& d : poradie) casti << QStringLiteral("%1 %2").arg(d).arg(pocty.value(d));
    return QStringLiteral("%1: %2").arg(pocet).arg(casti.join(QStringLiteral(", ")));
}

QString Cesty::zoznam(int najviac) const {
    QStringList casti;
    for (qsizetype i = 0; i < prikazy.size() && i < najviac; ++i) casti << prikazy[i].left(90);
    if (prikazy.size() > najviac)
        casti << QStringLiteral("... %1 more").arg(prikazy.size() - najviac);
    return casti.join(QStringLiteral(" ¦ "));
}

void ZacniCesty() {
    Stav& s = stav();
    std::lock_guard<std::mutex> z(s.zamok);
    s.cesty = Cesty{};
    s.pocita = true;
}

Cesty SkonciCesty() {
    Stav& s = stav();
    std::lock_guard<std::mutex> z(s.zamok);
    s.pocita = false;
    return s.cesty;
}

}  // namespace bench

// libpq sends with send() and reads with recv(): these take their place for the whole process
// (see Cesty.h) and pass every call on to the C library's.
extern "C" ssize_t send(int fd, const void* buf, size_t n, int flags) {
    using Send = ssize_t (*)(int, const void*, size_t, int);
    static const Send skutocna = bench::Skutocna<Send>("send");
    const ssize_t r = skutocna(fd, buf, n, flags);
    bench::PoOdoslani(fd, buf, r);
    return r;
}

extern "C" ssize_t recv(int fd, void* buf, size_t n, int flags) {
    using Recv = ssize_t (*)(int, void*, size_t, int);
    static const Recv skutocna = bench::Skutocna<Recv>("recv");
    const ssize_t r = skutocna(fd, buf, n, flags);
    bench::PoPrijati(fd, r);
    return r;
}
