#pragma once

#include <QIcon>
#include <QString>

// Makes the program's built-in files (schema scripts, help) available as Qt resources; call
// once before using them (the core is a static library).
void InicializujZdroje();

// The text of a built-in schema script: ":/schema/sqlite.sql" or ":/schema/postgresql.sql".
QString SchemaDatabazy(bool postgresql);

// The program's icon (windows, the desktop entry's icon is the same picture).
QIcon IkonaAplikacie();
