#pragma once

#include <QDialog>
#include <QKeyEvent>
#include <QList>
#include <QPointer>
#include <QSize>
#include <functional>

class QScreen;

namespace platform::ui {

class KeyHandover;

// Base of every window but the main window: the window life cycle of the program.
//  - load(): builds the window's data (onLoad); false when it failed (the window's ChybaLoad).
//    The keys typed from the start of the load until the window is active are the window's
//    (KeyHandover), however long the load takes.
//  - showModeless(owner) / showModal(owner): an owned window stays above its owner.
//  - unload(): runs the closing code (onUnload) once, removes the window from the registry and
//    deletes it later; windows it owns stay open and pass to its own owner. Closing by the title
//    bar or Esc runs onQueryUnload first; accept()/done() unload without asking.
// The closing code never runs from the destructor: ending the program skips it, as it must.
class Form : public QDialog {
    Q_OBJECT
public:
    // name: the window's name (frmLOGIN, frmSEMAF, ...), also its objectName.
    explicit Form(const QString& name, QWidget* parent = nullptr);
    ~Form() override;

    bool load();
    bool isLoadedOk() const { return loadedOk_; }
    void showModeless(QWidget* owner);
    int showModal(QWidget* owner);
    void unload();
    bool isUnloaded() const { return unloaded_; }
    // The first show fits the window to its screen (fitToScreen) before it appears.
    void setVisible(bool visible) override;

protected:
    // Fixed border and a title bar without minimise or maximise buttons; closeButton keeps the
    // close box.
    void setFixedDialog(bool closeButton = true);
    // The window opens in the middle of the screen instead of centred over its owner; either
    // way it is kept wholly on the screen.
    void setCenteredOnScreen(bool on) { centeredOnScreen_ = on; }
    // Key preview: every key pressed in any control of the window reaches onKeyPreview first.
    void setKeyPreview(bool on);
    // Off: Esc does nothing in this window (a list window that the clerk keeps open); the close
    // box still closes it.
    void setEscapeCloses(bool on) { escapeCloses_ = on; }
    // The control that has the focus when the window opens, when it can take it; otherwise the
    // first editable box in tab order, else the first button.
    void setOpeningFocus(QWidget* control) { openingFocus_ = control; }
    // Return true when the key was handled and must not reach the control.
    virtual bool onKeyPreview(const QKeyEvent* /*key*/) { return false; }

    virtual bool onLoad() { return true; }
    // Return false to keep the window open when the user closes it from the title bar.
    virtual bool onQueryUnload() { return true; }
    virtual void onUnload() {}

    // The first show gives the buttons their Alt letters and sets the opening focus (a window
    // that chose its focus before keeps it).
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Tab and Shift+Tab follow the layouts (platform::ui::layoutOrder): top to bottom, left to
    // right, a tab's boxes after its tab bar.
    bool focusNextPrevChild(bool next) override;
    // Enter presses the focused button, else the default button (a box of several lines keeps
    // its Enter); Esc closes the window unless setEscapeCloses(false).
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override;          // Esc and the close box go through unload as well
    void done(int result) override;  // accept()/done() unload the window too

private:
    void prepareKeyboard();
    // A window taller or wider than its screen (a small screen, a large scale) gets its contents
    // in a scroll area and a size the screen holds; the focus brings what it reaches into view.
    void fitToScreen();

    QObject* keyPreview_ = nullptr;
    QPointer<KeyHandover> handover_;
    QPointer<QWidget> openingFocus_;
    bool keyboardPrepared_ = false;
    bool fitted_ = false;
    bool escapeCloses_ = true;
    bool centeredOnScreen_ = false;
    bool loadCalled_ = false;
    bool loadedOk_ = false;
    bool unloaded_ = false;
};

// Every loaded window of the program, in the order it was loaded.
class FormRegistry {
public:
    static void add(QWidget* window);
    static void remove(QWidget* window);
    static QList<QWidget*> loaded();
    static QWidget* find(const QString& name);  // exact, case-sensitive
    static bool isLoaded(const QString& name) { return find(name) != nullptr; }
    // Closes every loaded window but keep, one at a time, reading the list afresh after each
    // close; each Form's closing code runs (Form::unload), other widgets get close().
    static void unloadAllExcept(QWidget* keep);
};

// The size a window may take on `screen`: the screen's free area without the title bar and frame
// the window manager adds (which are not scaled with the program and not known before a window
// first shows), in the program's pixels.
QSize screenRoom(const QScreen* screen);
// The size `window` may take on `screen`: screenRoom less the frame its platform draws, which is
// known once the window exists for the platform (it is made to exist here).
QSize windowRoom(QWidget* window, const QScreen* screen);

// How openForm shows a window.
struct OpenMode {
    bool modal = false;             // shown modal; the events pending then run after it closes
    QString single{};               // one window of this name at a time: an open one comes to
                                    // the front instead of a new one
    bool waitCursor = false;        // the hourglass from the window's creation until it shows
    bool closeIfLoadFails = false;  // a window whose load failed is unloaded instead of shown
                                    // (else it has reported its failure and still shows)
};

// The one way a menu or a window opens a window: make() builds it (not yet loaded), then it is
// loaded and shown owned by owner.
void openForm(QWidget* owner, const OpenMode& mode, const std::function<Form*()>& make);
template <typename F>
void openForm(QWidget* owner, const OpenMode& mode = {}) {
    openForm(owner, mode, [] { return new F(); });
}

}  // namespace platform::ui
