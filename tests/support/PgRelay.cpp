/*
 * Listens on a loopback port and gives each client that connects a connection of its own to the
 * server. One thread copies the bytes both ways with poll() and non-blocking sockets, and on the
 * way cuts the client's bytes into protocol messages, from which it records the exchanges. The
 * recorded list is shared with the test's thread under a mutex, while the connections belong to
 * the relay thread alone. The constructor has everything ready before it starts the thread; the
 * destructor wakes the thread through a pipe and joins it before closing what it uses.
 */
#include "PgRelay.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QByteArray>
#include <QRegularExpression>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

namespace testing_support {

namespace {

quint32 bigEndian32(const char* p) {
    // Read as unsigned bytes, because a plain char may be signed and a byte from 0x80 up would
    // then spread its sign over the higher bits. The bytes 00 00 01 02 give 258.
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    return (quint32(u[0]) << 24) | (quint32(u[1]) << 16) | (quint32(u[2]) << 8) | quint32(u[3]);
}

// The text up to the next NUL from `at`; `at` moves past the NUL.
QString cString(const QByteArray& message, qsizetype& at) {
    const qsizetype end = message.indexOf('\0', at);
    // Without a closing NUL the length is -1, which takes all the rest, and `at` then stops at the
    // end of the message.
    const QString text = QString::fromUtf8(message.mid(at, end < 0 ? -1 : end - at));
    at = end < 0 ? message.size() : end + 1;
    return text;
}

// Writes what the socket takes now; false when it is closed.
bool flush(int fd, QByteArray& data) {
    while (!data.isEmpty()) {
        const ssize_t written = ::write(fd, data.constData(), static_cast<size_t>(data.size()));
        // EAGAIN means only that the socket is full: the rest stays in `data`, and run() asks for
        // POLLOUT while any is left.
        if (written < 0) return errno == EAGAIN;
        data.remove(0, written);
    }
    return true;
}

// One client connection and its connection to the server.
struct Pair {
    // The buffers let the two sides run at different speeds. `pending` is a second copy of the
    // client's bytes, used for parsing only, so what is passed on does not depend on how the
    // messages are cut.
    int client = -1;
    int server = -1;
    QByteArray pending;   // what the client sent that is no whole message yet
    QByteArray toServer;  // passed on as the sockets take it
    QByteArray toClient;
    bool started = false;  // the startup message is through: typed messages follow
    QString parsed;        // the extended protocol since the last Sync
    QString bound;
    bool hasParse = false;
    bool hasBind = false;
};

}  // namespace

struct PgRelay::State {
    int listener = -1;
    int wake[2] = {-1, -1};
    quint16 port = 0;
    sockaddr_in server{};
    std::thread thread;
    // Guards `exchanges` only, which parse() fills on the relay thread and takeExchanges() empties
    // on the caller's.
    std::mutex mutex;
    QStringList exchanges;

