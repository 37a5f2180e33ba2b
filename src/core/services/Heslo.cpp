/*
 * Keeps two unrelated schemes: one-way hashes for passwords, and a keyed scramble for rights. A
 * stored right is not unscrambled; PravoZPrav scrambles the name with each possible letter and
 * compares the results. Workstations that share a register therefore need the same key to
 * recognise each other's rights.
 */
#include "core/services/Heslo.h"

#include <sodium.h>

#include <QSettings>

#include "platform/settings/Cp1250.h"

using platform::settings::cp1250Char;
using platform::settings::cp1250Code;

namespace {

QSettings installationSettings() {
    return QSettings(QSettings::IniFormat, QSettings::SystemScope, QStringLiteral("Ozar"),
                     QStringLiteral("Instalacia"));
}

QString scramble(const QString& text) {
    const QString key = KlucSifrovania().toUpper();
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Stays within 0..3; the fourth character (i = 3) wraps round to key index 0.
        const int position =
            static_cast<int>((i + 1) % 4);  // 0-based index of key char (i mod 4)+1
        const int k = cp1250Code(key.at(position));
        const int c = cp1250Code(text.at(i));
        // With key character Z (90), A (65) becomes 155, and code 200 becomes 290 - 256 = 34.
        out.append(cp1250Char((c + k) % 256));
    }
    return out;
}

}  // namespace

QString KlucSifrovania() {
    QString key = installationSettings().value(QStringLiteral("KlucSifrovania")).toString();
    // scramble() indexes four key characters, so any other length would read out of range.
    if (key.size() != 4) key = QStringLiteral("OZAR");
    return key;
}

QString MenoSpravcu() {
    const QString name = installationSettings().value(QStringLiteral("MenoSpravcu")).toString();
    return name.isEmpty() ? QStringLiteral("Velko") : name;
}

QString Zakoduj(const QString& text) {
    return scramble(text);
}

QString HashHesla(const QString& heslo) {
    // A repeated call returns 1, not an error; only a negative result means failure.
    if (sodium_init() < 0) return QString();
    const QByteArray utf8 = heslo.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    // The result carries its salt and cost limits, so OverHeslo needs nothing else stored.
    if (crypto_pwhash_str(out, utf8.constData(), static_cast<unsigned long long>(utf8.size()),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        return QString();
    return QString::fromLatin1(out);
}

bool OverHeslo(const QString& heslo, const QString& hash) {
    // An empty hash, which HashHesla also returns on failure, matches no password, not even an
    // empty one.
    if (sodium_init() < 0 || hash.isEmpty()) return false;
    const QByteArray utf8 = heslo.toUtf8();
    const QByteArray stored = hash.toLatin1();
    return crypto_pwhash_str_verify(stored.constData(), utf8.constData(),
                                    static_cast<unsigned long long>(utf8.size())) == 0;
}

QString ZakodujPrava(const QString& meno, const QString& pismeno) {
    QString prava = Zakoduj(meno + pismeno);
    prava.replace(QChar(0), QChar(0x0100));
    return prava;
}

QString PravoZPrav(const QString& meno, const QString& prava) {
    for (const QString& letter : {QStringLiteral("S"), QStringLiteral("C"), QStringLiteral("Z")})
        if (prava == ZakodujPrava(meno, letter)) return letter;
    return QString();
}
