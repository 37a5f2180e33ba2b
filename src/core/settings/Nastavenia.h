#pragma once

#include <QString>

// Rules of the settings window and the directory picker that need no widget.

// The row-limit box's own rule: a text that, read as a number by the user's regional settings,
// lies from 100 to 9999 stays; anything else (empty, not a number, out of range) becomes "1000".
bool PocetTabPlatny(const QString& text);
QString PocetTabPoKontrole(const QString& text);

// A chosen directory as handed back by the picker: ending in exactly one "/" (the root stays
// "/"); an empty path is no choice and stays "".
QString AdresarSLomkou(const QString& path);

// True when the mount (or directory) at path can be used: it exists, is mounted and ready, and
// can be read.
bool DiskDostupny(const QString& path);