    // Reads the client's whole messages in `pair.pending`, recording the exchanges.
    void parse(Pair& pair) {
        // A read can end inside a message or bring several, so the loop takes whole messages until
        // too few bytes are left; those wait in `pending` for the next read.
        for (;;) {
            if (!pair.started) {
                // Untyped: the startup message, or a cancel request on a connection of its own.
                if (pair.pending.size() < 8) return;
                const quint32 length = bigEndian32(pair.pending.constData());
                // The length of an untyped message counts its own four bytes, so it is the size of
                // the whole message.
                if (pair.pending.size() < qsizetype(length)) return;
                const quint32 code = bigEndian32(pair.pending.constData() + 4);
                if (code == 80877102) {
                    const std::lock_guard lock(mutex);
                    exchanges << QStringLiteral("CANCEL");
                }
                pair.started = true;
                pair.pending.remove(0, length);
                continue;
            }
            if (pair.pending.size() < 5) return;
            const char type = pair.pending.at(0);
            const quint32 length = bigEndian32(pair.pending.constData() + 1);
            // Here the length counts itself but not the type byte. A query "SELECT 1" has a length
            // of 13: 4 for the length, 8 for the text and 1 for the NUL. It takes 14 bytes in all
            // and leaves a body of 9.
            if (pair.pending.size() < qsizetype(length) + 1) return;
            const QByteArray body = pair.pending.mid(5, length - 4);
            pair.pending.remove(0, length + 1);
            qsizetype at = 0;
            switch (type) {
                case 'Q': {
                    const std::lock_guard lock(mutex);
                    exchanges << cString(body, at);
                    break;
                }
                case 'P':
                    // Called only to move `at` past the name, so that the next call reads the
                    // statement's text.
                    cString(body, at);  // the statement's name
                    pair.parsed = cString(body, at);
                    pair.hasParse = true;
                    break;
                case 'B':
                    cString(body, at);  // the portal
                    pair.bound = cString(body, at);
                    pair.hasBind = true;
                    break;
                case 'S': {
                    // Parse and Bind before the Sync give the bare text, Parse alone "PREPARE" and
                    // the text, Bind without Parse "EXECUTE" and the statement's name. Several
                    // statements sent before one Sync are one exchange, which carries the last
                    // text parsed.
                    const QString exchange = pair.hasParse && pair.hasBind ? pair.parsed
                                             : pair.hasParse
                                                 ? QStringLiteral("PREPARE ") + pair.parsed
                                                 : QStringLiteral("EXECUTE ") + pair.bound;
                    pair.hasParse = pair.hasBind = false;
                    const std::lock_guard lock(mutex);
                    exchanges << exchange;
                    break;
                }
                // Other messages, such as Describe, Execute or a password, start no exchange of
                // their own and are only passed on.
                default:
                    break;
            }
        }
    }

