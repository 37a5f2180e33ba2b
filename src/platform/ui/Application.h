#pragma once

#include <QLocale>
#include <functional>

namespace platform::ui {

// Program-wide controls: ending the program, yielding to the event loop, the hourglass.
class Application {
public:
    // Ends the program at once: no window's closing code runs. The caller returns right after.
    static void endProgram();
    // Tests install a hook that records the end instead of ending the process.
    static void setEndHook(std::function<void()> hook);
    // Work that must be done however the program ends (closing the database connection);
    // it is no window's closing code.
    static void setAtEnd(std::function<void()> work);
    // Qt's own texts (file dialogs, context menus, standard buttons) in Slovak: loads Qt's
    // Slovak translation from Qt's translation directory. False when it is not installed.
    static bool installTranslations();
    // The locale of dates, times and numbers: the system's, unless it names no language (C,
    // POSIX) or English, where Slovak stands in, as beside the program's Slovak texts.
    static QLocale formatLocale(const QLocale& system);
    // Makes formatLocale(QLocale::system()) the default that every QLocale() gives.
    static void useFormatLocale();
    // More such work, run before the work of setAtEnd (which closes the connection), in the
    // order added.
    static void addAtEnd(std::function<void()> work);
    // Bulk work (the imports, long lists) frees and takes back memory row by row. The C
    // library would hand freed memory at the top of the heap back to the system on each free
    // and fault it in again on the next row: keep up to 64 MB of it instead. Once, at start.
    static void keepFreedMemory();
    // Lets pending events run.
    static void yield();
    // The hourglass pointer for the whole application; absolute, not a stack.
    static void setWaitCursor(bool on);
    static bool waitCursor();
};

}  // namespace platform::ui
