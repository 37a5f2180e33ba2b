#pragma once

#include <QString>

namespace platform::settings {

// Where the program keeps its files: the INI in the user's config directory
// (~/.config/Ozar/Ozar.ini), error.log and the default register in the user's data directory
// (~/.local/share/Ozar/). Both follow XDG_CONFIG_HOME / XDG_DATA_HOME.
class AppPaths {
public:
    static QString configDir();
    static QString dataDir();
    static QString iniFile();        // configDir()/Ozar.ini
    static QString errorLog();       // dataDir()/error.log
    static QString defaultDatabase();  // dataDir()/ozar.db
    static QString helpFile();       // the HTML help shipped with the program
};

}  // namespace platform::settings