    // Passes the bytes on both ways without ever waiting for one side: a client that is
    // busy elsewhere (a cancel request on a connection of its own) stops only its own pair. A
    // side reads no more while more than a megabyte waits for the other.
    void run() {
        constexpr qsizetype kMost = 1 << 20;
        std::vector<Pair> pairs;
        for (;;) {
            // Built anew for each round, since pairs come and go. The order matters below: the
            // wake pipe is 0, the listener 1, and pair i has its client at 2 + 2i and its server
            // at 3 + 2i.
            std::vector<pollfd> fds{{wake[0], POLLIN, 0}, {listener, POLLIN, 0}};
            for (const Pair& p : pairs) {
                // POLLOUT is asked for only while bytes wait: a socket is nearly always writable,
                // and poll() would otherwise return at once and keep the thread spinning.
                fds.push_back({p.client,
                               short((p.toClient.isEmpty() ? 0 : POLLOUT) |
                                     (p.toServer.size() < kMost ? POLLIN : 0)),
                               0});
                fds.push_back({p.server,
                               short((p.toServer.isEmpty() ? 0 : POLLOUT) |
                                     (p.toClient.size() < kMost ? POLLIN : 0)),
                               0});
            }
            // A failed poll(), as after a signal, leaves no results to read, so the round starts
            // again.
            if (::poll(fds.data(), fds.size(), -1) < 0) continue;
            if (fds[0].revents) break;
            std::vector<size_t> ended;
            for (size_t i = 0; i < pairs.size(); ++i) {
                Pair& p = pairs[i];
                const short fromClient = fds[2 + 2 * i].revents;
                const short fromServer = fds[3 + 2 * i].revents;
                bool open = true;
                char buffer[65536];
                // A hangup or an error is read as well: read() then returns 0 or fails, and that
                // is what ends the pair.
                if (fromClient & (POLLIN | POLLHUP | POLLERR)) {
                    const ssize_t n = ::read(p.client, buffer, sizeof buffer);
                    if (n > 0) {
                        p.pending.append(buffer, n);
                        parse(p);
                        p.toServer.append(buffer, n);
                    } else if (n == 0 || errno != EAGAIN) {
                        open = false;
                    }
                }
                if (open && (fromServer & (POLLIN | POLLHUP | POLLERR))) {
                    const ssize_t n = ::read(p.server, buffer, sizeof buffer);
                    if (n > 0)
                        p.toClient.append(buffer, n);
                    else if (n == 0 || errno != EAGAIN)
                        open = false;
                }
                // Tried at once, without waiting for a POLLOUT in the next round; what does not
                // fit goes out later.
                open = open && flush(p.server, p.toServer) && flush(p.client, p.toClient);
                if (!open) ended.push_back(i);
            }
            // From the back, because erasing a pair moves those after it and would make the higher
            // indexes in `ended` wrong.
            for (auto it = ended.rbegin(); it != ended.rend(); ++it) {
                ::close(pairs[*it].client);
                ::close(pairs[*it].server);
                pairs.erase(pairs.begin() + static_cast<std::ptrdiff_t>(*it));
            }
            // New clients are taken only after the loop over the pairs: `fds` has no entries for a
            // pair added in this round, and the loop would read past its end.
            if (fds[1].revents & POLLIN) {
                Pair p;
                p.client = ::accept(listener, nullptr, nullptr);
                p.server = ::socket(AF_INET, SOCK_STREAM, 0);
                // Connects while the socket still blocks. On a non-blocking one connect() could
                // return before it is done, and that would count as a failure here.
                if (p.client >= 0 && ::connect(p.server, reinterpret_cast<const sockaddr*>(&server),
                                               sizeof server) == 0) {
                    ::fcntl(p.client, F_SETFL, O_NONBLOCK);
                    ::fcntl(p.server, F_SETFL, O_NONBLOCK);
                    pairs.push_back(p);
                } else {
                    if (p.client >= 0) ::close(p.client);
                    ::close(p.server);
                }
            }
        }
        for (const Pair& p : pairs) {
            ::close(p.client);
            ::close(p.server);
        }
    }
};

PgRelay::PgRelay(const QString& server) : state_(std::make_unique<State>()) {
    const auto keyword = [&](const char* name, const QString& fallback) {
        const QRegularExpression re(QStringLiteral("(?:^|\\s)%1\\s*=\\s*(\\S+)").arg(name));
        QString value = fallback;
        // Runs through all matches so that the last one stays, as libpq does: "port=5433
        // port=5434" gives 5434. A value ends at the first blank.
        for (auto it = re.globalMatch(server); it.hasNext();) value = it.next().captured(1);
        return value;
    };
    QString host = keyword("host", QStringLiteral("127.0.0.1"));
    // inet_pton() reads numeric addresses only and looks up no names.
    if (host == QLatin1String("localhost")) host = QStringLiteral("127.0.0.1");
    State& s = *state_;
    s.server.sin_family = AF_INET;
    s.server.sin_port = htons(keyword("port", QStringLiteral("5432")).toUShort());
    if (::inet_pton(AF_INET, host.toLatin1().constData(), &s.server.sin_addr) != 1)
        throw std::runtime_error("PgRelay: the server's host must be an IPv4 address");

    s.listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // `sin_port` stays 0, so the system picks a free port, and getsockname() reads back which one
    // it was.
    socklen_t size = sizeof local;
    if (::bind(s.listener, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0 ||
        ::listen(s.listener, 16) != 0 ||
        ::getsockname(s.listener, reinterpret_cast<sockaddr*>(&local), &size) != 0 ||
        ::pipe(s.wake) != 0)
        throw std::runtime_error(std::string("PgRelay: ") + std::strerror(errno));
    s.port = ntohs(local.sin_port);
    // Started last, because run() uses the listener, the pipe and the server's address from its
    // first round on. State is on the heap and stays in place until the destructor has joined the
    // thread.
    s.thread = std::thread([&s] { s.run(); });
}

PgRelay::~PgRelay() {
    State& s = *state_;
    const char stop = 1;
    // If the byte cannot be written, the thread would never leave poll() and join() would wait for
    // ever.
    if (::write(s.wake[1], &stop, 1) != 1) std::terminate();
    s.thread.join();
    ::close(s.listener);
    ::close(s.wake[0]);
    ::close(s.wake[1]);
}

// Appended at the end, so that these values override those in `conninfo`. With encryption on, the
// client would first send a request to negotiate it, and parse() expects typed messages after the
// first untyped one.
QString PgRelay::through(const QString& conninfo) const {
    return conninfo + QStringLiteral(" host=127.0.0.1 port=%1 sslmode=disable gssencmode=disable")
                          .arg(state_->port);
}

QStringList PgRelay::takeExchanges() {
    const std::lock_guard lock(state_->mutex);
    // Takes the list and leaves an empty one under the same lock, so an exchange recorded
    // meanwhile falls into this call or the next and is not lost.
    return std::exchange(state_->exchanges, {});
}

}  // namespace testing_support
