/*
 * Takes the place of the current message service for as long as the object lives. Each request is
 * recorded in a public list first and then answered from the front of a queue, with No or an empty
 * string once the queue has run out. Open and save requests share one queue, so file answers must
 * be scripted in the order the dialogs come.
 */
#include "ScriptedMessageService.h"

namespace platform::ui {

// The current service is read before this one is installed; afterwards instance() would return
// this object itself.
ScriptedMessageService::ScriptedMessageService() : previous_(&MessageService::instance()) {
    MessageService::setInstance(this);
}

ScriptedMessageService::~ScriptedMessageService() {
    // If another service has been set meanwhile, it stays in place.
    if (&MessageService::instance() == this) MessageService::setInstance(previous_);
}

MsgResult ScriptedMessageService::message(const QString& text, MsgIcon icon, MsgButtons buttons) {
    boxes.append(Box{text, icon, buttons, caption()});
    // An OK box takes nothing from the queue, so a script lists answers to questions only.
    if (buttons == MsgButtons::Ok) return MsgResult::Ok;
    return answers_.isEmpty() ? MsgResult::No : answers_.dequeue();
}

QString ScriptedMessageService::openFile(QWidget*, const QString& title, const QString& directory,
                                         const QString& filter) {
    fileDialogs.append(FileDialog{title, directory, filter, false});
    return files_.isEmpty() ? QString() : files_.dequeue();
}

QString ScriptedMessageService::saveFile(QWidget*, const QString& title, const QString& directory,
                                         const QString& filter) {
    fileDialogs.append(FileDialog{title, directory, filter, true});
    return files_.isEmpty() ? QString() : files_.dequeue();
}

void ScriptedMessageService::showHelp(QWidget*, const QString& helpFile, const QString& topic) {
    helpShown.append(helpFile);
    helpTopics.append(topic);
}

QString ScriptedMessageService::inputBox(QWidget*, const QString& prompt, const QString& title) {
    inputBoxes.append(InputBox{prompt, title});
    return inputs_.isEmpty() ? QString() : inputs_.dequeue();
}

QStringList ScriptedMessageService::texts() const {
    QStringList result;
    for (const Box& box : boxes) result.append(box.text);
    return result;
}

void ScriptedMessageService::clear() {
    boxes.clear();
    fileDialogs.clear();
    helpShown.clear();
    helpTopics.clear();
    inputBoxes.clear();
}

}  // namespace platform::ui
