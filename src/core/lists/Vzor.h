#pragma once

#include <QString>

// Turns a search text into an accent-insensitive pattern for JETLIKE: every letter that has
// accented forms becomes a class of them ("Šaľa" -> "[sš][aáä][lľĺ][aáä]"); every other
// character passes in lower case, pattern characters included. "" gives "".
QString VzorBezDiakritiky(const QString& text);

// True when the search pattern is well formed. Otherwise tells the user that a "[" is not
// closed and returns false, so that the caller does not run the search.
bool KontrolaVzoru(const QString& vzor);
